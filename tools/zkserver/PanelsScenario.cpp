// The panels road ("panels"): a while after the map loads a player of the
// walker's side says a world line longer than the chat window is wide.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace PanelsScenarioLocal
{
constexpr DWORD Speaker = 2001; // the walker of the "players" group
constexpr double LineAfter = 2.0;
const std::string SpeakerName = "李逍遙";
const std::string LongLine =
    "各位大俠請留意：今晚戌時洛陽城東門外有比武大會，報名請到城中找武林盟主，名額有限，先到先得！";

FPayload& Named(FPayload& P, const std::string& Text)
{
    return P.U8(static_cast<BYTE>(Text.size())).Bytes(Text.data(), static_cast<int>(Text.size()));
}

void LongWorldLine(FZkServer& Server, int Client)
{
    FPayload P;
    P.U8(0).U32(Speaker);
    Named(P, SpeakerName);
    // No item links, the text, no extension arrays.
    P.U8(0);
    Named(P, LongLine).U8(0);
    Server.Send(Client, ZKMSG_CHAT_CARD, 2, P.Get());
    ScenarioLog(Server, "long world line of player " + std::to_string(Speaker));
}
} // namespace PanelsScenarioLocal

void ZkInstallPanelsScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{PanelsScenarioLocal::LineAfter, &PanelsScenarioLocal::LongWorldLine}});
}
