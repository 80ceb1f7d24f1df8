// Riding: the pawn becomes the mount and the body rides on the rider mesh,
// sizes of the mount, the body's return, and passengers on the driver's
// bones, also when their driver is gone, with the own passenger's camera.
#include "../MountFixture.h"

#include "Client.h"
#include "Controller.h"
#include "Emitter.h"

#include <cmath>

namespace MountsTestLocal
{
using namespace MountTest;

// Adds nothing to MountFixture; it gives these tests a suite name of their own.
class MountsTest : public MountFixture
{
};

TEST_F(MountsTest, AnItemThatIsNoMountOnlyKeepsItsID)
{
    FZkPlayer* Rider = NewPlayer(7);
    // The casts give both elements the same type, without which the braced list could not be
    // deduced. One ID is a named item and the other a bare number, and neither may start a ride.
    for (WORD ID : {WORD(NOT_A_MOUNT), WORD(12345)})
    {
        Rider->Mount(ID);
        EXPECT_EQ(Rider->GetMountID(), ID);
        EXPECT_FALSE(Rider->IsMounting());
        EXPECT_EQ(Rider->RiderMesh, nullptr);
        EXPECT_EQ(Rider->Pawn->Mesh, Body);
    }
}

TEST_F(MountsTest, MountingPutsTheBodyOnTheRiderMeshAndDismountingTakesItBack)
{
    FZkPlayer* Rider = NewPlayer(7);
    // Spawned so that the test can see it hidden while riding and shown again afterwards.
    Rider->BackArmor = Spawn<AZkAvatarMesh>();
    APawn* Pawn = Rider->Pawn;
    Rider->Mount(HORSE);
    ASSERT_TRUE(Rider->IsMounting());
    AZkAvatarMesh* Seat = Rider->RiderMesh;
    ASSERT_TRUE(Seat);
    EXPECT_EQ(Pawn->Mesh, Horse);
    ASSERT_EQ(Pawn->Skins.Num(), 2);
    EXPECT_EQ(Pawn->Skins(0), ColouredSkin) << "the seventh character is the colour";
    EXPECT_EQ(Pawn->Skins(1), ShortSkin) << "too short to take it";
    EXPECT_EQ(Seat->Mesh, Body);
    EXPECT_EQ(Seat->Base, Pawn);
    EXPECT_EQ(Seat->AttachmentBone, FName(TEXT("mountpoint")));
    // The garment changes places with the body: it is on the rider mesh while riding and off the
    // pawn, which would otherwise draw it on the horse.
    EXPECT_EQ(Seat->AvatarMeshes(SAT_UpperGarment).Mesh, Part);
    EXPECT_EQ(Pawn->AvatarMeshes(SAT_UpperGarment).Mesh, nullptr);
    EXPECT_EQ(Playing(Seat, 0), FName(TEXT("fr001")));
    EXPECT_EQ(Playing(Pawn, 0), FName(TEXT("idle01")));
    // 30 and 50 are the mount's size. The body's own is 25 and 40, so the checks after Dismount
    // can tell a restored size from one left over.
    EXPECT_EQ(Pawn->CollisionRadius, 30.f);
    EXPECT_EQ(Pawn->CollisionHeight, 50.f);
    EXPECT_EQ(Pawn->MountOffset.Z, 50.f);
    EXPECT_TRUE(Rider->BackArmor->bHidden);
    ASSERT_EQ(Rider->MountEffectEmitters.Num(), 1);
    AEmitter* Glow = Rider->MountEffectEmitters(0);
    EXPECT_EQ(Glow->AttachmentBone, FName(TEXT("mountpoint")));
    EXPECT_EQ(Glow->RelativeLocation, FVector(1, 2, 3));
    EXPECT_EQ(Glow->RelativeRotation, FRotator(100, 300, 200));

    // A second mount while riding changes nothing: the same rider mesh stays, and no second one is
    // spawned.
    Rider->Mount(BIG_HORSE);
    EXPECT_EQ(Rider->RiderMesh, Seat) << "mounted already";

    EXPECT_TRUE(Rider->Dismount());
    EXPECT_FALSE(Rider->IsMounting());
    EXPECT_EQ(Rider->GetMountID(), 0);
    EXPECT_EQ(Rider->RiderMesh, nullptr);
    EXPECT_FALSE(InLevel(Seat));
    EXPECT_FALSE(InLevel(Glow));
    // Dismounting has to undo each change to the pawn: mesh, skins, garment, collision size and
    // offset. Skins left behind would put the horse's textures on the body.
    EXPECT_EQ(Pawn->Mesh, Body);
    EXPECT_EQ(Pawn->Skins.Num(), 0);
    EXPECT_EQ(Pawn->AvatarMeshes(SAT_UpperGarment).Mesh, Part);
    EXPECT_EQ(Pawn->CollisionRadius, 25.f);
    EXPECT_EQ(Pawn->CollisionHeight, 40.f);
    EXPECT_EQ(Pawn->MountOffset, FVector(0, 0, 0));
    EXPECT_FALSE(Rider->BackArmor->bHidden);
    EXPECT_FALSE(Rider->Dismount()) << "not mounted";
}

TEST_F(MountsTest, TheMountsSizeGrowsThePawnOnTopOfTheRolesSize)
{
    struct Case
    {
        WORD Mount;
        FLOAT Scale; // of the mount
    };
    // A size of 0 % is taken as 100 %: the size is divided by later.
    const Case Cases[] = {{BIG_HORSE, 1.5f}, {HORSE, 1.f}, {ZERO_HORSE, 1.f}};
    for (const Case& C : Cases)
    {
        FZkPlayer* Rider = NewPlayer(7);
        Rider->Mount(C.Mount);
        EXPECT_EQ(Rider->MountScale, C.Scale) << C.Mount;
        EXPECT_EQ(Rider->Pawn->DrawScale3D, FVector(C.Scale, C.Scale, C.Scale)) << C.Mount;
        // For BIG_HORSE this is 30 * 1.5 = 45, and the height below is 50 * 1.5 = 75.
        EXPECT_FLOAT_EQ(Rider->Pawn->CollisionRadius, 30.f * C.Scale) << C.Mount;
        EXPECT_FLOAT_EQ(Rider->Pawn->CollisionHeight, 50.f * C.Scale) << C.Mount;
        // The role's own size multiplies the mount's: BIG_HORSE ends at 2 * 1.5 = 3. The size
        // changes over time, and the tick of ten seconds lets it reach its end.
        Rider->SetDesiredScaleFactor(2.f);
        Rider->Tick(10.f);
        EXPECT_FLOAT_EQ(Rider->Pawn->DrawScale3D.X, 2.f * C.Scale) << C.Mount;
        // A division by a zero size would show up here as an infinite or undefined height.
        EXPECT_TRUE(std::isfinite(Rider->Pawn->Location.Z)) << C.Mount;
        Rider->Dismount();
        // The mount's factor is taken out again and the role's 2 stays.
        EXPECT_EQ(Rider->Pawn->DrawScale3D, FVector(2, 2, 2)) << C.Mount;
    }
}

TEST_F(MountsTest, AWomanGetsOffAtHerOwnHeight)
{
    for (BYTE Gender : {1, 2})
    {
        FZkPlayer* Rider = NewPlayer(7);
        // Set before the ride, since getting off works out the height from the gender and not from
        // what the pawn had before.
        Rider->Look.Gender = Gender;
        Rider->Mount(HORSE);
        Rider->Dismount();
        // The usual height of 40 less 3. The pivot is shifted by the same 3, so the two together
        // make up the 40 again.
        EXPECT_EQ(Rider->Pawn->CollisionHeight, 37.f) << int(Gender);
        EXPECT_EQ(Rider->Pawn->PrePivot.Z, 3.f) << int(Gender);
    }
}

TEST_F(MountsTest, FivePassengersTakeTheDriversBonesAndASixthIsRefused)
{
    FZkPlayer* Driver = NewPlayer(1);
    Driver->Mount(HORSE);
    // The driver has grown before the riders get on, so they have to take over its size on joining
    // and not through a later change.
    Driver->SetDesiredScaleFactor(1.2f);
    Driver->Tick(10.f);
    std::vector<FZkPlayer*> Riders;
    // The IDs 10 to 15 make six riders for five places.
    for (DWORD ID = 10; ID < 16; ID++)
    {
        Riders.push_back(NewPlayer(ID));
        Driver->CoMount(Riders.back());
    }
    EXPECT_EQ(Driver->GetCoMountCount(), 5);
    for (INT i = 0; i < 5; i++)
    {
        FZkPlayer* Rider = Riders[i];
        EXPECT_TRUE(Rider->IsCoMounting());
        EXPECT_EQ(Rider->Pawn->Base, Driver->Pawn);
        // Point 1 is the driver's own seat, so riders 0 to 4 take points 2 to 6.
        EXPECT_EQ(Rider->Pawn->AttachmentBone, FZkBaseRole::GetMountPointNam(BYTE(i + 2)));
        // The pawn is carried by its base; physics of its own would move it off the seat.
        EXPECT_EQ(Rider->Pawn->Physics, PHYS_None);
        EXPECT_EQ(Playing(Rider->Pawn, 0), FName(TEXT("sit02")));
        EXPECT_EQ(Rider->DesiredScaleFactor, 1.2f) << "a passenger takes the driver's size";
        EXPECT_EQ(Rider->MountScale, 1.f) << "its own is kept";
        // In a passenger the first slot holds the driver's ID, while in a driver the slots hold
        // the passengers'.
        EXPECT_EQ(Rider->Passengers[0], 1u);
        EXPECT_EQ(Rider->Passengers[1], 0u) << "no address of the driver";
        EXPECT_EQ(Rider->GetCoMountID(), HORSE);
    }
    EXPECT_FALSE(Riders[5]->IsCoMounting());
    EXPECT_EQ(Riders[5]->Pawn->Base, nullptr);

    // One who rides elsewhere is refused; one who is no passenger is not let off.
    FZkPlayer* Other = NewPlayer(2);
    Other->Mount(HORSE);
    // Frees one of the five places. What it did to the rider is checked further down, after the
    // refused calls.
    Driver->DisCoMount(Riders[0]);
    Other->CoMount(Riders[1]);
    EXPECT_EQ(Other->GetCoMountCount(), 0);
    // Other is not this rider's driver, so the call must leave the rider seated with Driver.
    Other->DisCoMount(Riders[1]);
    EXPECT_TRUE(Riders[1]->IsCoMounting());
    EXPECT_EQ(Riders[1]->Pawn->Base, Driver->Pawn);

    FZkPlayer* Off = Riders[0];
    EXPECT_FALSE(Off->IsCoMounting());
    EXPECT_EQ(Driver->GetCoMountCount(), 4);
    EXPECT_FALSE(Driver->IsCoMountOn(10));
    EXPECT_EQ(Off->Pawn->Base, nullptr);
    // Walking has to be switched on again, or the pawn would stay where it was let off.
    EXPECT_EQ(Off->Pawn->Physics, PHYS_Walking);
    EXPECT_EQ(Off->DesiredScaleFactor, 1.f) << "its own size again";
    EXPECT_EQ(Off->Passengers[0], 0u);
    EXPECT_EQ(Off->GetCoMountID(), 0);
}

// A passenger knows its driver by ID and looks it up when needed. Once the driver is gone the
// lookup finds nobody, so the mount ID reads 0 and ticking must get by without a driver.
TEST_F(MountsTest, APassengerWhoseDriverIsGoneFollowsNothing)
{
    FZkPlayer* Driver = NewPlayer(1);
    FZkPlayer* Rider = NewPlayer(10);
    Driver->Mount(HORSE);
    Driver->CoMount(Rider);
    ASSERT_TRUE(Rider->IsCoMounting());
    Rider->PassengerAnimMode = 2;
    Rider->Tick(0.1f);
    // The driver leaves the manager's map before it is deleted (as a map
    // travel takes the players out one by one), so that its letting off
    // finds nobody.
    Mgr->m_FZkRoleMgr->PlayerHash.Remove(1);
    delete Driver;
    EXPECT_EQ(Rider->GetCoMountID(), 0);
    Rider->Tick(0.1f);
    Rider->Tick(0.1f);
    // The ID is kept although nobody answers to it; the ticks do not clear it.
    EXPECT_EQ(Rider->Passengers[0], 1u);
}

// The first point has the plain name, and other numbers are appended to it. That includes 0, which
// names a point of its own and does not fall back to the first.
TEST_F(MountsTest, MountPointsAreNumberedFromTheSecond)
{
    EXPECT_EQ(FZkBaseRole::GetMountPointNam(1), FName(TEXT("mountpoint")));
    EXPECT_EQ(FZkBaseRole::GetMountPointNam(3), FName(TEXT("mountpoint3")));
    EXPECT_EQ(FZkBaseRole::GetMountPointNam(0), FName(TEXT("mountpoint0")));
}

TEST_F(MountsTest, AGrowingDriverKeepsTheOwnPassengersCameraAtTheSeat)
{
    Engine->Client = ConstructObject<UClient>();
    UViewport* Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Engine->Client);
    Engine->Client->Viewports.AddItem(Viewport);
    APlayerController* Controller = Spawn<APlayerController>();
    // The own camera is reached through the client's viewport and the controller that is its
    // actor, so the whole chain has to be set up.
    Viewport->Actor = Controller;
    FZkPlayer* Driver = NewPlayer(1);
    Driver->Mount(HORSE);
    FZkPlayer* Own = NewPlayer(10);
    FZkPlayer* Other = NewPlayer(11);
    // Other gets on first, so the own player has the second place and a search that stops at the
    // first passenger would miss it.
    Driver->CoMount(Other);
    Mgr->SetMyPlayer(Own);
    Driver->CoMount(Own);
    ASSERT_EQ(Driver->GetCoMountCount(), 2);

