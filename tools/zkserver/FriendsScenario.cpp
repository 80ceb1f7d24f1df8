// Friends and enemies ("friends"): at world entry the role's friend list
// (two friends, offline) and its enemy list (the walker of the "players"
// group). After the map loads one friend comes online, then the enemy
// invites the role to be friends; once the role says yes, the server tells
// the friendship made and sends the new list of three.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>
#include <vector>

namespace FriendsScenarioLocal
{
enum : BYTE
{
    COMU_Friends = 3,
    COMU_Enemies = 4,
    FRIEND_Invited = 2,
    FRIEND_Added = 4,
    FRIEND_List = 8,
    FRIEND_Online = 9,
    ENEMY_List = 3,
    STATE_Online = 1,
    STATUS_Offline = 0,
    STATUS_Online = 1,
    ANSWER_Yes = 1,
};

struct FSampleFriend
{
    DWORD RoleID;
    const char* Name;
};
const FSampleFriend Friends[] = {{2201, "趙靈兒"}, {2202, "阿奴"}};
constexpr DWORD ComingOnline = 2201;
// The walker of the "players" group: an enemy who turns friend.
const FSampleFriend Enemy = {2001, "柳青風"};
constexpr WORD OnlineLine = 1; // the status value of an online friend: its line

// Seconds after the map-load report, and after the answer.
constexpr double OnlineAfter = 12.0;
constexpr double InviteAfter = 14.0;
constexpr double AddedAfter = 0.5;
constexpr double NewListAfter = 1.0;

FPayload& Named(FPayload& P, const std::string& Text)
{
    return P.U8(static_cast<BYTE>(Text.size())).Bytes(Text.data(), static_cast<int>(Text.size()));
}

// A friend-list entry: ID, relation code 0, name, status and its value.
void AppendFriend(FPayload& P, const FSampleFriend& F, BYTE Status)
{
    Named(P.U32(F.RoleID).U8(0), F.Name).U8(Status).U16(Status == STATUS_Online ? OnlineLine : 0);
}

void SendFriendList(FZkServer& Server, int Client, bool bWithEnemy)
{
    FPayload P;
    P.U8(FRIEND_List).U8(static_cast<BYTE>(std::size(Friends) + (bWithEnemy ? 1 : 0)));
    for (const FSampleFriend& F : Friends)
        AppendFriend(P, F, F.RoleID == ComingOnline && bWithEnemy ? STATUS_Online : STATUS_Offline);
    if (bWithEnemy)
        AppendFriend(P, Enemy, STATUS_Online);
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Friends, P.Get());
    ScenarioLog(Server,
                "friend list: " + std::to_string(std::size(Friends) + (bWithEnemy ? 1 : 0)) + " friends");
}

void SendEnemyList(FZkServer& Server, int Client)
{
    FPayload P;
    Named(P.U8(ENEMY_List).U8(1).U32(Enemy.RoleID), Enemy.Name).U8(STATUS_Online).U16(OnlineLine);
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Enemies, P.Get());
    ScenarioLog(Server, "enemy list: player " + std::to_string(Enemy.RoleID));
}

void EnterWorld(FZkServer& Server, int Client, const FServerRole&)
{
    SendFriendList(Server, Client, false);
    SendEnemyList(Server, Client);
}

void FriendOnline(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Friends,
                FPayload().U8(FRIEND_Online).U32(ComingOnline).U8(STATE_Online).U16(OnlineLine).Get());
    ScenarioLog(Server, "friend " + std::to_string(ComingOnline) + " comes online");
}

void EnemyInvites(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Friends, FPayload().U8(FRIEND_Invited).U32(Enemy.RoleID).Get());
    ScenarioLog(Server, "friend invitation from player " + std::to_string(Enemy.RoleID));
}

void FriendAdded(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role)
        return;
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Friends,
                FPayload().U8(FRIEND_Added).U32(Enemy.RoleID).U32(Role->RoleID).Get());
    ScenarioLog(Server, "player " + std::to_string(Enemy.RoleID) + " becomes a friend");
}

// The list with the new friend in it.
void SendNewFriendList(FZkServer& Server, int Client)
{
    SendFriendList(Server, Client, true);
}

void InviteReply(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Answer = Values.empty() ? 0 : Values[0].Number;
    ScenarioLog(Server, "friend invitation answered " + std::string(Answer == ANSWER_Yes ? "yes" : "no"));
    if (Answer != ANSWER_Yes)
        return;
    ScheduleSteps(Server, Client, {{AddedAfter, &FriendAdded}, {NewListAfter, &SendNewFriendList}});
}

void AddedAcknowledged(FZkServer& Server, int, const std::vector<FSendValue>&)
{
    ScenarioLog(Server, "the new friend is acknowledged");
}
} // namespace FriendsScenarioLocal

void ZkInstallFriendsScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&FriendsScenarioLocal::EnterWorld);
    ScheduleAfterMapLoad(Server, {
                                     {FriendsScenarioLocal::OnlineAfter, &FriendsScenarioLocal::FriendOnline},
                                     {FriendsScenarioLocal::InviteAfter, &FriendsScenarioLocal::EnemyInvites},
                                 });
    Server.OnRequest(ESendSlot::FriendInviteReply, &FriendsScenarioLocal::InviteReply);
    Server.OnRequest(ESendSlot::FriendAdded, &FriendsScenarioLocal::AddedAcknowledged);
}
