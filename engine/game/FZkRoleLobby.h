// The login lobby: server selection, connection and the role lobby. This
// holds what the game manager and the engine object already use of it; the
// server list, the connection steps, the role slots and the automatic
// relogin come with the login code.
#pragma once

#include "Core.h"

class ENGINE_API FZkRoleLobby
{
public:
    enum
    {
        ADDR_LEN = 32,
    };

    FZkRoleLobby();
    ~FZkRoleLobby();
    FZkRoleLobby(const FZkRoleLobby&) = delete;
    FZkRoleLobby& operator=(const FZkRoleLobby&) = delete;

    // The role lobby's frame (stage 4).
    void Tick(FLOAT DeltaSeconds);
    // Opens the server-selection page, or the version-refusal page when the
    // client version fails the gate; nothing without a GUI controller.
    void GoToServerSelectGUI();
    // The signal-server check of the server selection (stage 2).
    void CheckSignal(FLOAT DeltaSeconds);
    // The wait for the connection (stage 3).
    void WaitConnectCoount(FLOAT DeltaSeconds);
    // The automatic relogin.
    void CheckRelogin(FLOAT DeltaSeconds);
    // Removes the roles shown in the lobby.
    void RemoveLobbyRole(INT Flag);

    char ShiftIPAddr[ADDR_LEN]{}; // the reconnect address the server named
    char SignalServerAddr[ADDR_LEN]{};
    char CurServerAddr[ADDR_LEN]{};
};
