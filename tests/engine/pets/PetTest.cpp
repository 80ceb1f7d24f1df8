// The pet object: its size from power, its hit points' stamps, its fades and
// growth, its construction and the follow NPC's catching up.
#include "PetSceneFixture.h"

#include "MapPackBuilder.h"
#include "MeshInstance.h"
#include "TestEnv.h"

#include "pets/PetSizing.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "roles/pawns/AZkPetPawn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace PetTestLocal
{
// A pet of the tests' own making: a pawn and the protected hit-point step.
class FProbePet : public FTzPet
{
public:
    using FTzPet::SetCurHP;
};

// The braces zero the rest of the record, so a look differs from an empty one in its four sizes
// alone. They are percents, given in the order of the powers 0, 100, 200 and 400.
VORN_Pet_Look_Table Sizes(WORD S0, WORD S100, WORD S200, WORD S400)
{
    VORN_Pet_Look_Table L{};
    L.SizePercent = S0;
    L.SizePercent100 = S100;
    L.SizePercent200 = S200;
    L.SizePercent400 = S400;
    return L;
}

// Between two of the powers 0, 100, 200 and 400 the factor runs on a straight line between their
// sizes. Power 99 gives 50 + 50 x 99 / 100 = 99.5 percent, so 0.995; power 399 gives 200 + 200 x
// 199 / 200 = 399 percent, so 3.99. From 400 on the last size holds, which is why 1000 still gives
// 4.
TEST(PetSizing, EachPowerBandDrawsItsOwnLine)
{
    const VORN_Pet_Look_Table Look = Sizes(50, 100, 200, 400);
    struct
    {
        WORD Power;
        FLOAT Factor;
    } const Cases[] = {{0, 0.5f},  {99, 0.995f}, {100, 1.f}, {199, 1.99f},
                       {200, 2.f}, {399, 3.99f}, {400, 4.f}, {1000, 4.f}};
    // Powers come in pairs just below and on a band's start, where a wrong comparison or a jump
    // between two lines would show.
    for (const auto& C : Cases)
        EXPECT_NEAR(ZkPetPowerScale(Look, C.Power), C.Factor, 1e-4f) << C.Power;
}

TEST(PetSizing, ALookOfSizeZeroKeepsTheMeshSize)
{
    // A computed size of 0 percent would make the pet vanish, so it is read as "no scaling",
    // whatever the power.
    EXPECT_EQ(ZkPetPowerScale(Sizes(0, 0, 0, 0), 0), 1.f);
    EXPECT_EQ(ZkPetPowerScale(Sizes(0, 0, 0, 0), 500), 1.f);
    // A zero at power 0 alone is still a proper end of the first line: halfway to 100 percent is
    // 50 percent.
    EXPECT_NEAR(ZkPetPowerScale(Sizes(0, 100, 100, 100), 50), 0.5f, 1e-4f);
}

// Stamps are unsigned, so "older" can't be told from "wrapped" by order alone. A lower stamp is
// refused while it lies less than 0xFFFFFF behind the last one: 0x1000004 - 5 is 0xFFFFFF and is
// taken, 0x1000003 - 5 is 0xFFFFFE and is not.
TEST(PetHitPoints, AnOlderStampIsIgnoredUnlessTheCounterWrapped)
{
    struct
    {
        DWORD Last, Time;
        bool bTaken;
    } const Cases[] = {
        {1000, 1000, true},       // the same moment
        {1000, 999, false},       // older
        {0x1000004, 5, true},     // 0xFFFFFF earlier: a wrap
        {0x1000003, 5, false},    // just short of a wrap
        {0xFFFFFFF0, 0x10, true}, // across the top
    };
    for (const auto& C : Cases)
    {
        // A pet of its own for each case keeps the stamp and the hit points of one case out of the
        // next.
        FProbePet Pet;
        Pet.CurHP = 100;
        Pet.LastHPTime = C.Last;
        // With the second argument 0 the third is no hit-point value, so its 0 doesn't empty the
        // pet: 100 - 30 leaves 70.
        Pet.SetCurHP(30, 0, 0, C.Time);
        EXPECT_EQ(Pet.CurHP, C.bTaken ? 70 : 100) << C.Last << " " << C.Time;
        // A refused step must leave the stamp alone too, or an old message would set the clock
        // back for those that follow.
        EXPECT_EQ(Pet.LastHPTime, C.bTaken ? C.Time : C.Last);
    }
}

TEST(PetHitPoints, DamageStopsAtZeroAndAGivenValueWins)
{
    // The stamps 1, 2 and 3 rise from step to step, so that none of these steps is dropped as
    // older than the one before.
    FProbePet Pet;
    Pet.CurHP = 20;
    Pet.SetCurHP(50, 0, 0, 1);
    EXPECT_EQ(Pet.CurHP, 0);
    // The given 80 is taken as it is; the damage of 5 isn't subtracted from it.
    Pet.SetCurHP(5, 1, 80, 2);
    EXPECT_EQ(Pet.CurHP, 80);
    // "No value" leaves the damage's result.
    Pet.SetCurHP(5, 1, 0xFFFFFFFF, 3);
    // 80 from the step before, less the damage of 5.
    EXPECT_EQ(Pet.CurHP, 75);
}

// Bare pets are made by hand and not through the pet manager, so this fixture owns them and the
// tests must not delete them. They suit tests that drive Tick directly and need no look, mesh or
// master.
class PetObjectTest : public PetSceneTest
{
protected:
    // A pet with a pawn and nothing else.
    FTzPet* BarePet()
    {
        auto* Pet = new FTzPet();
        Pet->Pawn = Spawn<AZkPetPawn>(FVector(0, 0, 40));
        // Radius 20 and height 40 are the record size that the scaling test expects to find again
        // at factor 1.
        Pet->Pawn->SetCollisionSize(20.f, 40.f);
        // Pet and pawn point at each other; both links have to be set here, as no manager does it
        // for a bare pet.
        Pet->Pawn->Pet = Pet;
        Bare.push_back(Pet);
        return Pet;
    }
    void TearDown() override
    {
        // The pets go first, while the scene that holds their pawns still stands.
        for (FTzPet* Pet : Bare)
            delete Pet;
        PetSceneTest::TearDown();
    }
    std::vector<FTzPet*> Bare;
};

// The alpha falls evenly from 255 over the fade's length. After 1 of 2 seconds it is 255 - 127.5,
// cut to 127; after 1.99 seconds it is still about 1.3, so the pet stays.
TEST_F(PetObjectTest, AFadeOutEndsOnceTheAlphaDropsBelowZero)
{
    FTzPet* Pet = BarePet();
    Pet->SetFade(FADE_Out, 2.f);
    EXPECT_TRUE(Pet->IsFading());
    EXPECT_TRUE(Pet->Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    Pet->Tick(1.f);
    EXPECT_EQ(Pet->Pawn->DrawAlpha, 127);
    Pet->Tick(0.99f);
    EXPECT_FALSE(Pet->bDeleteMe);
    // 255 - 2.01 / 2 x 255 is below 0.
    Pet->Tick(0.02f);
    EXPECT_TRUE(Pet->bDeleteMe);
    // The alpha is held at 0 and doesn't wrap round to a bright value when the sum falls below it.
    EXPECT_EQ(Pet->Pawn->DrawAlpha, 0);
}

TEST_F(PetObjectTest, AFadeInEndsTheFirstTickPast255)
{
    FTzPet* Pet = BarePet();
    Pet->SetFade(FADE_In, 2.f);
    // At exactly 2 seconds the alpha is 255 but not past it, so the fade is still on. The next
    // 0.01 seconds bring the sum to about 256.3, which ends it with the alpha held at 255.
    Pet->Tick(2.f);
    EXPECT_EQ(Pet->FadeType, FADE_In);
    Pet->Tick(0.01f);
    EXPECT_EQ(Pet->FadeType, FADE_None);
    EXPECT_FALSE(Pet->IsFading());
    EXPECT_EQ(Pet->Pawn->DrawAlpha, 255);
    EXPECT_FALSE(Pet->bDeleteMe);
}

// A fade of no length used to stay at its first alpha for good: a fade-out
// never let the pet go.
TEST_F(PetObjectTest, AFadeWithoutALengthIsOverAtOnce)
{
    FTzPet* Out = BarePet();
    // No Tick follows in this test: SetFade itself has to bring the fade to its end, the deletion
    // mark included.
    Out->SetFade(FADE_Out, 0.f);
    EXPECT_TRUE(Out->bDeleteMe);
    EXPECT_EQ(Out->Pawn->DrawAlpha, 0);

    FTzPet* In = BarePet();
    In->SetFade(FADE_In, 0.f);
    EXPECT_EQ(In->FadeType, FADE_None);
    EXPECT_FALSE(In->IsFading());
    EXPECT_EQ(In->Pawn->DrawAlpha, 255);
}

// The factor starts at 1 and moves 0.3 a second, up or down. One second towards 1.6 gives 1.3;
// five more would overshoot to 2.8, so the step stops on the goal, and exactly on it, which is why
// those checks compare for equality.
TEST_F(PetObjectTest, TheSizeEasesTowardsItsGoalAtAThirdASecond)
{
    FTzPet* Pet = BarePet();
    Pet->SetDesiredScaleFactor(1.6f);
    Pet->Tick(1.f);
    EXPECT_NEAR(Pet->GetScaleFactor(), 1.3f, 1e-5f);
    // The pawn's drawn scale has to follow the factor in the same tick.
    EXPECT_NEAR(Pet->Pawn->DrawScale3D.X, 1.3f, 1e-5f);
    Pet->Tick(5.f);
    EXPECT_EQ(Pet->GetScaleFactor(), 1.6f);
    Pet->SetDesiredScaleFactor(1.f);
    Pet->Tick(1.f);
    EXPECT_NEAR(Pet->GetScaleFactor(), 1.3f, 1e-5f);
    Pet->Tick(5.f);
    EXPECT_EQ(Pet->GetScaleFactor(), 1.f);
    // Back at the record size, the collision is the one it started with.
    EXPECT_NEAR(Pet->Pawn->CollisionHeight, 40.f, 1e-3f);
    EXPECT_NEAR(Pet->Pawn->CollisionRadius, 20.f, 1e-3f);
}

TEST_F(PetObjectTest, TheFightStanceEndsSixSecondsAfterTheLastCombatEvent)
{
    FTzPet* Pet = BarePet();
    // The flag is set by hand, with no combat event, so the six seconds run from here. At exactly
    // 6 the stance still holds; it takes a moment more to end it.
    Pet->bFighting = 1;
    Pet->Tick(6.f);
    EXPECT_TRUE(Pet->IsFighting());
    Pet->Tick(0.01f);
    EXPECT_FALSE(Pet->IsFighting());
}

TEST_F(PetObjectTest, ANewSpeechIsRedrawnUnlessThePetFights)
{
    FTzPet* Pet = BarePet();
    Pet->SetSpeechString(TEXT("hi"), 5.f);
    // The first tick after a new speech only marks it for redrawing. Its 0.5 seconds aren't
    // counted, so the speech gets its full five seconds from the next tick on.
    Pet->Tick(0.5f);
    EXPECT_TRUE(Pet->Pawn->bSpeechDirty);
    EXPECT_EQ(Pet->SpeechElapsed, 0.f);
    // The end is inclusive: at 5 elapsed seconds the speech still shows, at 5.1 it is over.
    Pet->Tick(5.f);
    EXPECT_TRUE(Pet->InSpeechShowTime());
    Pet->Tick(0.1f);
    EXPECT_FALSE(Pet->InSpeechShowTime());
    // The mark is set beforehand so that finding it cleared proves that the tick of a fighting pet
    // clears it, and doesn't merely leave it unset.
    Pet->Pawn->bSpeechDirty = 1;
    Pet->bFighting = 1;
    Pet->SetSpeechString(TEXT("hey"), 5.f);
    Pet->Tick(0.1f);
    EXPECT_FALSE(Pet->Pawn->bSpeechDirty);
}

TEST_F(PetObjectTest, ThePetOfTheOwnRoleIsBuiltAndTakenAwayWholly)
{
    FTzPet* Pet = InsertPet(OWN_ID);
    ASSERT_TRUE(Pet);
    // The pawn is kept aside because after ClearPets it is looked at without going through the
    // pet.
    AZkPetPawn* Pawn = Pet->Pawn;
    EXPECT_EQ(Pet->Master, Own);
    EXPECT_EQ(Pawn->Pet, Pet);
    // No name given: the kind's default name; the type line from the look.
    EXPECT_EQ(Pawn->ShowName, appBig5ToString("神獸"));
    EXPECT_EQ(Pawn->TypeName, appBig5ToString("白虎"));
    EXPECT_EQ(Pawn->CollisionHeight, 40.f);
    EXPECT_TRUE(Pawn->Skins.Num() > 0);
    EXPECT_EQ(Mgr->MyPet, Pet);
    EXPECT_EQ(Mgr->MyPetPawn, Pawn);
    // The manager's two pointers have to be cleared along with the pet, or they would go on
    // pointing at something taken away. The pawn is only marked for deletion, so its flag can
    // still be read.
    Pets->ClearPets();
    EXPECT_EQ(Mgr->MyPet, nullptr);
    EXPECT_EQ(Mgr->MyPetPawn, nullptr);
    EXPECT_TRUE(Pawn->bDeleteMe);
}

TEST_F(PetObjectTest, APetOfAnUnknownKindWithoutNameShowsNoName)
{
    char Name[] = "";
    FTzPet* Pet = Pets->InsertPet(OTHER_ID, 77, LOOK_ITEM, Name, 0, 0, 0, 0, 0);
    ASSERT_TRUE(Pet);
    EXPECT_EQ(Pet->Pawn->ShowName, FString());
    EXPECT_EQ(Pet->Pawn->NameWidth, 0);
    // The pet belongs to another role, so it must not be entered as the player's own.
    EXPECT_EQ(Mgr->MyPet, nullptr);
}

// The limit is exclusive: at 1300 units the NPC keeps its place in the world, at 1301 it is put on
// its master's spot.
TEST_F(PetObjectTest, AFollowNpcBeyond1300UnitsJumpsToItsMasterAndFadesIn)
{
    struct
    {
        FLOAT Distance;
        bool bJumps;
    } const Cases[] = {{1300.f, false}, {1301.f, true}};
    for (const auto& C : Cases)
    {
        FTzPet* Npc = Pets->InsertNpc(OWN_ID, 0);
        ASSERT_TRUE(Npc);
        // Any fade left from the insertion is ended first, so that a fade-in seen after the tick
        // can come from the jump alone.
        Npc->SetFade(FADE_None, 0.f);
        // The jump lands on the master's spot: the master must not block it.
        Own->Pawn->bBlockActors = 0;
        // The countdown is static, one for all pets, and the case before has left it at 0.3. At
        // zero this tick is sure to look.
        FTzPet::FollowCheckCountdown = 0.f;
        // The offset lies along X only, so comparing X is enough to tell a jump.
        const FVector From = Own->Pawn->Location + FVector(C.Distance, 0, 0);
        Npc->Pawn->SetLocation(From);
        Npc->Tick(0.1f);
        EXPECT_EQ(Npc->Pawn->Location.X == Own->Pawn->Location.X, C.bJumps) << C.Distance;
        EXPECT_EQ(Npc->FadeType == FADE_In, C.bJumps) << C.Distance;
        // Either way the next look waits 0.3 seconds.
        EXPECT_FLOAT_EQ(FTzPet::FollowCheckCountdown, 0.3f);
    }
}

// The scene with a flat 40 x 30-cell map from (1000, 2000), the own player
// standing in its middle facing +X.
class PetFollowTest : public PetObjectTest
{
protected:
    void SetUp() override
    {
        PetObjectTest::SetUp();
        // The base directory holds for the whole process, so the old one is saved before it is
        // replaced and is put back in TearDown.
        SavedBase = appBaseDir();
        const std::string Root = ZkTest::InstallRoot() + "/System/";
        const std::u16string Base(Root.begin(), Root.end());
        appSetBaseDir(Base.c_str());
        // Packs left by another test would be found as well, so they go before this one is
        // written.
        ZkTest::RemovePacks();
        const auto Flat = ZkTest::FMapSceneSpec::Grid(1000.f, 2000.f, 40, 30, [](int, int) { return 0; });
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{"100", ZkTest::BuildSceneEntry(Flat)}}));
        // The map manager finds the packs that exist when it is made.
        delete Engine->MapDataManager;
        // The order matters: base directory, then pack, then manager. One made earlier would not
        // know the pack, and Load(100) would have no entry "100" to open.
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        ASSERT_TRUE(Engine->MapDataManager->Load(100));
        Own->Pawn->SetLocation(Middle);
        Own->Pawn->Rotation = FRotator(0, 0, 0);
    }
    void TearDown() override
    {
        // The scene goes before the files and the directory that its map was loaded from.
        PetObjectTest::TearDown();
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
    }

    // The middle follows from cells of 16 units: 1000 + 40 x 16 / 2 = 1320 and 2000 + 30 x 16 / 2
    // = 2240.
    const FVector Middle{1320.f, 2240.f, 0.f};
    std::u16string SavedBase;
};

