// The role's guild and alliance ("guild"): at world entry the alliance list,
// the guild list in two batches (the second after the first is
// acknowledged), the role's own guild and alliance records and its online
// record with its guild. Once the society page is open (the page asks for
// the applicants), a member joins, another guild levels up, a member
// stores money in the alliance warehouse and a member calls for help; the
// request to go to him is answered with the scene's refusal.
#include "PayloadBuilder.h"
#include "RoleRecords.h"
#include "SampleGuild.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleScenes.h"
#include "net/NetCodes.h"

#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace GuildScenarioLocal
{
using namespace ZkSampleGuild;

enum : BYTE
{
    GUILD_List = 1,
    GUILD_OwnRecord = 17,
    GUILD_OwnChange = 18,
    GUILD_BriefChange = 19,
    GUILD_MemberSOS = 24,
    GUILD_RescueResult = 25,
    ALLY_List = 51,
    ALLY_OwnRecord = 66,
    ALLY_OwnChange = 67,
    LOGIN_OnlinePlayer = 9,
    CHANGE_MemberJoins = 10,
    BRIEF_LevelUp = 3,
    ALLY_CHANGE_Money = 12,
    RESCUE_SceneRefuses = 6,
};

struct FSampleGuild
{
    WORD ID;
    const char* Name;
    WORD AllyID;
};
// The list of all guilds in its two batches.
const std::vector<FSampleGuild> FirstBatch = {
    {GuildID, "青龍堂", AllyID}, {15, "白虎堂", AllyID}, {21, "朱雀門", 0}};
const std::vector<FSampleGuild> SecondBatch = {{27, "玄武幫", 5}, {33, "麒麟閣", 0}};
constexpr WORD LevellingGuild = 15;
constexpr BYTE NewLevel = 3;

struct FSampleAlly
{
    WORD ID;
    BYTE Force;
    const char* Name;
};
const std::vector<FSampleAlly> Allies = {{AllyID, 1, "天下盟"}, {5, 2, "江湖盟"}};

struct FMember
{
    BYTE Slot;
    DWORD RoleID;
    const char* Name;
    BYTE Rank;
};
// The own role fills slot 1 as the leader.
const FMember Members[] = {{2, 2101, "唐雪見", 2}, {3, 2102, "林月如", 0}};
const FMember Joiner = {4, 2103, "龍葵", 0};
constexpr DWORD Depositor = 2102;
constexpr DWORD StoredMoney = 50000;
constexpr DWORD Caller = 2101;
constexpr WORD CallX = 52;
constexpr WORD CallY = 20;

// Seconds after the society page opened.
constexpr double JoinAfter = 1.0;
constexpr double LevelAfter = 2.0;
constexpr double MoneyAfter = 3.0;
constexpr double CallAfter = 4.0;

FPayload& Named(FPayload& P, const std::string& Text)
{
    return P.U8(static_cast<BYTE>(Text.size())).Bytes(Text.data(), static_cast<int>(Text.size()));
}

void SendGuilds(FZkServer& Server, int Client, const std::vector<FSampleGuild>& Guilds, int Batch)
{
    FPayload P;
    P.U16(static_cast<WORD>(Guilds.size()));
    for (const FSampleGuild& G : Guilds)
        Named(P.U16(G.ID), G.Name).U16(G.AllyID).U16(0).U8(0).U8(0).U8(0);
    Server.Send(Client, ZKMSG_GuildAlly, GUILD_List, P.Get());
    ScenarioLog(Server, "guild list batch " + std::to_string(Batch) +
                            " of 2: " + std::to_string(Guilds.size()) + " guilds");
}

void SendAllies(FZkServer& Server, int Client)
{
    FPayload P;
    P.U16(static_cast<WORD>(Allies.size()));
    for (const FSampleAlly& A : Allies)
        Named(P.U16(A.ID).U8(A.Force), A.Name).U32(0).U16(0).U8(0);
    Server.Send(Client, ZKMSG_GuildAlly, ALLY_List, P.Get());
    ScenarioLog(Server, "alliance list: " + std::to_string(Allies.size()) + " alliances");
}

// The whole guild record as the client parses it: fixed parts up to the
// member list, the members' names and values, the last rescue time.
void SendGuildRecord(FZkServer& Server, int Client, const FServerRole& Role)
{
    const std::string Bulletin = "今晚戌時於洛陽城郊集合";
    FPayload P;
    P.Bytes(Bulletin.data(), static_cast<int>(Bulletin.size())).PadTo(680);
    P.U16(GuildID).U16(AllyID).U8(0).U8(2);
    Named(P, "青龍堂").PadTo(701);
    P.U32(Role.RoleID);
    P.U8(LeaderRank).U32(Role.RoleID);
    for (const FMember& M : Members)
        P.U8(M.Rank).U32(M.RoleID);
    P.PadTo(1324).U32(100000).U32(0).U32(500).U32(0);
    P.U8(static_cast<BYTE>(1 + std::size(Members)));
    Named(P.U8(1), Role.Name).U8(0).U32(0).U16(0).U8(0);
    for (const FMember& M : Members)
        Named(P.U8(M.Slot), M.Name).U8(0).U32(0).U16(0).U8(0);
    P.U16(2026).U8(1).U8(1).U8(0).U8(0); // last answered a call long ago
    Server.Send(Client, ZKMSG_GuildAlly, GUILD_OwnRecord, P.Get());
    ScenarioLog(Server, "guild record of role " + std::to_string(Role.RoleID) + ": leader of guild " +
                            std::to_string(GuildID) + " with 3 members");
}

// One member in the alliance record's full form.
void AllyMember(FPayload& P, BYTE Slot, DWORD RoleID, const std::string& Name, BYTE Rank)
{
    Named(P.U16(GuildID).U8(Slot), Name).U8(0).U32(RoleID).U8(Rank).U32(0);
    Named(P, "").U16(0).U16(0).U16(0).U8(0).U16(0);
}

constexpr int WarehouseAt = 1430;
constexpr WORD WarehouseItem = 41001;
constexpr DWORD WarehouseCount = 3;

void SendAllyRecord(FZkServer& Server, int Client, const FServerRole& Role)
{
    FPayload P;
    P.PadTo(1240).U16(AllyID).U8(1);
    Named(P, "天下盟").PadTo(1258);
    P.U32(Role.RoleID).U16(GuildID);
    P.U8(1).U16(GuildID).U8(0).U16(LevellingGuild);
    // The warehouse's 120 slots of 20 bytes: the first holds the medicine.
    P.PadTo(WarehouseAt).U16(WarehouseItem).U8(0).U8(0).PadTo(WarehouseAt + 15).U32(WarehouseCount);
    P.PadTo(3830).U16(static_cast<WORD>(1 + std::size(Members)));
    AllyMember(P, 1, Role.RoleID, Role.Name, LeaderRank);
    for (const FMember& M : Members)
        AllyMember(P, M.Slot, M.RoleID, M.Name, M.Rank);
    Server.Send(Client, ZKMSG_GuildAlly, ALLY_OwnRecord, P.Get());
    ScenarioLog(Server, "alliance record of role " + std::to_string(Role.RoleID) + ": alliance " +
                            std::to_string(AllyID));
}

// The role's own online record, so that its plate names its guild.
void SendOwnOnline(FZkServer& Server, int Client, const FServerRole& Role)
{
    FPayload P;
    Named(P.U32(Role.RoleID), Role.Name);
    Named(P, "").U16(GuildID).U8(LeaderRank).U8(LeaderRank).U8(1).U32(0).U8(0);
    Server.Send(Client, ZKMSG_Login, LOGIN_OnlinePlayer, P.Get());
}

// The alliance's experience bonus, claimed by the client each interval.
constexpr WORD AllyExpSeconds = 120;

void EnterWorld(FZkServer& Server, int Client, const FServerRole& Role)
{
    Server.Send(Client, ZKMSG_Login, LOGIN_AllyExpBonus, FPayload().U8(1).U16(AllyExpSeconds).Get());
    ScenarioLog(Server, "the alliance experience bonus is on, claimed every " +
                            std::to_string(AllyExpSeconds) + " seconds");
    SendAllies(Server, Client);
    SendGuilds(Server, Client, FirstBatch, 1);
    SendGuildRecord(Server, Client, Role);
    SendAllyRecord(Server, Client, Role);
    SendOwnOnline(Server, Client, Role);
}

// Acknowledgements counted by connection: the first brings the second batch.
std::map<int, int>& GuildAcks()
{
    static std::map<int, int> Acks;
    return Acks;
}

void GuildListAck(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    const int Count = ++GuildAcks()[Client];
    ScenarioLog(Server, "guild list acknowledged (" + std::to_string(Count) + ")");
    if (Count == 1)
        SendGuilds(Server, Client, SecondBatch, 2);
}

void AllyListAck(FZkServer& Server, int, const std::vector<FSendValue>&)
{
    ScenarioLog(Server, "alliance list acknowledged");
}

void MemberJoins(FZkServer& Server, int Client)
{
    FPayload P;
    Named(P.U8(CHANGE_MemberJoins).U32(Joiner.RoleID).U8(Joiner.Slot), Joiner.Name);
    Server.Send(Client, ZKMSG_GuildAlly, GUILD_OwnChange, P.Get());
    ScenarioLog(Server, "member " + std::to_string(Joiner.RoleID) + " joins the guild");
}

void GuildLevelsUp(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_GuildAlly, GUILD_BriefChange,
                FPayload().U16(LevellingGuild).U8(BRIEF_LevelUp).U8(NewLevel).Get());
    ScenarioLog(Server,
                "guild " + std::to_string(LevellingGuild) + " levels up to " + std::to_string(NewLevel));
}

