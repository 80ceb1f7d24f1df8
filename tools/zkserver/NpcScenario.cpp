// NPCs in the first scene: once the client reports the map loaded, the
// sample villager (near the own role, so that its bubble shows) and the
// monster come into sight together; the villager walks off and stops, the
// server tells where the villager appeared, and the monster leaves.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleGroundItem.h"
#include "mkinstall/SampleNpcs.h"
#include "mkinstall/SampleScenes.h"
#include "net/NetCodes.h"

#include <string>

namespace NpcScenarioLocal
{
using ZkSampleNpcs::MonsterLayout;
using ZkSampleNpcs::VillagerLayout;

// The walk and stop messages name the villager by this ID and the leave message names the monster
// by the next one, so each must stay equal to the ID sent in the entry record.
constexpr DWORD VillagerID = 3001;
constexpr DWORD MonsterID = 3002;
// At this speed the 300 units from VillagerSpot to VillagerGoal take about 1.14 seconds, so the
// stop, sent one second after the walk, comes before the goal is reached.
constexpr BYTE WalkClass = 10; // 264 units a second
constexpr BYTE Friendly = 1, Hostile = 3;

// Seconds after the map-load report.
constexpr double EnterAfter = 1.0;
constexpr double WalkAfter = 2.5;
constexpr double StopAfter = 3.5;
constexpr double NoticeAfter = 4.5;
constexpr double LeaveAfter = 6.5;
// The herb's steps interleave with those of the NPCs: the drop falls between walk and stop, the
// vanishing between notice and leave.
constexpr double DropAfter = 3.0;
constexpr double VanishAfter = 6.0;
// Names the object on the ground, not the item in it: the vanish message carries this number
// alone.
constexpr WORD HerbGroundID = 501;
constexpr BYTE ItemMiscGround = 2;
// The first payload byte; it tells the two ground messages apart, as both go out under the same
// sub ID.
constexpr BYTE GroundAppear = 1, GroundVanish = 2;

struct FSpot
{
    WORD X, Y;
};

// A grid point this far from the own role's start in the first scene.
FSpot Near(int DX, int DY)
{
    // front() needs at least one sample scene.
    const ZkSampleScenes::FSampleScene& Scene = ZkSampleScenes::Scenes().front();
    const ZkMapPack::FMapSceneSpec Ground = ZkSampleScenes::FieldGround();
    // Subtracting the ground's start makes the point relative to the ground. The sum must stay
    // within 0 to 65535, or the cast wraps: with a difference of 1000 the monster's -300 gives
    // 700, with 200 it would give 65436.
    return {static_cast<WORD>(Scene.StartX - Ground.StartX + DX),
            static_cast<WORD>(Scene.StartY - Ground.StartY + DY)};
}

FSpot VillagerSpot()
{
    return Near(200, 100);
}
FSpot VillagerGoal()
{
    return Near(500, 100);
}
FSpot VillagerStop()
{
    // On the line from spot to goal, 220 of its 300 units along.
    return Near(420, 100);
}
FSpot MonsterSpot()
{
    return Near(-300, 250);
}

// An NPC record as it travels: the 19-byte head, standing, no statuses.
void AppendNpc(FPayload& P, DWORD ID, WORD Layout, FSpot Spot, BYTE AttackMode)
{
    // The fields add up to the 19 bytes of the head, with the attack mode at offset 14; a changed
    // width would shift whatever follows, the next record included.
    P.U32(ID).U16(Layout).U8(0).U16(Spot.X).U16(Spot.Y).U8(0).U16(0).U8(AttackMode).U8(0).U16(0).U8(0);
    // The count of statuses, which brings a record to 20 bytes.
    P.U8(0);
}

void NpcsEnter(FZkServer& Server, int Client)
{
    FPayload P;
    // The number of records; it must match the AppendNpc calls below.
    P.U16(2);
    AppendNpc(P, VillagerID, VillagerLayout, VillagerSpot(), Friendly);
    AppendNpc(P, MonsterID, MonsterLayout, MonsterSpot(), Hostile);
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcsEnter), P.Get());
    ScenarioLog(Server, "npcs " + std::to_string(VillagerID) + " (villager) and " +
                            std::to_string(MonsterID) + " (monster) enter");
}

