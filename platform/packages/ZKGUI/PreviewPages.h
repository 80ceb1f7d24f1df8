// The preview pages and the pet attribute page in the play log:
// - the lobby's spinning role: the chosen slot's role built on the page's
//   own actor from its lobby record (body, parts, weapons, glow and aura),
//   turned while the lobby shows it, stripped as the world is entered;
// - the target window's copy of a role (a player, an NPC or a pet): the
//   target's mesh and skins on the page's actor, then stripped again;
// - the pet page's preview of the pet's look item, with its height;
// - the pet attribute page: the pet's attributes worked out for the page,
//   a replacement's, the slot its look is worn in, whether its arts clash
//   with another slot's pet, and its event marks;
// - the role-creation page: its models, the chosen one, its look's names,
//   the weapon and clothes the page puts on.
// Each preview's actor is the page's own, kept out of the world's picture
// (the original draws it in the page's own viewport).
#pragma once

#include "Core.h"

class AActor;
class APawn;
class UZK_GUIController;

class FPreviewPages
{
public:
    void ShowLobbyRole(UZK_GUIController& GUI, INT Slot);
    // Once a frame while the lobby's role stands: it turns.
    void TurnLobbyRole();
    void TakeDownLobbyRole(UZK_GUIController& GUI);
    // Target null: the own role.
    void ShowTarget(UZK_GUIController& GUI, APawn* Target);
    void ShowPetItem(UZK_GUIController& GUI, INT Slot);
    void ShowPetAttributes(UZK_GUIController& GUI, INT Slot, INT MergeSlot);
    // The role-creation page read once in the lobby: its two models built,
    // one chosen, a random look named, the weapon and the five clothes put
    // on and taken off again; no role is created on the server.
    void ShowNewRolePage(UZK_GUIController& GUI);

    AActor* LobbyActor = nullptr;

private:
    UBOOL bLobbyTurnTold = 0;
};
