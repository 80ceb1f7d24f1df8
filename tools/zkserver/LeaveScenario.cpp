// The player's goodbye: the exit request ends the session, as the game
// server ends it.
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include <string>

void ZkInstallLeaveScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::ExitGame,
                     [](FZkServer& S, int Client, const std::vector<FSendValue>&)
                     {
                         S.Log("exit request of connection " + std::to_string(Client) + ": the session ends");
                         S.EndSession(Client);
                     });
}
