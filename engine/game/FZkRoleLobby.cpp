#include "game/FZkRoleLobby.h"

#include "game/BaseGUIController.h"
#include "game/ClientVersionGate.h"

FZkRoleLobby::FZkRoleLobby() {}

FZkRoleLobby::~FZkRoleLobby() {}

void FZkRoleLobby::Tick(FLOAT)
{
    // The shown roles and the lobby camera come with the role lobby code.
}

void FZkRoleLobby::GoToServerSelectGUI()
{
    guard(FZkRoleLobby::GoToServerSelectGUI);
    if (!GGUIController)
        return;
    const TCHAR* Page = LimitVersionCheckFail() ? TEXT("ZKGUI.XQ_ServerSelect_INIVersionCheckFail")
                                                : TEXT("ZKGUI.XQ_ServerSelectGUI");
    GGUIController->eventOpenMenu(Page, FString(), FString());
    unguard;
}

void FZkRoleLobby::CheckSignal(FLOAT)
{
    // The signal server's status requests come with the connection code.
}

void FZkRoleLobby::WaitConnectCoount(FLOAT)
{
    // The connection time-out comes with the connection code.
}

void FZkRoleLobby::CheckRelogin(FLOAT)
{
    // The automatic relogin comes with the login code.
}

void FZkRoleLobby::RemoveLobbyRole(INT)
{
    // The lobby shows no roles before the role lobby code.
}