// A pet and a follow NPC take opposite sides, so the two don't stand in each other. For a moving
// master the place is 0.3 x 400 + 100 = 220 units ahead, turned by 2000 / 65536 of a circle, about
// 11 degrees: roughly 216 along X and 42 along Y.
TEST_F(PetFollowTest, ACompanionStandsAtItsMastersSideOrJustAheadWhileHeMoves)
{
    struct
    {
        bool bNpc, bMasterMoving;
        FVector Dest;
    } const Cases[] = {
        {false, false, FVector(0, 100, 0)},
        {true, false, FVector(0, -100, 0)},
        // Moving at 400: 0.3 s ahead plus 100, turned 2,000 units of yaw.
        {false, true,
         FVector(220.f * std::cos(2000.f * 2.f * PI / 65536.f), 220.f * std::sin(2000.f * 2.f * PI / 65536.f),
                 0)},
    };
    for (const auto& C : Cases)
    {
        FTzPet* Pet = BarePet();
        Pet->Master = Own;
        Pet->bFollowNpc = C.bNpc ? 1 : 0;
        // The old target lies 500 units from the master, well beyond the 120 passed below, so a
        // new place has to be chosen.
        Pet->Pawn->ZkMoveTarget = Middle + FVector(500, 0, 0);
        Own->Pawn->bZkMoving = C.bMasterMoving ? 1 : 0;
        Own->Pawn->GroundSpeed = 400.f;
        FVector Dest;
        ASSERT_TRUE(Pet->DetermineFollowDest(120.f, Dest));
        EXPECT_NEAR(Dest.X, Middle.X + C.Dest.X, 0.01f);
        EXPECT_NEAR(Dest.Y, Middle.Y + C.Dest.Y, 0.01f);
        // The pet notes whether its master was moving, as a later call compares against this to
        // see that he has stopped.
        EXPECT_EQ(Pet->bFollowMasterMoving, C.bMasterMoving ? 1 : 0);
    }
}