    // A marker value: if it is still there after a tick, the camera was not touched.
    Controller->CameraHeightOffset = 12345.f;
    Driver->SetDesiredScaleFactor(2.f);
    Driver->Tick(10.f);
    ASSERT_EQ(Driver->Pawn->DrawScale3D.X, 2.f);
    // Read after the growth, so it is the seat's new height. The camera offset is the distance
    // from there up to the driver's centre.
    const FLOAT Seat = Driver->Pawn->GetBoneCoords(FName(TEXT("mountpoint"))).Origin.Z;
    EXPECT_FLOAT_EQ(Controller->CameraHeightOffset, Driver->Pawn->Location.Z - Seat);
    EXPECT_EQ(Own->DesiredScaleFactor, 2.f);
    EXPECT_EQ(Other->DesiredScaleFactor, 2.f);

    // Another player's passengers leave the own camera alone.
    Mgr->SetMyPlayer(NewPlayer(12));
    Controller->CameraHeightOffset = 12345.f;
    // The driver changes size again with the same two passengers, but neither is the own player
    // now, so the marker must survive.
    Driver->SetDesiredScaleFactor(1.f);
    Driver->Tick(10.f);
    EXPECT_EQ(Controller->CameraHeightOffset, 12345.f);
    Mgr->SetMyPlayer(nullptr);
    // The client was set by this test and not by the fixture, so it is taken away here.
    Engine->Client = nullptr;
}
} // namespace MountsTestLocal
