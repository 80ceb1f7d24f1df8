// The area and scene messages that put a role into its first scene.
#include "ZkServerScenarios.h"

void ZkInstallSceneScenario(FZkServer&) {}
