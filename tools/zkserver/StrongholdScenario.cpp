// The stronghold contest after arrival: the role's alliance (of the "guild"
// group) captures the first stronghold of scene 4, which every player is
// told on the HUD and in the chat window; then the stronghold's new holder.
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
    KING_ALLY_OneHolder = 3,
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
    // The holder: scene, two spare bytes, stronghold and alliance.
    Server.Send(Client, ZKMSG_KingAlly, KING_ALLY_OneHolder,
                FPayload().U16(StrongholdScene).U16(0).U8(WindStronghold).U16(ZkSampleGuild::AllyID).Get());
    ScenarioLog(Server, "stronghold " + std::to_string(WindStronghold) + " of scene " +
                            std::to_string(StrongholdScene) + " now held by alliance " +
                            std::to_string(ZkSampleGuild::AllyID));
}
} // namespace

void ZkInstallStrongholdScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{CapturedAfter, &Captured}});
}
