// The lobby's connection timers: the signal connect while the server list is
// shown, the connect time-out, and the echo connect used for pinging.
#include "game/login/FZkRoleLobby.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/login/LoginConnection.h"
#include "game/manager/ZkGame.h"

namespace
{
using ZkGame::Net;
} // namespace

// Runs on each server-selection tick. SignalTime starts at 0, so the first tick with a positive
// delta connects at once and later connects follow about 20 seconds apart; the count restarts even
// without a network object.
void FZkRoleLobby::CheckSignal(FLOAT DeltaSeconds)
{
    guard(FZkRoleLobby::CheckSignal);
    SignalTime -= DeltaSeconds;
    if (SignalTime >= 0.f)
        return;
    if (UZKNet* N = Net())
        N->Connect(SignalServerAddr, ZK_SIGNAL_SERVER_PORT);
    SignalTime = 20.0f;
    unguard;
}

void FZkRoleLobby::WaitConnectCoount(FLOAT DeltaSeconds)
{
    guard(FZkRoleLobby::WaitConnectCoount);
    // Zero means no wait is running. Send_Login_IDPW arms the count with 20, and only a value
    // below zero counts as a time-out.
    if (ConnectWaitTime > 0.f)
        ConnectWaitTime -= DeltaSeconds;
    if (!(ConnectWaitTime < 0.f))
        return;
    // Back to the idle value first, so that one time-out is handled once.
    ConnectWaitTime = 0.f;
    UZKNet* N = Net();
    if (N)
        N->Disconnect();
    if (GGUIController)
        GGUIController->eventCloseAll(0, 1);
    GoToServerSelectGUI();
    if (N)
        N->Init();
    if (GZkGameMgr)
        GZkGameMgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    unguard;
}

void FZkRoleLobby::ConnectEchoServer(INT Address)
{
    guard(FZkRoleLobby::ConnectEchoServer);
    // Room for the longest INT: "-2147483648" is 11 characters plus the terminator.
    char Text[16];
    snprintf(Text, sizeof(Text), "%d", Address);
    if (UZKNet* N = Net())
        N->Connect(Text, ZK_ECHO_SERVER_PORT);
    unguard;
}