TEST_F(PetFollowTest, ACompanionCloseByMovesOnlyOnceItsMasterStops)
{
    FTzPet* Pet = BarePet();
    Pet->Master = Own;
    // 50 units is within the 120 passed below, so distance alone gives no reason to move.
    Pet->Pawn->ZkMoveTarget = Middle + FVector(50, 0, 0);
    FVector Dest;
    EXPECT_FALSE(Pet->DetermineFollowDest(120.f, Dest));
    // It chose its place while the master walked; he stopped since.
    Pet->bFollowMasterMoving = 1;
    EXPECT_TRUE(Pet->DetermineFollowDest(120.f, Dest));
    EXPECT_FALSE(Pet->bFollowMasterMoving);
    // The change from walking to standing counts once: the call before cleared the note, so the
    // same situation now gives no move.
    EXPECT_FALSE(Pet->DetermineFollowDest(120.f, Dest));
}

// Up to a gap of 200 the NPC walks at 80; beyond it the speed equals the gap, so 260 units are
// walked at 260 and a master who draws away is caught up with.
TEST_F(PetFollowTest, AFollowWalkIsAsFastAsTheGapBeyond200Units)
{
    struct
    {
        FLOAT Gap, Speed;
    } const Cases[] = {{150.f, 80.f}, {200.f, 80.f}, {260.f, 260.f}};
    for (const auto& C : Cases)
    {
        FTzPet* Npc = Pets->InsertNpc(OWN_ID, 0);
        ASSERT_TRUE(Npc);
        FTzPet::FollowCheckCountdown = 0.f;
        Npc->Pawn->SetLocation(Middle + FVector(-C.Gap, 0, 0));
        // The target is put where the NPC stands. One left near the master would count as close
        // enough, and no walk would start.
        Npc->Pawn->ZkMoveTarget = Npc->Pawn->Location;
        Npc->Tick(0.1f);
        EXPECT_EQ(Npc->Pawn->GroundSpeed, C.Speed) << C.Gap;
        EXPECT_TRUE(Npc->Pawn->bZkMoving) << C.Gap;
    }
}

