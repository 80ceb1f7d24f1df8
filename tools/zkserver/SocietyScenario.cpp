// The society pages' road ("society"): the trace teleports the pages ask
// for (to a friend or an enemy, to a destination block, to a role by name)
// are logged with their targets; the local server moves no one.
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include <string>

namespace
{
void LogTrace(FZkServer& Server, ESendSlot Slot, const std::string& What)
{
    Server.OnRequest(Slot,
                     [What](FZkServer& S, int, const std::vector<FSendValue>& V) {
                         ScenarioLog(S, What + " " + std::to_string(ValueAt(V, 0)) + " " +
                                            std::to_string(ValueAt(V, 1)));
                     });
}
} // namespace

void ZkInstallSocietyScenario(FZkServer& Server)
{
    LogTrace(Server, ESendSlot::TraceTeleport, "trace teleport kind, target");
    LogTrace(Server, ESendSlot::TraceTeleportBlock, "trace teleport to a destination block of kind");
    LogTrace(Server, ESendSlot::TeleportToRole, "teleport to a role by name: kind, role");
}
