// The movement requests and their echo.
#include "ZkServerScenarios.h"

void ZkInstallMoveScenario(FZkServer&) {}
