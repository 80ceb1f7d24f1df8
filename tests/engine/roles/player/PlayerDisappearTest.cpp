// The thunder strike: smoke at the feet that the beam ends at, the body
// fading with the beam and hidden once it is over, the callback once, and
// the end after three seconds; and further targets with their own tags.
#include "../MountFixture.h"

#include "Emitter.h"

namespace PlayerDisappearTestLocal
{
using namespace MountTest;

// Global because the callback is a plain function without arguments and has nowhere else to count.
// SetUp sets it back to 0 for each test.
INT GCallbacks = 0;
void CountCallback()
{
    GCallbacks++;
}

class PlayerDisappearTest : public MountFixture
{
protected:
    void SetUp() override
    {
        MountFixture::SetUp();
        RoleTest::RegisterEffect(TEXT("ZkSmoke01a"));
        // The factory builds the thunder with a beam emitter, which BeamOf then finds in the first
        // place.
        RoleTest::RegisterEffect(TEXT("ZkThunder_Target"), &RoleTest::ATestTrail<UBeamEmitter>::Make);
        GCallbacks = 0;
    }
    // Gives null for an actor that is no emitter, for one with an empty list and for one whose
    // first entry is not a beam. The count is tested before index 0 is read.
    static UBeamEmitter* BeamOf(AActor* Thunder)
    {
        AEmitter* Emitter = Cast<AEmitter>(Thunder);
        return Emitter && Emitter->Emitters.Num() ? Cast<UBeamEmitter>(Emitter->Emitters(0)) : nullptr;
    }
};

TEST_F(PlayerDisappearTest, TheStruckBodyFadesWithTheBeamAndComesBackAtTheEnd)
{
    FZkPlayer* Player = NewPlayer(7);
    // The last argument is the time of the callback: it has not come after 0.5 seconds, but it has
    // after 1.1.
    Player->SetDisappearEffect(EPLAYER_DISAPPEAR_Thunder, &CountCallback, 1.f);
    const std::vector<AEmitter*> Smoke = EmittersNamed(TEXT("ZkSmoke01a"));
    ASSERT_EQ(Smoke.size(), 1u);
    EXPECT_EQ(Smoke[0]->Tag, FName(TEXT("ThunderTarget")));
    EXPECT_EQ(Smoke[0]->Location, FVector(0, 0, 60)) << "at the feet";
    ASSERT_TRUE(Player->DisappearActor);
    EXPECT_EQ(Player->DisappearActor->Location, FVector(0, 0, 1100));
    UBeamEmitter* Beam = BeamOf(Player->DisappearActor);
    ASSERT_TRUE(Beam);

    // The alpha follows the share of live particles: 5 of 10 is a half, and 255 * 0.5 = 127.5 is
    // cut to 127.
    Beam->MaxParticles = 10;
    Beam->ActiveParticles = 5;
    Player->UpdateDisappearEffect(0.5f);
    EXPECT_TRUE(Player->IsFading());
    EXPECT_EQ(Player->Pawn->DrawAlpha, 127);
    EXPECT_EQ(GCallbacks, 0);
    // The first step reaches 1.1 seconds and passes the callback time; the second, at 1.2, must
    // not call again.
    Player->UpdateDisappearEffect(0.6f);
    Player->UpdateDisappearEffect(0.1f);
    EXPECT_EQ(GCallbacks, 1) << "once";

    // The dead beam hides the body at 1.3 seconds, well before the effect ends.
    Beam->AllParticlesDead = 1;
    Player->UpdateDisappearEffect(0.1f);
    EXPECT_TRUE(Player->Pawn->bHidden);
    EXPECT_TRUE(Player->bDisappearHidden);

    // Kept here so that the level can be searched for it after the end. The next step brings the
    // time to 3.3 seconds, past the duration of three.
    AActor* Thunder = Player->DisappearActor;
    Player->UpdateDisappearEffect(2.f);
    EXPECT_EQ(Player->GetDisappearEffect(), EPLAYER_DISAPPEAR_None);
    EXPECT_FALSE(Player->Pawn->bHidden);
    EXPECT_FALSE(Player->IsFading());
    EXPECT_EQ(Player->Pawn->DrawAlpha, 255);
    EXPECT_FALSE(InLevel(Thunder));
    EXPECT_EQ(GCallbacks, 1);
}

TEST_F(PlayerDisappearTest, EachFurtherTargetsBeamEndsAtItsOwnSmoke)
{
    FZkPlayer* Caster = NewPlayer(7);
    FZkPlayer* First = NewPlayer(8);
    FZkPlayer* Second = NewPlayer(9);
    // Moved away so that the two targets do not stand in one place.
    Second->Pawn->SetLocation(FVector(300, 0, 100));
    Caster->SetDisappearEffect(0, nullptr, EPLAYER_DISAPPEAR_Thunder, nullptr, 0.f);
    EXPECT_EQ(Caster->GetDisappearEffect(), EPLAYER_DISAPPEAR_None) << "no target, nothing";
    // The index makes the tag, counted from one: 0 gives ThunderTarget1 and 1 gives
    // ThunderTarget2.
    Caster->SetDisappearEffect(0, First->Pawn, EPLAYER_DISAPPEAR_Thunder, nullptr, 0.f);
    Caster->SetDisappearEffect(1, Second->Pawn, EPLAYER_DISAPPEAR_Thunder, nullptr, 0.f);
    EXPECT_EQ(Caster->DisappearDuration, 3.f);
    EXPECT_EQ(Caster->DisappearActor, nullptr) << "the thunders are not kept";
    std::vector<FName> Tags;
    for (AEmitter* Smoke : EmittersNamed(TEXT("ZkSmoke01a")))
        Tags.push_back(Smoke->Tag);
    EXPECT_EQ(Tags, (std::vector<FName>{FName(TEXT("ThunderTarget1")), FName(TEXT("ThunderTarget2"))}));
    // Collected in the same order as the smokes, so comparing the lists pairs each beam with the
    // smoke of its own target.
    std::vector<FName> Ends;
    for (AEmitter* Thunder : EmittersNamed(TEXT("ZkThunder_Target")))
        Ends.push_back(BeamOf(Thunder)->BeamTargetTag);
    EXPECT_EQ(Ends, Tags);
}
} // namespace PlayerDisappearTestLocal
