// The arena after arrival ("arena"): the server tells the player that the
// sign-up went through and logs the client's acknowledgement of it.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace
{
constexpr BYTE ArenaSignUpSub = 1;
// "報名成功，等待配對", signed up and waiting to be matched.
constexpr BYTE SignedUp = 0;
constexpr BYTE Waiting = 1;

// Seconds after the map-load report.
constexpr double SignUpAfter = 104.0;

void SignUpResult(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_Arena, ArenaSignUpSub, FPayload().U8(SignedUp).U8(Waiting).Get());
    ScenarioLog(Server, "arena sign-up result: signed up, waiting for a match");
}
} // namespace

void ZkInstallArenaScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{SignUpAfter, &SignUpResult}});
    Server.OnRequest(ESendSlot::ArenaSignUpAck,
                     [](FZkServer& S, int Client, const std::vector<FSendValue>&) {
                         ScenarioLog(S, "arena sign-up acknowledged by connection " + std::to_string(Client));
                     });
}
