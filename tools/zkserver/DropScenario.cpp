// A dropped link ("drop", played only when named): a few seconds after the
// first world entry's map loaded the server ends the link, once in its run;
// the client logs in again by itself, and its entry is logged as the
// relogin's.
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include <memory>
#include <string>

namespace
{
constexpr double DropAfter = 3.0;

// What one server keeps of the group: its world entries and whether it
// has dropped the link.
struct FDropState
{
    int Entries = 0;
    bool bDropped = false;
};
} // namespace

void ZkInstallDropScenario(FZkServer& Server)
{
    const auto State = std::make_shared<FDropState>();
    Server.OnEnterWorld.push_back(
        [State](FZkServer& S, int, const FServerRole& Role)
        {
            if (++State->Entries > 1)
                ScenarioLog(S, "world entry " + std::to_string(State->Entries) + " of role " +
                                   std::to_string(Role.RoleID) + ": the relogin after the drop");
        });
    Server.OnRequest(ESendSlot::MapLoadDone,
                     [State](FZkServer& S, int Client, const std::vector<FSendValue>&)
                     {
                         if (State->bDropped || !S.RoleOf(Client))
                             return;
                         State->bDropped = true;
                         S.After(DropAfter,
                                 [Client](FZkServer& Later)
                                 {
                                     ScenarioLog(Later, "the server ends the link of connection " +
                                                            std::to_string(Client) + " (a drop)");
                                     Later.EndSession(Client);
                                 });
                     });
}