void MoneyStored(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_GuildAlly, ALLY_OwnChange,
                FPayload().U8(ALLY_CHANGE_Money).U32(StoredMoney).U32(Depositor).U32(StoredMoney).Get());
    ScenarioLog(Server, "member " + std::to_string(Depositor) + " stores " + std::to_string(StoredMoney) +
                            " in the alliance warehouse");
}

void MemberCalls(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_GuildAlly, GUILD_MemberSOS,
                FPayload().U32(Caller).U16(CallX).U16(CallY).U16(ZkSampleScenes::BridgeScene).Get());
    ScenarioLog(Server, "member " + std::to_string(Caller) + " calls the guild for help");
}

void SocietyPageOpen(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    ScenarioLog(Server, "the society page asks for the applicants");
    ScheduleSteps(Server, Client,
                  {
                      {JoinAfter, &MemberJoins},
                      {LevelAfter, &GuildLevelsUp},
                      {MoneyAfter, &MoneyStored},
                      {CallAfter, &MemberCalls},
                  });
}

// The member's scene takes no teleports.
void GoToConvener(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "request to go to convener " + std::to_string(Values.empty() ? 0 : Values[0].Number));
    Server.Send(Client, ZKMSG_GuildAlly, GUILD_RescueResult,
                FPayload().U8(RESCUE_SceneRefuses).U16(2026).U8(12).U8(27).U8(12).U8(0).Get());
}
} // namespace GuildScenarioLocal

void ZkInstallGuildScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&GuildScenarioLocal::EnterWorld);
    Server.OnRequest(ESendSlot::GuildListAck, &GuildScenarioLocal::GuildListAck);
    Server.OnRequest(ESendSlot::AllyListAck, &GuildScenarioLocal::AllyListAck);
    Server.OnRequest(ESendSlot::GuildApplicantChanged, &GuildScenarioLocal::SocietyPageOpen);
    Server.OnRequest(ESendSlot::GoToGuildConvener, &GuildScenarioLocal::GoToConvener);
}
