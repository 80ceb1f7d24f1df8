// "trace": in the team of the "team" group, the player teleports to the
// walker with a teleport card; the server logs the request with the card's
// bag slot (the player's side plays 60 to 66 seconds after the map load).
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include <string>

namespace
{
void TeleportToMember(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "teleport to team member " + std::to_string(ValueAt(Values, 0)) + " with item " +
                            std::to_string(ValueAt(Values, 2)) + " of bag slot " +
                            std::to_string(ValueAt(Values, 1)));
}
} // namespace

void ZkInstallTraceScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::TeleportToTeamMember, &TeleportToMember);
}
