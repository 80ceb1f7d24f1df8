// The player roles of the scene, the own player among them, by role ID.
#pragma once

#include "Core.h"

class FZkPlayer;
struct _ZK_RoleLookData;

class ENGINE_API FZkRoleMgr
{
public:
    FZkRoleMgr();
    ~FZkRoleMgr();
    FZkRoleMgr(const FZkRoleMgr&) = delete;
    FZkRoleMgr& operator=(const FZkRoleMgr&) = delete;

    // Ticks every player.
    void Tick(FLOAT DeltaSeconds);

    // The player with that role ID, or null.
    FZkPlayer* GetPlayerbyID(DWORD RoleID);
    bool IsPlayerOnline(DWORD RoleID);
    // Creates a player with its pawn for a look record and adds it.
    FZkPlayer* InsertPlayer(_ZK_RoleLookData* Look);
    // Adds a player made elsewhere under its role ID; the manager owns it.
    void AddPlayer(FZkPlayer* Player);
    // Removes and frees the player with its pawn; an unknown ID does nothing.
    void RemovePlayer(DWORD RoleID);
    void RemoveAllPlayer();
    // Like RemoveAllPlayer, but the own player stays.
    void RemoveOtherPlayer();
    bool PlayerSetMove(DWORD RoleID, BYTE Speed, WORD X, WORD Y);
    void PlayerReborn(DWORD RoleID);
    void ResetAutoSelected();
    void HideAllPlayer();
    void ShowAllPlayer();
    // Hides the other players' pawns in the modes 1 and 2 of the
    // player-display setting.
    void HideOtherPlayers(BYTE Mode);
    // Whether the user's settings keep this player hidden.
    bool CheckNeedHideBySysSet(FZkPlayer* Player);

    // The players in the order they came; the manager owns them.
    TMap<DWORD, FZkPlayer*> Players;

private:
    // Frees one player with its pawn; the game manager forgets it when it
    // was the own player.
    void FreePlayer(FZkPlayer* Player);
};
