// The role's per-frame update: the shake, the fades with their ends, the
// colour cycle, the growth and the stretch.
#include "../RoleFixture.h"

#include "game/hooks/GameNativeClasses.h"

namespace RoleTickTestLocal
{
using namespace RoleTest;

// Each test gets a fresh role on its own pawn and steps Role.Tick by hand with chosen time steps,
// so results depend on the summed seconds and not on a real clock.
class RoleTickTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        Role.Pawn = Spawn<APawn>(FVector(0, 0, 100));
    }
    void TearDown() override
    {
        // Role is a member and outlives this method, so its pointer is dropped before the base
        // tear-down runs.
        Role.Pawn = nullptr; // the level takes it
        RoleFixture::TearDown();
    }
    FTestRole Role;
};

TEST_F(RoleTickTest, AShakeTurnsItsSignEveryTickAndDiesOutInAFifthOfASecond)
{
    Role.SetShake();
    // The strength falls in a straight line from 3 to 0 over 0.2 seconds: after 0.05 s it is 3 *
    // (1 - 0.05 / 0.2) = 2.25, then 1.5, 0.75 and 0. The sign flips on each tick, and Y mirrors X.
    const FLOAT Expected[][2] = {{2.25f, -2.25f}, {-1.5f, 1.5f}, {0.75f, -0.75f}, {0.f, 0.f}};
    for (const auto& Pivot : Expected)
    {
        Role.Tick(0.05f);
        EXPECT_NEAR(Role.Pawn->PrePivot.X, Pivot[0], 1e-4);
        EXPECT_NEAR(Role.Pawn->PrePivot.Y, Pivot[1], 1e-4);
    }
    // At 0.2 s the offset is already zero; this fifth tick, at 0.25 s, is where the state is
    // checked as switched off and the pivot as exactly zero.
    Role.Tick(0.05f);
    EXPECT_EQ(Role.ShakeState, 0);
    EXPECT_EQ(Role.Pawn->PrePivot.X, 0.f);
    EXPECT_EQ(Role.Pawn->PrePivot.Y, 0.f);
}

