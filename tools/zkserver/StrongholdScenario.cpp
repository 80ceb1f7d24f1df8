// The stronghold contest after arrival: the role's alliance (of the "guild"
// group) captures the first stronghold of scene 4, which every player is
// told on the HUD and in the chat window.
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
    KING_ALLY_Captured = 2,
};
constexpr WORD StrongholdScene = 4;
constexpr BYTE WindStronghold = 1; // "風之旗"

// Seconds after the map-load report.
constexpr double CapturedAfter = 45.0;

void Captured(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_KingAlly, KING_ALLY_Captured,
                FPayload().U16(StrongholdScene).U16(ZkSampleGuild::AllyID).U8(WindStronghold).U32(0).Get());
    ScenarioLog(Server, "stronghold " + std::to_string(WindStronghold) + " of scene " +
                            std::to_string(StrongholdScene) + " captured by alliance " +
                            std::to_string(ZkSampleGuild::AllyID));
}
} // namespace

void ZkInstallStrongholdScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{CapturedAfter, &Captured}});
}
