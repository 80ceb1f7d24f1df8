// Statuses as roles show them: stealth, sizes once per ID, the moving
// after-images of two kinds, the devil form's byte, the ticks' numbers and
// emitters, and the knock-down of players and NPCs.
#include "../RoleFixture.h"

#include "items/VORN_HenshinMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace StatusVisualsTestLocal
{
using namespace RoleTest;

// Most of these numbers are free to choose, but DEVIL is not: a clone's form byte is worked out
// from the ID itself, so another value would change the expected 3.
enum
{
    STEALTH = 1,
    SIZE_A = 2,
    SIZE_B = 3,
    PHANTOM_A1 = 4,
    PHANTOM_A2 = 5,
    PHANTOM_B = 6,
    TICKING = 7,
    TINT = 8,
    KNOCKDOWN = 9,
    DEVIL = 1491,
};

// Each test works on a real player at Z 100 with a half height of 40. The status definitions are
// made in SetUp, and a status reaches the visuals through AddStatus, Clone or StatusEffect.
class StatusVisualsTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        StatusDataType Ticking = Def(TICKING);
        std::strcpy(Ticking.TickEmitter, "L100z");
        Ticking.GoodBadType = SGB_Bad;
        // Defs is filled before the base set-up runs, so that the definitions are there when it
        // needs them; the effect names are registered after it.
        Defs = {Visual(STEALTH, SVM_Stealth, 80),
                Visual(SIZE_A, SVM_Size, 150),
                Visual(SIZE_B, SVM_Size, 150),
                Def(PHANTOM_A1, 23),
                Def(PHANTOM_A2, 23),
                Def(PHANTOM_B, 25),
                Ticking,
                Visual(TINT, SVM_Color, 2),
                Def(KNOCKDOWN, 1),
                Def(DEVIL, 27)};
        RoleFixture::SetUp();
        RegisterEffect(TEXT("L100z"));
        RegisterEffect(TEXT("L7968b"));
        Player.RoleID = 7;
        Player.Pawn = Spawn<APawn>(FVector(0, 0, 100));
        Player.Pawn->SetCollisionSize(20.f, 40.f);
    }
    void TearDown() override
    {
        // One test registers Player as the manager's own player. Player is a member of this
        // fixture, so the manager must let go of it before the base tear-down.
        Mgr->SetMyPlayer(nullptr);
        RoleFixture::TearDown();
    }
    FZkPlayer Player;
};

TEST_F(StatusVisualsTest, StealthFadesToItsValueAtOnceAndBack)
{
    // The alpha is checked with no tick in between: adding the status must set 80 itself, and
    // removing it must likewise bring back 255 at once.
    EXPECT_FALSE(Player.AddStatus(true, STEALTH, 10.f, 0, 0, 0, 0));
    EXPECT_EQ(Player.Pawn->DrawAlpha, 80);
    EXPECT_TRUE(Player.IsFading());
    Player.Tick(0.1f);
    EXPECT_EQ(Player.Pawn->DrawAlpha, 80) << "kept while stealthed";
    Player.RemoveStatus(true, STEALTH, 0);
    EXPECT_EQ(Player.Pawn->DrawAlpha, 255);
    EXPECT_FALSE(Player.IsFading());
    EXPECT_EQ(Player.StealthAlpha, 255);
}

TEST_F(StatusVisualsTest, ASizeCountsOncePerIDAndMultipliesAcrossIDs)
{
    // The last argument tells entries of the same ID apart. A and B both carry 150, a factor of
    // 1.5, so two entries of A plus one of B give 1.5 * 1.5 = 2.25; counting each entry would give
    // 3.375.
    Player.AddStatus(true, SIZE_A, 1.f, 0, 0, 0, 1);
    EXPECT_TRUE(Player.AddStatus(true, SIZE_A, 1.f, 0, 0, 0, 2));
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 1.5f);
    Player.AddStatus(true, SIZE_B, 1.f, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 2.25f);
    // Removing entry 1 must not divide the factor out, because entry 2 still holds the ID. Only
    // the removal of the last entry brings 2.25 back to 1.5.
    Player.RemoveStatus(true, SIZE_A, 1);
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 2.25f) << "one entry of the ID remains";
    Player.RemoveStatus(true, SIZE_A, 2);
    EXPECT_FLOAT_EQ(Player.DesiredScaleFactor, 1.5f);

    // The clone takes the present scale and not just the target, so the size is right without a
    // single tick of growth.
    FZkPlayer Copy;
    Copy.Pawn = Spawn<APawn>();
    Copy.Clone(true, &Player);
    EXPECT_FLOAT_EQ(Copy.GetScaleFactor(), 1.5f) << "a clone takes the size at once";
}

TEST_F(StatusVisualsTest, TheMovingAfterImagesLastWhileAStatusOfEitherKindRemains)
{
    // A1 and A2 share kind 23, and B has kind 25. The flag may drop only when neither kind has an
    // entry left, so a removal has to look at the remaining statuses before switching it off.
    Player.AddStatus(true, PHANTOM_A1, 1.f, 0, 0, 0, 0);
    Player.AddStatus(true, PHANTOM_A2, 1.f, 0, 0, 0, 0);
    Player.AddStatus(true, PHANTOM_B, 1.f, 0, 0, 0, 0);
    EXPECT_TRUE(Player.GetMovingPhantom());
    Player.RemoveStatus(true, PHANTOM_A1, 0);
    EXPECT_TRUE(Player.GetMovingPhantom()) << "another of its kind remains";
    Player.RemoveStatus(true, PHANTOM_A2, 0);
    EXPECT_TRUE(Player.GetMovingPhantom()) << "one of the other kind remains";
    Player.RemoveStatus(true, PHANTOM_B, 0);
    EXPECT_FALSE(Player.GetMovingPhantom());
}