TEST_F(PetObjectTest, AHitStopFreezesBothBodyChannelsAndACatchUpTriplesTheRate)
{
    FTzPet* Pet = InsertPet(OTHER_ID);
    ASSERT_TRUE(Pet);
    auto* Instance = Cast<USkeletalMeshInstance>(Pet->Pawn->GetMeshInstance());
    ASSERT_TRUE(Instance && Instance->PlayAnim(0, FName(TEXT("idle01")), 1.f, 0.f, 0));
    // Channel 12 carries the second body animation; a stop that missed it would leave part of the
    // body moving.
    Instance->PlayAnim(12, FName(TEXT("idle01")), 1.f, 0.f, 0);
    const FLOAT Rate = Instance->GetActiveAnimRate(0);
    ASSERT_GT(Rate, 0.f);
    Pet->SetSlowMotion(0.2f);
    EXPECT_EQ(Instance->GetActiveAnimRate(0), 0.f);
    EXPECT_EQ(Instance->GetActiveAnimRate(12), 0.f);
    // A second stop keeps the rate saved by the first.
    Pet->SetSlowMotion(0.2f);
    Pet->Tick(0.25f);
    EXPECT_FLOAT_EQ(Instance->GetActiveAnimRate(0), Rate);
    EXPECT_FLOAT_EQ(Instance->GetActiveAnimRate(12), Rate);
    // Zero stands for "no rate saved", so the next stop may save afresh.
    EXPECT_EQ(Pet->SavedAnimRate, 0.f);
    // A catch-up during a stop ends it at three times the saved rate.
    Pet->SetSlowMotion(1.f);
    Pet->SetAccelAnim();
    EXPECT_FLOAT_EQ(Instance->GetActiveAnimRate(0), 3.f * Rate);
    // The stop's time is cleared too, as a stop still running would end later and put the plain
    // rate back over the tripled one.
    EXPECT_EQ(Pet->SlowMotionTime, 0.f);
}

