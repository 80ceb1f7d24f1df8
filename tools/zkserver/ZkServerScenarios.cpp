#include "ZkServerScenarios.h"

void ZkInstallScenarios(FZkServer& Server)
{
    ZkInstallSceneScenario(Server);
    ZkInstallMoveScenario(Server);
}