TEST_F(RoleTickTest, AFadeInEndsOnTheFirstTickAfterItsTime)
{
    Role.SetFade(FADE_In, 1.f, false);
    EXPECT_TRUE(Role.IsFading());
    EXPECT_TRUE(Role.Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_EQ(Role.Pawn->DrawAlpha, 0);
    // 0.499 * 255 is 127.2 and, after the next tick, 0.999 * 255 is 254.7. The expected 127 and
    // 255 therefore need rounding to the nearest value, as cutting off would give 254.
    Role.Tick(0.499f);
    EXPECT_EQ(Role.Pawn->DrawAlpha, 127);
    Role.Tick(0.5f);
    EXPECT_EQ(Role.Pawn->DrawAlpha, 255);
    EXPECT_TRUE(Role.IsFading()) << "at one second";
    // The total is now 1.049 s, past the one second asked for, so this tick also clears the fade
    // type and the alpha drawing flag.
    Role.Tick(0.05f);
    EXPECT_EQ(Role.Pawn->DrawAlpha, 255);
    EXPECT_FALSE(Role.IsFading());
    EXPECT_FALSE(Role.Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_EQ(Role.FadeType, FADE_None);
    EXPECT_EQ(Role.SubAlpha.back(), 255) << "the subclass's actors follow";
}

TEST_F(RoleTickTest, AFadeOutAsksForTheDeletionUntilItComesAndTakesTheShadows)
{
    // The shadow goes within SetFade itself, before any tick, and its slot on the pawn is cleared
    // with it so that no pointer to a destroyed actor stays behind.
    AActor* Shadow = Spawn<AActor>();
    Role.Pawn->ShadowActors[0] = Shadow;
    Role.SetFade(FADE_Out, 0.5f, false);
    EXPECT_FALSE(InLevel(Shadow));
    EXPECT_EQ(Role.Pawn->ShadowActors[0], nullptr);
    Role.Tick(0.4f);
    EXPECT_EQ(Role.DeleteCalls, 0);
    // 0.4 + 0.2 = 0.6 s passes the 0.5 s fade. The role does not delete itself here: it repeats
    // its request on each later tick.
    Role.Tick(0.2f);
    EXPECT_EQ(Role.DeleteCalls, 1);
    EXPECT_EQ(Role.Pawn->DrawAlpha, 0);
    Role.Tick(0.1f);
    EXPECT_EQ(Role.DeleteCalls, 2) << "until the manager removes the role";

    // The third argument of SetFade is the keep flag. With it set, the end of the fade-out makes
    // no deletion request and resets the flag as well.
    FTestRole Kept;
    Kept.Pawn = Spawn<APawn>();
    Kept.SetFade(FADE_Out, 0.5f, true);
    Kept.Tick(0.6f);
    EXPECT_EQ(Kept.DeleteCalls, 0);
    EXPECT_FALSE(Kept.IsFading()) << "a kept fade-out only switches the fade off";
    EXPECT_EQ(Kept.bFadeKeep, 0);
    // Kept is a local and is destroyed at the end of this body, so it lets go of its pawn here and
    // not in TearDown.
    Kept.Pawn = nullptr;
}

TEST_F(RoleTickTest, StealthShowsWhileNoFadeRuns)
{
    // The stealth fields are set directly, without SetFade. The tick copies StealthAlpha to the
    // pawn, and IsFading reports true although no timed fade was started.
    Role.StealthStatus = 1;
    Role.StealthAlpha = 80;
    Role.Tick(0.1f);
    EXPECT_EQ(Role.Pawn->DrawAlpha, 80);
    EXPECT_TRUE(Role.IsFading());
    Role.StealthStatus = 0;
    Role.Tick(0.1f);
    EXPECT_EQ(Role.Pawn->DrawAlpha, 255);
    EXPECT_FALSE(Role.IsFading());
}

TEST_F(RoleTickTest, ColourStatusesTakeTurnsAndTheLastOneGoneLeavesNeutral)
{
    Role.AddColorEffect(false, 10, 1); // (255, 45, 45)
    Role.AddColorEffect(false, 11, 6); // (255, 255, 255)
    // Each colour has a two-second turn and reaches its full value halfway through, so a
    // one-second tick lands on the exact table colour.
    Role.Tick(1.f);
    EXPECT_EQ(Role.Pawn->DrawColor.R, 255) << "full at one second";
    EXPECT_EQ(Role.Pawn->DrawColor.G, 45);
    EXPECT_TRUE(Role.IsTexColorMod());
    Role.Tick(1.f);
    EXPECT_EQ(Role.ColorEffectIndex, 1) << "the next colour after two seconds";
    // Three seconds in all is one second into the second colour's turn, its full point again,
    // hence G = 255.
    Role.Tick(1.f);
    EXPECT_EQ(Role.Pawn->DrawColor.G, 255);
    Role.RemoveColorEffect(10);
    Role.RemoveColorEffect(11);
    Role.Tick(0.1f);
    EXPECT_EQ(Role.Pawn->DrawColor.R, 130);
    EXPECT_EQ(Role.Pawn->DrawColor.G, 130);
    EXPECT_FALSE(Role.IsTexColorMod());
    EXPECT_FALSE(Role.Pawn->ZkActorFlags & AActor::ZKF_ColorMod);
}

TEST_F(RoleTickTest, TheSizeGrowsByThreeTenthsASecondAndStopsAtTheTarget)
{
    // This sets just the target; the ticks move the size. 1.0 + 0.3 = 1.3 after one second, and
    // the next step would reach 1.6 but is held at 1.5.
    Role.SetDesiredScaleFactor(1.5f);
    Role.Tick(1.f);
    EXPECT_FLOAT_EQ(Role.GetScaleFactor(), 1.3f);
    Role.Tick(1.f);
    EXPECT_FLOAT_EQ(Role.GetScaleFactor(), 1.5f);
    EXPECT_FLOAT_EQ(Role.Pawn->DrawScale3D.Z, 1.5f);
}

TEST_F(RoleTickTest, AStretchEndsAtTheRolesOwnSizeOnAllAxes)
{
    // A mesh based on the pawn must take the same stretch, or worn parts would come apart from the
    // body.
    AZkAvatarMesh* Part = Spawn<AZkAvatarMesh>();
    Part->SetBase(Role.Pawn);
    Role.SetScaleFactor(1.2f, true);
    Role.SetWrapEffect(1.f);
    Role.Tick(0.1f);
    EXPECT_FLOAT_EQ(Role.Pawn->DrawScale3D.X, 0.1f * 1.2f) << "thin at first";
    EXPECT_GT(Role.Pawn->DrawScale3D.Z, Role.Pawn->DrawScale3D.X);
    EXPECT_EQ(Part->DrawScale3D, Role.Pawn->DrawScale3D);
    // Ten more ticks bring the total to 1.1 s, safely past the one-second stretch even with the
    // rounding error of summing 0.1 steps.
    for (INT i = 0; i < 10; i++)
        Role.Tick(0.1f);
    EXPECT_EQ(Role.WrapTime, 0.f);
    for (FLOAT Axis : {Role.Pawn->DrawScale3D.X, Role.Pawn->DrawScale3D.Y, Role.Pawn->DrawScale3D.Z})
        EXPECT_FLOAT_EQ(Axis, 1.2f);
}
} // namespace RoleTickTestLocal
