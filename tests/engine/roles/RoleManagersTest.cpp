// The role managers as the game manager uses them: players and NPCs found
// by ID, hidden and shown (in a matinee by its flags), removed with their
// pawns; fireworks at a role's feet; totems and devices cleared.
#include "../WorldFixture.h"
#include "EffectClasses.h"

#include "game/hooks/GameNativeClasses.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"

namespace RoleManagersTestLocal
{
// A game manager with the level of the fixture, published as GZkGameMgr.
class RoleManagersTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Game = new FZkGameMgr();
        GZkGameMgr = Game;
    }
    void TearDown() override
    {
        // The manager goes before the level, as its roles still hold pointers to pawns there.
        delete Game;
        GZkGameMgr = nullptr;
        WorldFixture::TearDown();
    }
    // Builds the player by hand, without a look record or map data. The pawn is a plain APawn that
    // does not name its role, so a test that needs the way from pawn to player has to spawn its
    // own. The manager takes the player over, and tests do not delete it.
    FZkPlayer* AddPlayer(DWORD ID, FVector Location = FVector(0, 0, 0))
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        Player->Pawn = Spawn<APawn>(Location);
        Game->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    // Without a pawn the NPC stands for one that is known but not built: Pawn and HintActor are
    // unset, and the managers have to cope with that.
    FZkNpc* AddNpc(DWORD ID, bool bWithPawn = true)
    {
        FZkNpc* Npc = new FZkNpc();
        Npc->RoleID = Npc->NpcID = ID;
        if (bWithPawn)
        {
            Npc->Pawn = Spawn<APawn>();
            // The flag over the head and the hint are actors of their own, so hiding the pawn does
            // not hide them; the manager has to reach each one.
            Npc->Pawn->AllyFlagActor = Spawn<AActor>();
            Npc->HintActor = Spawn<AZkAvatarMesh>();
        }
        Game->m_FZkNpcMgr->AddNpc(Npc);
        return Npc;
    }
    FZkGameMgr* Game = nullptr;
};

TEST_F(RoleManagersTest, PlayersHideAndShowByTheSettingsAndTheMatinee)
{
    FZkPlayer* Me = AddPlayer(1);
    FZkPlayer* Other = AddPlayer(2);
    Game->SetMyPlayer(Me);
    FZkRoleMgr& Roles = *Game->m_FZkRoleMgr;
    EXPECT_EQ(Roles.GetPlayerbyID(2), Other);
    EXPECT_EQ(Roles.GetPlayerbyID(3), nullptr);

    Roles.HideAllPlayer();
    EXPECT_TRUE(Me->Pawn->bHidden && Other->Pawn->bHidden);
    Game->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    // Mode 1 brings back the own player alone, mode 2 the others too. HideAllPlayer ran before, so
    // a pawn that is visible now was shown by this call.
    Game->ShowPlayerMode = 1;
    Roles.ShowAllPlayer();
    EXPECT_FALSE(Me->Pawn->bHidden);
    EXPECT_TRUE(Other->Pawn->bHidden) << "the setting hides the other players";
    Game->ShowPlayerMode = 2;
    Roles.ShowAllPlayer();
    EXPECT_FALSE(Other->Pawn->bHidden) << "mode 2 shows every player";

    // In a matinee the own player is hidden and the others follow its flag.
    Game->SetInMatinee(true, false, false, false);
    // In a matinee the third flag decides about the others, not the method called: with false
    // HideAllPlayer leaves them visible, and with true ShowAllPlayer below hides them. The own
    // player is hidden both times.
    Roles.HideAllPlayer();
    EXPECT_TRUE(Me->Pawn->bHidden);
    EXPECT_FALSE(Other->Pawn->bHidden);
    Game->SetInMatinee(true, false, true, false);
    Roles.ShowAllPlayer();
    EXPECT_TRUE(Me->Pawn->bHidden && Other->Pawn->bHidden);
}

TEST_F(RoleManagersTest, RemovingPlayersTakesTheirPawnsAndForgetsTheOwnPlayer)
{
    FZkPlayer* Me = AddPlayer(1);
    FZkPlayer* Other = AddPlayer(2);
    // The pawns are noted now, because the players that hold them are deleted below.
    APawn* MyPawn = Me->Pawn;
    APawn* OtherPawn = Other->Pawn;
    Game->SetMyPlayer(Me);
    Game->SetMyPawn(MyPawn);
    // The passenger is kept as a role ID, here that of the player about to be removed. Left in
    // place it would name a role that no longer exists, so RemoveOtherPlayer has to clear it.
    Me->Passengers[0] = 2;
    Me->CoMountCount = 1;

    Game->m_FZkRoleMgr->RemoveOtherPlayer();
    EXPECT_EQ(Game->m_FZkRoleMgr->PlayerHash.Num(), 1);
    EXPECT_FALSE(InLevel(OtherPawn));
    EXPECT_EQ(Me->GetFirstPassenger(), 0u) << "the own player keeps no passenger";

    Game->m_FZkRoleMgr->RemoveAllPlayer();
    EXPECT_EQ(Game->m_FZkRoleMgr->PlayerHash.Num(), 0);
    EXPECT_FALSE(InLevel(MyPawn));
    EXPECT_EQ(Game->GetMyPlayer(), nullptr);
    EXPECT_EQ(Game->GetMyPawn(), nullptr);
}

