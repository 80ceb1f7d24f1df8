// The alliance's flag and its warehouse after arrival ("allyflag"): a member
// of the role's alliance comes into sight, the alliance's flag gets a new
// version, and the client's request for it is answered with the picture;
// then a member's donation is told to the alliance and a money store into
// the warehouse is answered.
#include "PayloadBuilder.h"
#include "SampleAllyFlag.h"
#include "SampleGuild.h"
#include "SceneSpots.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleItems.h"
#include "net/NetCodes.h"

#include <zlib.h>

#include <string>

namespace
{
enum : BYTE
{
    LOGIN_OnlinePlayer = 9,
    AREA_RoleLeaves = 2,
    AREA_RolesEnter = 3,
    ALLY_BriefChange = 68,
    BRIEF_FlagVersion = 3,
    AWH_StoreMoney = 70,
    ALLY_Flag = 78,
    ALLY_DonateNotice = 81,
};

// A member of the alliance's other guild ("白虎堂" of the guild list).
constexpr DWORD MemberID = 2301;
constexpr WORD MemberGuild = 15;
const char* const MemberName = "白虎使";
constexpr DWORD StoredMoney = 50000;

// Seconds after the map-load report.
constexpr double MemberEntersAfter = 34.0;
constexpr double NewVersionAfter = 34.5;
constexpr double DonationAfter = 36.5;
constexpr double StoreMoneyAfter = 37.5;
constexpr double MemberLeavesAfter = 40.0;

void MemberEnters(FZkServer& Server, int Client)
{
    const std::string Name = MemberName;
    FPayload Online;
    Online.U32(MemberID).U8(static_cast<BYTE>(Name.size())).Bytes(Name.data(), static_cast<int>(Name.size()));
    Online.U8(0).U16(MemberGuild).U8(0).U8(0).U8(1).U32(0).U8(0);
    Server.Send(Client, ZKMSG_Login, LOGIN_OnlinePlayer, Online.Get());
    // One role on foot, beside the own role, in no garment.
    const FSpot At = NearStart(0, 320);
    FPayload P;
    P.U16(1).U32(MemberID).U16(At.X).U16(At.Y).U8(0).U8(0).Zeros(6);
    P.Zeros(16 * 2).Zeros(2 + 2 + 1 + 1 + 1);
    P.U8(0).U8(0).U8(0).U16(0).Zeros(80 - 60).U8(0);
    Server.Send(Client, ZKMSG_AreaInfo, AREA_RolesEnter, P.Get());
    ScenarioLog(Server, "alliance member " + std::to_string(MemberID) + " of guild " +
                            std::to_string(MemberGuild) + " enters");
}

void NewFlagVersion(FZkServer& Server, int Client)
{
    Server.Send(
        Client, ZKMSG_GuildAlly, ALLY_BriefChange,
        FPayload().U16(ZkSampleGuild::AllyID).U8(BRIEF_FlagVersion).U32(ZkSampleAllyFlag::Version).Get());
    ScenarioLog(Server, "alliance " + std::to_string(ZkSampleGuild::AllyID) + " flag version " +
                            std::to_string(ZkSampleAllyFlag::Version));
}

std::string Deflate(const std::string& Raw)
{
    uLongf Size = compressBound(static_cast<uLong>(Raw.size()));
    std::string Out(Size, '\0');
    if (compress(reinterpret_cast<Bytef*>(&Out[0]), &Size, reinterpret_cast<const Bytef*>(Raw.data()),
                 static_cast<uLong>(Raw.size())) != Z_OK)
        return {};
    Out.resize(Size);
    return Out;
}

// The client asks for a flag picture: the sample alliance's is sent.
void AnswerFlagRequest(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD AllyID = Values.empty() ? 0 : Values[0].Number;
    ScenarioLog(Server, "alliance flag request for alliance " + std::to_string(AllyID));
    if (AllyID != ZkSampleGuild::AllyID)
        return;
    const std::string Stream = Deflate(ZkSampleAllyFlag::Image());
    FPayload P;
    P.U8(0).U16(ZkSampleGuild::AllyID).U32(ZkSampleAllyFlag::Version);
    P.U16(static_cast<WORD>(Stream.size())).Bytes(Stream.data(), static_cast<int>(Stream.size()));
    Server.Send(Client, ZKMSG_GuildAlly, ALLY_Flag, P.Get());
    ScenarioLog(Server, "alliance flag of alliance " + std::to_string(AllyID) +
                            " sent: " + std::to_string(Stream.size()) + " bytes of stream");
}

void Donation(FZkServer& Server, int Client)
{
    FPayload P;
    P.U32(MemberID).U8(2);
    P.U16(ZkSampleItems::Medicine).U8(5);
    P.U16(ZkSampleItems::Sword).U8(1);
    P.U32(0);
    Server.Send(Client, ZKMSG_GuildAlly, ALLY_DonateNotice, P.Get());
    ScenarioLog(Server, "alliance member " + std::to_string(MemberID) + " donates 2 kinds of items");
}

void StoreMoney(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_GuildAlly, AWH_StoreMoney, FPayload().U8(0).U32(StoredMoney).Get());
    ScenarioLog(Server, "alliance warehouse: " + std::to_string(StoredMoney) + " stored");
}

void MemberLeaves(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_AreaInfo, AREA_RoleLeaves, FPayload().U32(MemberID).Get());
    ScenarioLog(Server, "alliance member " + std::to_string(MemberID) + " leaves");
}
} // namespace

void ZkInstallAllyFlagScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {
                                     {MemberEntersAfter, &MemberEnters},
                                     {NewVersionAfter, &NewFlagVersion},
                                     {DonationAfter, &Donation},
                                     {StoreMoneyAfter, &StoreMoney},
                                     {MemberLeavesAfter, &MemberLeaves},
                                 });
    Server.OnRequest(ESendSlot::AskAllyFlagData, &AnswerFlagRequest);
}