void VillagerWalks(FZkServer& Server, int Client)
{
    // Both ends are computed anew from the scene, so the walk starts exactly where the entry
    // record put the villager.
    const FSpot From = VillagerSpot(), To = VillagerGoal();
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::Move),
                FPayload().U32(VillagerID).U8(WalkClass).U16(From.X).U16(From.Y).U16(To.X).U16(To.Y).Get());
    ScenarioLog(Server, "npc " + std::to_string(VillagerID) + " walks to " + std::to_string(To.X) + "," +
                            std::to_string(To.Y));
}

void VillagerStops(FZkServer& Server, int Client)
{
    const FSpot At = VillagerStop();
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::Stop),
                FPayload().U32(VillagerID).U16(At.X).U16(At.Y).Get());
    ScenarioLog(Server, "npc " + std::to_string(VillagerID) + " stops at " + std::to_string(At.X) + "," +
                            std::to_string(At.Y));
}

void AppearanceNotice(FZkServer& Server, int Client)
{
    // Unlike the other NPC messages, this one carries the layout and the scene, not the NPC's ID;
    // the ID appears only in the log.
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::Appearance),
                FPayload().U16(VillagerLayout).U8(0).U16(ZkSampleScenes::FieldScene).Get());
    ScenarioLog(Server, "npc " + std::to_string(VillagerID) + " appearance notice");
}

void MonsterLeaves(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcsLeave),
                FPayload().U16(1).U32(MonsterID).Get());
    ScenarioLog(Server, "npc " + std::to_string(MonsterID) + " leaves");
}

// The herb drops lying near the own role, and later vanishes.
void HerbDrops(FZkServer& Server, int Client)
{
    const FSpot At = Near(60, 40);
    FPayload P;
    // The operation, then a count of one for the single 14-byte record that follows.
    P.U8(GroundAppear).U16(1);
    P.U16(HerbGroundID).U16(At.X).U16(At.Y).U8(0).U16(ZkSampleGroundItem::Herb).U8(1).U16(0).U16(0);
    Server.Send(Client, ZKMSG_ItemMisc, ItemMiscGround, P.Get());
    ScenarioLog(Server, "item " + std::to_string(ZkSampleGroundItem::Herb) + " drops as ground object " +
                            std::to_string(HerbGroundID));
}

void HerbVanishes(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_ItemMisc, ItemMiscGround,
                FPayload().U8(GroundVanish).U16(1).U16(HerbGroundID).Get());
    ScenarioLog(Server, "ground object " + std::to_string(HerbGroundID) + " vanishes");
}
} // namespace NpcScenarioLocal

void ZkInstallNpcScenario(FZkServer& Server)
{
    // Steps are grouped by subject, not by time; each carries its own delay.
    ScheduleAfterMapLoad(Server, {
                                     {NpcScenarioLocal::EnterAfter, &NpcScenarioLocal::NpcsEnter},
                                     {NpcScenarioLocal::WalkAfter, &NpcScenarioLocal::VillagerWalks},
                                     {NpcScenarioLocal::StopAfter, &NpcScenarioLocal::VillagerStops},
                                     {NpcScenarioLocal::NoticeAfter, &NpcScenarioLocal::AppearanceNotice},
                                     {NpcScenarioLocal::LeaveAfter, &NpcScenarioLocal::MonsterLeaves},
                                     {NpcScenarioLocal::DropAfter, &NpcScenarioLocal::HerbDrops},
                                     {NpcScenarioLocal::VanishAfter, &NpcScenarioLocal::HerbVanishes},
                                 });
}