TEST_F(PetObjectTest, AFleeingPetFadesOutAfterTwoSecondsAndIsThenDeleted)
{
    FTzPet* Pet = BarePet();
    Pet->Flee();
    // Two seconds exactly are not enough; the fade starts on the first tick past them.
    Pet->Tick(2.f);
    EXPECT_EQ(Pet->FadeType, FADE_None);
    Pet->Tick(0.01f);
    EXPECT_FALSE(Pet->bFleeing);
    EXPECT_EQ(Pet->FadeType, FADE_Out);
    // The loop is bounded at three seconds, so a fade that never ended would fail the check below
    // and not hang the test.
    for (INT i = 0; i < 30 && !Pet->bDeleteMe; i++)
        Pet->Tick(0.1f);
    EXPECT_TRUE(Pet->bDeleteMe);
}

// The shift is 15 times the time left of 0.2 seconds, with X and Y opposed and the sign turning
// from tick to tick. After 0.05 seconds 0.15 are left, giving 2.25; after 0.1 it is 1.5 the other
// way.
TEST_F(PetObjectTest, AHitShakesThePawnSideToSideForAFifthOfASecond)
{
    FTzPet* Pet = BarePet();
    Pet->SetShake();
    Pet->Tick(0.05f);
    EXPECT_NEAR(Pet->Pawn->PrePivot.X, 15.f * 0.15f, 1e-4f);
    EXPECT_NEAR(Pet->Pawn->PrePivot.Y, -15.f * 0.15f, 1e-4f);
    Pet->Tick(0.05f);
    EXPECT_NEAR(Pet->Pawn->PrePivot.X, -15.f * 0.1f, 1e-4f);
    // 0.21 seconds in all: the shake is over, and the pivot must be back at exactly 0 or the pawn
    // would stay drawn off its place.
    Pet->Tick(0.11f);
    EXPECT_EQ(Pet->ShakeState, 0);
    EXPECT_EQ(Pet->Pawn->PrePivot.X, 0.f);
    EXPECT_EQ(Pet->Pawn->PrePivot.Y, 0.f);
}

TEST_F(PetObjectTest, ALookOfSizeZeroBuildsAPetOfTheMeshSize)
{
    FTzPet* Pet = InsertPet(OTHER_ID, FLAT_LOOK_ITEM);
    ASSERT_TRUE(Pet);
    EXPECT_EQ(Pet->GetScaleFactor(), 1.f);
    EXPECT_EQ(Pet->Pawn->DrawScale3D.X, 1.f);
    // The power sets only the goal; the drawn size would ease towards 0.5 in later ticks.
    Pet->SetPower(50);
    EXPECT_EQ(Pet->DesiredScaleFactor, 0.5f);
}
} // namespace PetTestLocal
