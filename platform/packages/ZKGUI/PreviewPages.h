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
// and drawn through the page's own viewport (its camera looking at the
// actor) into the page's window on the HUD pass: the lobby's role each
// frame while it stands, a target's or a pet's copy in the frame after it
// is built, stripped once drawn. The play log tells what each draws.
#pragma once

#include "Core.h"
#include "PageViewport.h"

#include <vector>

class AActor;
class APawn;
class UCanvas;
class ULevel;
class UZK_GUIController;

// One preview on its page: the page's actor and the level it stands in,
// the viewport it is drawn through, and what was told of its drawing.
struct FShownPreview
{
    AActor* Actor = nullptr;
    ULevel* Level = nullptr;
    // DestroyPreview's kinds.
    enum EKind
    {
        KIND_LobbyRole = 0,
        KIND_TargetCopy = 1,
        KIND_PetLook = 2,
    };
    INT Kind = KIND_LobbyRole;
    const TCHAR* Page = TEXT("");
    FPageViewport View;
    DOUBLE ShownAt = 0.0;
    INT FramesDrawn = 0;
    // The yaw and the window's pixels as first drawn; whether a turn was told.
    INT FirstYaw = 0;
    std::vector<FColor> FirstPicture;
    bool bTurnTold = false;
};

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

    // Each frame, on the HUD pass: the previews that stand are drawn into
    // their windows; a target's or a pet's copy is stripped once drawn.
    void Draw(UZK_GUIController& GUI, UCanvas* Canvas);
    // The lobby's role was seen turning (drawn at a second facing), or
    // there is none, or no frame drew it for a while.
    bool LobbyRoleSeen() const;
    // A target's or a pet's copy still waits for the frame that draws it
    // (for a while at most).
    bool Waiting() const;
    // The target window and the pet page close: their copies go, drawn or
    // not.
    void CloseWindows(UZK_GUIController& GUI);

    AActor* LobbyActor() const { return LobbyShown.Actor; }

private:
    void DrawOne(UZK_GUIController& GUI, UCanvas& Canvas, FShownPreview& Shown);
    void TakeDown(UZK_GUIController& GUI, FShownPreview& Shown);

    FShownPreview LobbyShown, TargetShown, PetShown;
    UBOOL bLobbyTurnTold = 0;
};
