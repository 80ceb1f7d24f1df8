// A guild's brief page after arrival ("brief"): the server shows the page of
// the role's own guild (of the "guild" group) with its introduction, the
// way it answers a player who asks to read a guild before applying.
#include "PayloadBuilder.h"
#include "SampleGuild.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace
{
enum : BYTE
{
    GUILD_BriefPage = 31,
};
// Seconds after the map-load report.
constexpr double BriefAfter = 40.0;

const std::string Introduction = "歡迎各路英雄加入青龍堂";
const std::string BriefName = "青龍堂";

FPayload& Named(FPayload& P, const std::string& Text)
{
    return P.U8(static_cast<BYTE>(Text.size())).Bytes(Text.data(), static_cast<int>(Text.size()));
}

void BriefPage(FZkServer& Server, int Client)
{
    FPayload P;
    P.U16(ZkSampleGuild::GuildID).U8(1).U8(0);
    Named(P, Introduction);
    Named(P, BriefName).U16(3).U32(12000).U8(0).U8(1);
    Server.Send(Client, ZKMSG_GuildAlly, GUILD_BriefPage, P.Get());
    ScenarioLog(Server, "guild brief page of guild " + std::to_string(ZkSampleGuild::GuildID));
}
} // namespace

void ZkInstallBriefScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{BriefAfter, &BriefPage}});
}