TEST_F(StatusVisualsTest, TheDevilFormByteOfACloneIsTheIDsOffsetNotTheTable)
{
    // The form byte lives in the shared manager and not in the role, so Player must be registered
    // as the own player before its status can change it.
    Mgr->SetMyPlayer(&Player);
    VORN_HenshinMgr& Henshin = *Mgr->m_VORN_HenshinMgr;
    Player.AddStatus(true, DEVIL, 1.f, 0, 0, 0, 0);
    EXPECT_EQ(Henshin.HenshinForm, 6);
    Player.RemoveStatus(true, DEVIL, 0);
    EXPECT_EQ(Henshin.HenshinForm, 0);

    // Look is a bare status list without a role. Cloning from it takes another path than
    // AddStatus: the same ID gives 3 here and gave 6 above.
    FZkStatusArray Look;
    Look.AddStatus(DEVIL, 0.f, 0, 0, 0, 0);
    Player.Clone(true, &Look);
    EXPECT_EQ(Henshin.HenshinForm, 3);

    FZkPlayer Other;
    Other.Clone(true, &Look);
    EXPECT_EQ(Henshin.HenshinForm, 3) << "only the own player's form counts";
}

TEST_F(StatusVisualsTest, ATickShowsItsNumberOrItsEmitterByType)
{
    CI_ZkEffectMgr& Effects = *Mgr->m_CI_ZkEffectMgr;
    Mgr->LightEffectMode = 1;
    // Types 11 and 21 share one number kind, while 1, 3 and 9 each have their own. Types 0 and 4
    // show no number, and 4 brings an emitter instead.
    struct FCase
    {
        BYTE Type;
        INT Kind; // -1: no number
    } Cases[] = {{11, 2}, {21, 2}, {1, 8}, {3, 10}, {9, 12}, {0, -1}, {4, -1}};
    for (const FCase& C : Cases)
    {
        // The list is emptied for each case, so entry 0 is the number made by the current call and
        // not a leftover.
        Effects.DamageValues.Empty();
        Player.StatusEffect(TICKING, C.Type, 35, true);
        if (C.Kind < 0)
            EXPECT_EQ(Effects.DamageValues.Num(), 0) << C.Type;
        else
        {
            ASSERT_EQ(Effects.DamageValues.Num(), 1) << C.Type;
            EXPECT_EQ(Effects.DamageValues(0).Type, C.Kind);
            EXPECT_EQ(Effects.DamageValues(0).Value, 35u);
            EXPECT_TRUE(Effects.DamageValues(0).Flag) << "a bad status on another player";
        }
    }
    EXPECT_EQ(EmittersNamed(TEXT("L7968b")).size(), 1u) << "type 4's emitter";
}

TEST_F(StatusVisualsTest, ATickEmitterNamedWithAzIsShownAtTheFeetAndFollows)
{
    Mgr->LightEffectMode = 1;
    // Type 0 shows no number, which leaves the definition's own tick emitter as the visible
    // result. It sits at the feet, 100 - 40 = 60.
    Player.StatusEffect(TICKING, 0, 0, true);
    const std::vector<AEmitter*> Shown = EmittersNamed(TEXT("L100z"));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0]->Location.Z, 60.f);
    EXPECT_EQ(Shown[0]->Base, Player.Pawn);
    EXPECT_TRUE(Shown[0]->bHardAttach);
    // With the mode at 0 the second call spawns nothing, so the count of 1 is the emitter from the
    // first call, still in the level.
    Mgr->LightEffectMode = 0;
    Player.StatusEffect(TICKING, 0, 0, true);
    EXPECT_EQ(EmittersNamed(TEXT("L100z")).size(), 1u) << "optional effects off";
}

TEST_F(StatusVisualsTest, KnockDownAndTintReachPlayersAndNpcs)
{
    FZkNpc Npc;
    Npc.Pawn = Spawn<APawn>();
    // The casts give both list entries the same pointer type, as the braced list needs. They also
    // send each call through the base class, so the player's and the NPC's handling are tested by
    // the same lines.
    for (FZkBaseRole* Role : {static_cast<FZkBaseRole*>(&Player), static_cast<FZkBaseRole*>(&Npc)})
    {
        // The first argument of AddStatus and RemoveStatus says whether the target is a player, so
        // it has to match the role in each pass.
        const bool bPlayer = Role == &Player;
        Role->AddStatus(bPlayer, KNOCKDOWN, 1.f, 0, 0, 0, 0);
        EXPECT_TRUE(Role->IsKnockDown());
        Role->RemoveStatus(bPlayer, KNOCKDOWN, 0);
        EXPECT_FALSE(Role->IsKnockDown());
        Role->AddStatus(bPlayer, TINT, 1.f, 0, 0, 0, 0);
        EXPECT_EQ(Role->ColorEffects.Num(), 1);
        // Clearing the list must also undo what the statuses had switched on, or a tint would stay
        // with no status left to remove it.
        Role->ClearStatus();
        EXPECT_EQ(Role->ColorEffects.Num(), 0);
        EXPECT_EQ(Role->GetStatusCount(), 0);
        EXPECT_FALSE(Role->IsTexColorMod());
    }
}
} // namespace StatusVisualsTestLocal