TEST_F(RoleManagersTest, ARebornPlayerGetsTheReviveEffectOnItsSpine)
{
    FZkPlayer* Player = AddPlayer(7);
    USkeletalMesh* Body = ConstructObject<USkeletalMesh>();
    // One bone, 40 above the mesh's origin, is all the effect needs, as it looks its place up by
    // name. The offset tells a start at the spine from one at the pawn's centre.
    Body->RefBones.AddItem(FMeshBone{FName(TEXT("Bip01 Spine1")), FVector(0, 0, 40)});
    Player->Pawn->SetMesh(Body);
    Player->bDead = true;
    Player->RoleState = FZkPlayer::STATE_Dead;
    // Only role 7 exists, so this call has to leave it dead.
    Game->m_FZkRoleMgr->PlayerReborn(8);
    EXPECT_TRUE(Player->bDead) << "an unknown ID does nothing";
    Game->LightEffectMode = 1;
    Game->m_FZkRoleMgr->PlayerReborn(7);
    EXPECT_FALSE(Player->bDead);
    EXPECT_EQ(Player->RoleState, 0);
    // The glow starts at the spine and goes along with the pawn.
    ASSERT_EQ(Player->Pawn->Attached.Num(), 1);
    AActor* Glow = Player->Pawn->Attached(0);
    EXPECT_TRUE(Glow->IsA(AL318b::StaticClass()));
    // The base makes the glow follow the pawn. Its position alone would be right at first and
    // wrong after the first step.
    EXPECT_EQ(Glow->Base, Player->Pawn);
    EXPECT_TRUE(Glow->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    // Only the start height is compared, with the bone's place in the world.
    EXPECT_NEAR(Glow->Location.Z, Player->Pawn->GetBoneCoords(FName(TEXT("Bip01 Spine1"))).Origin.Z, 1e-3);
}

TEST_F(RoleManagersTest, NpcsHideWithWhatTheyHold)
{
    FZkNpc* Shown = AddNpc(10);
    // Takes part in each call below, so hiding, showing and removing must pass over an NPC without
    // a pawn.
    FZkNpc* Unmade = AddNpc(11, false);
    FZkNpcMgr& Npcs = *Game->m_FZkNpcMgr;
    EXPECT_EQ(Npcs.GetNpcbyID(11), Unmade);
    Npcs.HideAllNpc();
    EXPECT_TRUE(Shown->Pawn->bHidden && Shown->Pawn->AllyFlagActor->bHidden && Shown->HintActor->bHidden);
    Npcs.ShowAllNpc();
    EXPECT_FALSE(Shown->Pawn->bHidden || Shown->Pawn->AllyFlagActor->bHidden || Shown->HintActor->bHidden);

    Shown->bAutoSelected = 1;
    Npcs.ResetAutoSelected();
    EXPECT_EQ(Shown->bAutoSelected, 0);

    // Noted before the NPC that holds it is removed.
    APawn* Pawn = Shown->Pawn;
    Npcs.RemoveAllNpc();
    EXPECT_EQ(Npcs.NpcMap.Num(), 0);
    EXPECT_FALSE(InLevel(Pawn));
}

TEST_F(RoleManagersTest, FireworksStartAtTheRolesFeet)
{
    FZkPlayer* Player = AddPlayer(5, FVector(100, 200, 300));
    Player->Pawn->SetCollisionSize(20, 44);
    // Has the same ID as the player, so only the kind given to AddFirework tells which of the two
    // is meant.
    FZkNpc* Npc = AddNpc(5);
    Npc->Pawn->SetLocation(FVector(-50, 0, 80));
    FZkChaseMgr& Chase = *Game->m_FZkChaseMgr;

    Chase.AddFirework(1, 5, 31);
    ASSERT_EQ(Chase.Fireworks.Num(), 1);
    // Kind 1 looks among the players. The collision height is measured from the centre to the
    // feet, so they are at 300 - 44 = 256.
    EXPECT_EQ(Chase.Fireworks(0)->Location, FVector(100, 200, 256));

    // Any other kind looks among the NPCs.
    Chase.AddFirework(2, 5, 32);
    ASSERT_EQ(Chase.Fireworks.Num(), 2);
    // The NPC keeps its default collision size, so the feet are worked out from the pawn itself.
    EXPECT_EQ(Chase.Fireworks(1)->Location, Npc->Pawn->Location - FVector(0, 0, Npc->Pawn->CollisionHeight));

    // Unknown roles and roles without a pawn add nothing.
    Chase.AddFirework(1, 6, 33);
    // This NPC is found but has no pawn, so there are no feet to start from. The call before fails
    // earlier, as no player has the ID 6.
    AddNpc(12, false);
    Chase.AddFirework(0, 12, 34);
    EXPECT_EQ(Chase.Fireworks.Num(), 2);

    Chase.Reset();
    EXPECT_EQ(Chase.Fireworks.Num(), 0);
}

TEST_F(RoleManagersTest, TotemsOfAGoneMasterWaitForItAndAllTotemsAreCleared)
{
    FZkPlayer* Master = AddPlayer(3);
    FTotemMgr& Totems = *Game->m_FTotemMgr;
    auto MakeTotem = [&](FZkPlayer* Owner)
    {
        FTotem* Totem = new FTotem();
        Totem->Master = Owner;
        // A totem without an owner gets the ID 99, which no player here has.
        Totem->MasterID = Owner ? Owner->RoleID : 99;
        Totem->Pawn = Spawn<ATotem>();
        Totems.AddTotem(Totem);
        return Totem;
    };
    // A player pawn names its role.
    auto* MasterPawn = Spawn<AZkBasePawn>();
    MasterPawn->OwnerRole = Master;
    // Replaces the plain pawn from AddPlayer, since CheckPurgedMaster is given only a pawn and has
    // to find the master through it.
    Master->Pawn = MasterPawn;
    FTotem* Mine = MakeTotem(Master);
    Master->bHasTotem = 1;
    FTotem* Free = MakeTotem(nullptr);
    // The pawns are noted here because ClearTotems deletes the totems that hold them.
    APawn* MinePawn = Mine->Pawn;
    APawn* FreePawn = Free->Pawn;
    // Free is now in both lists. ClearTotems has to empty the two and still delete each totem
    // once.
    Totems.Orphans.AddItem(Free);

    Totems.CheckPurgedMaster(Master->Pawn);
    EXPECT_EQ(Totems.Totems.Num(), 2) << "the totem stays, unbound";
    // The pointer has to go, as the master is about to vanish. The totem joins the orphans, where
    // it waits for its master to come back.
    EXPECT_EQ(Mine->Master, nullptr);
    EXPECT_TRUE(Totems.Orphans.ContainsItem(Mine));
    EXPECT_TRUE(InLevel(MinePawn));

    Totems.ClearTotems();
    EXPECT_EQ(Totems.Totems.Num(), 0);
    EXPECT_EQ(Totems.Orphans.Num(), 0);
    EXPECT_FALSE(InLevel(MinePawn));
    EXPECT_FALSE(InLevel(FreePawn));
}

TEST_F(RoleManagersTest, DevicesAreRemovedWithTheirPawns)
{
    FZkDeviceMgr& Devices = *Game->m_FZkDeviceMgr;
    TArray<APawn*> Pawns;
    for (DWORD ID = 1; ID <= 3; ID++)
    {
        FZkDevice* Device = new FZkDevice(ID, 0);
        Device->Pawn = Spawn<AZkDevicePawn>();
        // Kept apart from the devices, which are gone when the pawns are checked.
        Pawns.AddItem(Device->Pawn);
        Devices.AddDevice(Device);
    }
    // The first constructor argument is the ID the device is found by.
    EXPECT_EQ(Devices.GetDevicebyID(2)->NpcID, 2u);
    Devices.RemoveAllDevice();
    EXPECT_EQ(Devices.Devices.Num(), 0);
    for (APawn* Pawn : Pawns)
        EXPECT_FALSE(InLevel(Pawn));
}

TEST_F(RoleManagersTest, DismountTakesTheMountsEffectsAndTheRiderMesh)
{
    FZkPlayer* Rider = AddPlayer(4);
    EXPECT_FALSE(Rider->Dismount()) << "not mounted";
    // Riding as a known mount item leaves it (that item's looks are the
    // mount tests').
    Rider->bMounting = 1;
    Rider->MountID = 51;
    // The role rides already, so the new item is refused and the ID stays 51. The state was set by
    // hand, without going through Mount.
    Rider->Mount(52);
    EXPECT_EQ(Rider->GetMountID(), 51) << "a mounted role stays on its mount";

    // The effect and the rider mesh are put in place by hand too, so that Dismount has something
    // to destroy. It must also clear the pointer to the mesh, not just delete the actor.
    AEmitter* Effect = Spawn<AEmitter>();
    Rider->MountEffectEmitters.AddItem(Effect);
    AZkAvatarMesh* Body = Spawn<AZkAvatarMesh>();
    Rider->RiderMesh = Body;
    EXPECT_TRUE(Rider->Dismount());
    EXPECT_FALSE(Rider->IsMounting());
    EXPECT_EQ(Rider->GetMountID(), 0);
    EXPECT_FALSE(InLevel(Effect));
    EXPECT_FALSE(InLevel(Body));
    EXPECT_EQ(Rider->RiderMesh, nullptr);
}
} // namespace RoleManagersTestLocal
