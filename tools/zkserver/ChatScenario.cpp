// Typing in the chat: the client's flood guard decides alone, so the server
// plays no part of its own.
#include "ZkServerScenarios.h"

void ZkInstallChatScenario(FZkServer&) {}
