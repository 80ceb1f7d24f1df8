// The alliance challenge after arrival: the role's alliance (of the "guild"
// group) takes the first challenge flag, which every member is told.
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
    ALLY_CHALLENGE_FlagTaken = 167,
};
constexpr BYTE WindFlag = 1; // "風之旗"

// Seconds after the map-load report.
constexpr double FlagTakenAfter = 56.0;

void FlagTaken(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_GuildAlly, ALLY_CHALLENGE_FlagTaken,
                FPayload().U16(ZkSampleGuild::AllyID).U8(WindFlag).U32(0).Get());
    ScenarioLog(Server, "alliance challenge flag " + std::to_string(WindFlag) + " taken by alliance " +
                            std::to_string(ZkSampleGuild::AllyID));
}
} // namespace

void ZkInstallAllyChallengeScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{FlagTakenAfter, &FlagTaken}});
}
