// Other players in the first scene: once the client reports the map loaded,
// the server lists them as online (so that they have names), then the two
// come into sight together, one in the sample garment with the
// sword drawn and one riding the sample mount (which the client builds at
// once); the first walks off and stops on the way, then the rider leaves.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "SceneSpots.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleItems.h"

#include <string>

namespace
{
enum : BYTE
{
    LOGIN_OnlinePlayer = 9,
    LOGIN_OnlinePlayerList = 11,
    AREA_RoleLeaves = 2,
    AREA_RolesEnter = 3,
    MOVE_Path = 1,
    MOVE_Stop = 3,
    WALK_Speed = 17, // the speed index of a role on foot
    EQUIP_Weapon = 0,
    EQUIP_UpperGarment = 4, // the look's entry for the upper garment
    EQUIP_ENTRIES = 16,
    GENDER_Male = 0,
    GENDER_Female = 1,
};

constexpr DWORD WalkerID = 2001;
constexpr DWORD RiderID = 2002;

// Seconds after the map-load report.
constexpr double EnterAfter = 0.5;
constexpr double WalkAfter = 2.0;
constexpr double StopAfter = 3.5;
constexpr double LeaveAfter = 5.0;

// Where the walker starts, walks to, and stops on the way.
FSpot WalkFrom()
{
    return NearStart(160, 160);
}
FSpot WalkTo()
{
    return NearStart(1360, 160);
}
FSpot StopAt()
{
    return NearStart(760, 160);
}
FSpot RiderSpot()
{
    return NearStart(-160, 160);
}

// A role's look record as the area message carries it (80 bytes, then the
// status count), standing on the terrain with its weapon drawn.
void AppendLook(FPayload& P, DWORD RoleID, FSpot Spot, BYTE Gender, const WORD (&Equip)[EQUIP_ENTRIES],
                WORD MountItem)
{
    P.U32(RoleID).U16(Spot.X).U16(Spot.Y).U8(0);
    P.U8(Gender).Zeros(6);
    for (WORD ID : Equip)
        P.U16(ID);
    P.Zeros(2 + 2 + 1 + 1 + 1); // enchant values, aura, unused
    P.U8(0).U8(1).U8(0);        // state, weapon drawn, robot
    P.U16(MountItem);
    P.Zeros(80 - 60);
    P.U8(0); // no statuses
}

// An online record of login subs 9 and 11: names, no guild, school 1.
void AppendOnline(FPayload& P, DWORD RoleID, const std::string& Name, const std::string& Nick)
{
    P.U32(RoleID).U8(static_cast<BYTE>(Name.size())).Bytes(Name.data(), static_cast<int>(Name.size()));
    P.U8(static_cast<BYTE>(Nick.size())).Bytes(Nick.data(), static_cast<int>(Nick.size()));
    P.U16(0).U8(0).U8(0).U8(1).U32(0).U8(0);
}

// The walker comes in the online list, the rider as one online player.
void PlayersOnline(FZkServer& Server, int Client)
{
    FPayload List;
    List.U16(1);
    AppendOnline(List, WalkerID, "柳青風", "");
    Server.Send(Client, ZKMSG_Login, LOGIN_OnlinePlayerList, List.Get());
    FPayload One;
    AppendOnline(One, RiderID, "花若雪", "");
    Server.Send(Client, ZKMSG_Login, LOGIN_OnlinePlayer, One.Get());
    ScenarioLog(Server,
                "players " + std::to_string(WalkerID) + " and " + std::to_string(RiderID) + " are online");
}

void PlayersEnter(FZkServer& Server, int Client)
{
    PlayersOnline(Server, Client);
    FPayload P;
    P.U16(2);
    WORD Dressed[EQUIP_ENTRIES] = {};
    Dressed[EQUIP_Weapon] = ZkSampleItems::Sword;
    Dressed[EQUIP_UpperGarment] = ZkSampleItems::Garment;
    AppendLook(P, WalkerID, WalkFrom(), GENDER_Male, Dressed, 0);
    const WORD Plain[EQUIP_ENTRIES] = {};
    AppendLook(P, RiderID, RiderSpot(), GENDER_Female, Plain, ZkSampleItems::Mount);
    Server.Send(Client, ZKMSG_AreaInfo, AREA_RolesEnter, P.Get());
    ScenarioLog(Server, "players " + std::to_string(WalkerID) + " (garment, sword drawn) and " +
                            std::to_string(RiderID) + " (riding) enter");
}

void WalkerWalks(FZkServer& Server, int Client)
{
    const FSpot To = WalkTo();
    FPayload P;
    P.U32(WalkerID).U8(WALK_Speed).Zeros(2 + 2 + 4).U8(1);
    P.U16(To.X).U16(To.Y).Zeros(4);
    Server.Send(Client, ZKMSG_Move, MOVE_Path, P.Get());
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " walks to " + std::to_string(To.X) + "," +
                            std::to_string(To.Y));
}

void WalkerStops(FZkServer& Server, int Client)
{
    const FSpot At = StopAt();
    Server.Send(Client, ZKMSG_Move, MOVE_Stop, FPayload().U32(WalkerID).U16(At.X).U16(At.Y).U8(0).Get());
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " stops at " + std::to_string(At.X) + "," +
                            std::to_string(At.Y));
}

void RiderLeaves(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_AreaInfo, AREA_RoleLeaves, FPayload().U32(RiderID).Get());
    ScenarioLog(Server, "player " + std::to_string(RiderID) + " leaves");
}
} // namespace

void ZkInstallPlayersScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {
                                     {EnterAfter, &PlayersEnter},
                                     {WalkAfter, &WalkerWalks},
                                     {StopAfter, &WalkerStops},
                                     {LeaveAfter, &RiderLeaves},
                                 });
}
