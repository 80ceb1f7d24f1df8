// A player's life: construction with its name tables, the frame's blinking,
// fighting time-out, spine twist and facing, the end of an action, revival
// and destruction.
#include "PlayerLooksFixture.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "roles/player/WeaponRotations.h"
#include "roles/managers/FZkRoleMgr.h"

#include <gtest/gtest.h>

namespace
{
using PlayerLooks::PlayerLooksFixture;

// Builds players, moves their time on with Tick, and checks what their state has become: eyes,
// stance, facing, bone turns, animations and queue. Many tests set members directly instead of
// playing the events that lead there, so that a single rule is under test. Time passes only
// through the ticks a test makes, which puts the limits between two tick counts. Players go into
// the fixture's list and are deleted at tear-down, except in the destruction test, which deletes
// its own.
class PlayerLifecycleTest : public PlayerLooksFixture
{
protected:
    static FString Playing(FZkPlayer* P, INT Channel = 0)
    {
        return FString(*P->Pawn->GetMeshInstance()->GetActiveAnimSequence(Channel));
    }
    static USkeletalMeshInstance* Instance(FZkPlayer* P)
    {
        return Cast<USkeletalMeshInstance>(P->Pawn->GetMeshInstance());
    }
    // Ticks in steps of a tenth of a second.
    static void Run(FZkPlayer* P, FLOAT Seconds)
    {
        // Adding 0.1 repeatedly is inexact, and the sum can end a hair below Seconds. The margin
        // of 0.001 prevents an extra tick then: 3.1 seconds are meant to be 31 ticks.
        for (FLOAT T = 0.f; T < Seconds - 0.001f; T += 0.1f)
            P->Tick(0.1f);
    }
};

TEST_F(PlayerLifecycleTest, ConstructionBuildsTheNameTablesOnceAndTheBody)
{
    FZkPlayer* P = MakePlayer();
    ASSERT_TRUE(P->bPawnReady);
    ASSERT_TRUE(FZkPlayer::NameInitialized);
    // Kept to compare after a second player, of the other gender, is built: the table must still
    // hold the same name.
    const FName Idle = FZkPlayer::IdleNames[0];
    EXPECT_EQ(FString(*FZkPlayer::UnequipNames[0]), FString(TEXT("Blade_Unequip")));
    EXPECT_EQ(FString(*FZkPlayer::UnequipNames[1]), FString(TEXT("Blade_Unequip")));
    EXPECT_EQ(FString(*FZkPlayer::UnequipNames[8]), FString(TEXT("Dagger_Unequip")));
    // The mask is compared with itself, so every one of its bits has to be set; a plain non-zero
    // test would pass with one.
    EXPECT_EQ(FZkPlayer::IdleNames[0].GetFlags() & 0x0C000100u, 0x0C000100u);
    MakePlayer(1);
    EXPECT_EQ(FZkPlayer::IdleNames[0], Idle);
    // The defaults of the member table.
    EXPECT_EQ(P->SkinVariant[0], 'a');
    EXPECT_EQ(P->SkinVariant[2], 'a');
    EXPECT_TRUE(P->bEyesOpen && P->bSecondSheathed);
    EXPECT_FLOAT_EQ(P->FaceTimer, 0.5f);
    EXPECT_FLOAT_EQ(P->SpeechDuration, 3.f);
}

TEST_F(PlayerLifecycleTest, ADeadPlayerLiesStillAndDoesNotBlink)
{
    _ZK_RoleBaseLook Look{};
    // MakePlayer builds living players only, so this one is built directly with the dead flag
    // true. It has to join Players by hand to be deleted at tear-down.
    FZkPlayer* Dead = new FZkPlayer(Look, FVector(0, 0, 100), FRotator(0, 0, 0), true, nullptr);
    Players.push_back(Dead);
    ASSERT_TRUE(Dead->bPawnReady);
    EXPECT_EQ(Playing(Dead), FString(TEXT("Die_Idle")));
    Run(Dead, 3.5f);
    EXPECT_TRUE(Dead->bEyesOpen);

    FZkPlayer* Alive = MakePlayer();
    // The eyes are shut after 3.1 seconds and open again 0.3 seconds later, so a blink is short
    // and both checks depend on the tick count.
    Run(Alive, 3.1f);
    EXPECT_FALSE(Alive->bEyesOpen);
    Run(Alive, 0.3f);
    EXPECT_TRUE(Alive->bEyesOpen);
}

TEST_F(PlayerLifecycleTest, TheFightingStanceEndsAfterSixSecondsWithoutATarget)
{
    struct FCase
    {
        // The ID of the target alone decides: with 0 the stance holds at 5.95 seconds and is gone
        // at 6.05, while with 7 it still holds after 8.
        DWORD TargetID;
        FLOAT Seconds;
        bool bStillFighting;
    } Cases[] = {{0, 5.95f, true}, {0, 6.05f, false}, {7, 8.f, true}};
    for (const FCase& C : Cases)
    {
        FZkPlayer* P = MakePlayer();
        P->PerformSetFightingStatus(true, 0);
        P->Target.ID = C.TargetID;
        // Steps of 0.05 are fine enough to stop on either side of the six seconds.
        for (FLOAT T = 0.f; T < C.Seconds - 0.001f; T += 0.05f)
            P->Tick(0.05f);
        EXPECT_EQ(P->IsFighting(), C.bStillFighting) << C.TargetID << " " << C.Seconds;
    }
}

TEST_F(PlayerLifecycleTest, AMeditatingPlayerNeitherBlinksNorTurns)
{
    FZkPlayer* P = MakePlayer();
    P->SitStatus = ZST_Zazen;
    P->FacePoint = FVector(0, 500, 100);
    // A new player starts with 0.5 here. Setting 0 takes that wait out of the test, so sitting is
    // what holds the turn back.
    P->FaceTimer = 0.f;
    const INT Yaw = P->Pawn->DesiredRotation.Yaw;
    Run(P, 3.5f);
    EXPECT_TRUE(P->bEyesOpen);
    EXPECT_EQ(P->Pawn->DesiredRotation.Yaw, Yaw);

    P->SitStatus = ZST_Stand;
    P->FaceTimer = 0.f;
    P->Tick(0.1f);
    // A full turn is 65536 units, so 16384 is a quarter. The player stands at X 0, Y 0 and the
    // point lies at Y 500, straight along the Y axis.
    EXPECT_EQ(P->Pawn->DesiredRotation.Yaw, 16384);
}

TEST_F(PlayerLifecycleTest, AGroundTargetIsFacedAndBecomesTheFacePoint)
{
    FZkPlayer* P = MakePlayer();
    P->Target.Kind = FTargetIndicator::TARGET_GroundPoint;
    // A ground point is packed into the ID, with Y in the upper 16 bits and X in the lower 16.
    P->Target.ID = (DWORD(300) << 16) | 0; // X 0, Y 300 from the map's origin
    P->Tick(0.1f);
    EXPECT_FLOAT_EQ(P->FacePoint.Y, 300.f);
    EXPECT_FLOAT_EQ(P->FaceTimer, 0.f);
    EXPECT_EQ(P->Pawn->DesiredRotation.Yaw, 16384);
}

TEST_F(PlayerLifecycleTest, TheSpineTwistUsesTheGenderHalfOfTheTable)
{
    // A gender byte other than 0 counts as female.
    for (BYTE Gender : {BYTE(0), BYTE(1), BYTE(7)})
    {
        FZkPlayer* P = MakePlayer();
        P->Look.Gender = Gender;
        P->bActionTwist = 1;
        P->SpineTwistColumn = 3;
        // Moving without a path follower that would stop it.
        P->PathMove.SetPawn(nullptr);
        P->Pawn->bZkMoving = 1;
        P->Tick(0.05f);
        USkeletalMeshInstance* I = Instance(P);
        ASSERT_EQ(I->BoneDirections.Num(), 1) << Gender;
        // The table holds 11 rows for gender 0, followed by those for the other. Column 3 is
        // therefore row 3 for gender 0, and row 14 for both 1 and 7.
        const FRotator Row = GCastingSpineRotations[(Gender ? 11 : 0) + 3];
        EXPECT_EQ(I->BoneDirections(0).Turn.Yaw, P->Pawn->Rotation.Yaw + Row.Yaw) << Gender;
        EXPECT_EQ(I->BoneDirections(0).Turn.Roll, P->Pawn->Rotation.Roll + Row.Roll) << Gender;
        // Held a moment after the action, then let go.
        P->bActionTwist = 0;
        // The turn is still there 0.15 seconds after the action ended and must be gone after 0.35.
        P->Tick(0.15f);
        EXPECT_EQ(I->BoneDirections.Num(), 1);
        P->Tick(0.1f);
        P->Tick(0.1f);
        EXPECT_EQ(I->BoneDirections.Num(), 0);
        EXPECT_FALSE(P->bSpineTwist);
    }
}

TEST_F(PlayerLifecycleTest, APassengerWhoseDriverIsGoneFollowsNothing)
{
    if (!Mgr->m_FZkRoleMgr)
        Mgr->m_FZkRoleMgr = new FZkRoleMgr();
    FZkPlayer* Driver = MakePlayer();
    Driver->RoleID = 11;
    FZkPlayer* Passenger = MakePlayer();
    Passenger->RoleID = 12;
    Passenger->bCoMounting = 1;
    Passenger->PassengerAnimMode = 2;
    // The passenger knows the driver by role ID, not by pointer, and looks it up in the role
    // manager's hash. That is why the hash is filled by hand here.
    Passenger->Passengers[0] = 11;
    Mgr->m_FZkRoleMgr->PlayerHash.Set(11, Driver);
    Driver->Pawn->PlayAnim(FName(TEXT("Die01")), 1.f, 0.f, 0);
    Passenger->Tick(0.01f);
    EXPECT_EQ(Playing(Passenger), FString(TEXT("Die01")));

    // The driver leaves first: its ID finds nobody, and nothing is read.
    Mgr->m_FZkRoleMgr->PlayerHash.Remove(11);
    // The driver object still exists and was last given "Die01". The passenger gets another
    // animation, so copying the driver's in spite of the missing hash entry would show.
    Passenger->Pawn->PlayAnim(FName(TEXT("Hit")), 1.f, 0.f, 0);
    Passenger->Tick(0.01f);
    EXPECT_EQ(Playing(Passenger), FString(TEXT("Hit")));
    Passenger->bCoMounting = 0;
    Mgr->m_FZkRoleMgr->PlayerHash.Empty();
}

TEST_F(PlayerLifecycleTest, TheEndOfChannelZeroWithoutAnActionChangesNothing)
{
    FZkPlayer* P = MakePlayer();
    // The flag makes PlayEmotion queue its entry. It is cleared again before the notify, so the
    // end of channel 0 finds no action to finish and must leave the entry waiting.
    P->bPlayingAnim = 1; // a longer action plays: the emotion waits
    P->PlayEmotion(1);
    ASSERT_EQ(P->FightQueue.Num(), 1);
    P->bPlayingAnim = 0;
    P->AnimEndNotify(0);
    EXPECT_EQ(P->FightQueue.Num(), 1);
}

TEST_F(PlayerLifecycleTest, RebornStandsUpFromDeath)
{
    FZkPlayer* P = MakePlayer();
    // Death is set up by hand in two members, the flag and the role state, and Reborn has to reset
    // both.
    P->bDead = 1;
    P->RoleState = FZkPlayer::STATE_Dead;
    P->Reborn();
    EXPECT_FALSE(P->IsDead());
    EXPECT_EQ(P->RoleState, 0);
    EXPECT_EQ(Playing(P), FString(TEXT("Die_Revive")));
    EXPECT_EQ(P->GetStandAnim(), FZkPlayer::IdleNames[0]);
}

TEST_F(PlayerLifecycleTest, DestructionTakesTheEmittersAndTheQueueAlong)
{
    RoleTest::RegisterEffect(TEXT("L481b"));
    FZkPlayer* P = MakePlayer();
    P->PerformSetKungfuStatus(2);
    // Without this check the last one would prove nothing, as it also passes if the emitters never
    // appeared.
    ASSERT_EQ(EmittersNamed(TEXT("L481b")).size(), 2u);
    P->bPlayingAnim = 1;
    P->PlayEmotion(3);
    P->PutOnEquipment(PlayerLooks::ITEM_SWORD, APT_Weapon, true);
    // The list is emptied before the delete, otherwise TearDown would delete the same player a
    // second time. An emotion is queued and a weapon is on, so the destructor meets both.
    Players.clear();
    delete P;
    EXPECT_TRUE(EmittersNamed(TEXT("L481b")).empty());
}

TEST_F(PlayerLifecycleTest, WeaponKindsByItemKind)
{
    struct FCase
    {
        WORD ItemKind;
        EquipedWeaponType Kind;
    } Cases[] = {{10, EWT_Blade}, {33, EWT_Blade}, {11, EWT_Sword}, {34, EWT_Sword},  {12, EWT_Fist},
                 {13, EWT_Gun},   {36, EWT_Gun},   {14, EWT_Leg},   {37, EWT_Leg},    {15, EWT_Orb},
                 {38, EWT_Orb},   {91, EWT_Es},    {96, EWT_Es},    {92, EWT_Dagger}, {97, EWT_Dagger},
                 {16, EWT_Stick}, {93, EWT_Stick}};
    for (const FCase& C : Cases)
    {
        _ZK_ItemDataType Item{};
        Item.ItemType = C.ItemKind;
        EXPECT_EQ(FZkPlayer::GetEWT(&Item), C.Kind) << C.ItemKind;
    }
    // Having no item is a valid input and gives the unarmed kind.
    EXPECT_EQ(FZkPlayer::GetEWT(nullptr), EWT_Unarmed);
}
} // namespace
