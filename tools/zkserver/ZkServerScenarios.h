// The parts of the server's scenario beyond login, each in its own file:
// each installs its request handlers and world-entry steps on a new server.
#pragma once

class FZkServer;

// Installs every part below; the server's constructor calls it.
void ZkInstallScenarios(FZkServer& Server);

// The area and scene messages that put a role into its first scene.
void ZkInstallSceneScenario(FZkServer& Server);
// The movement requests and their echo.
void ZkInstallMoveScenario(FZkServer& Server);
