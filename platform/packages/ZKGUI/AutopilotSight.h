// What the autopilot sees of the game, as a player would: the level's
// pawns, how the game describes them and its own state, and the window.
#pragma once

#include "Engine.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <functional>

namespace ZkAutopilot
{
ULevel* CurrentLevel();
// Whether the pawn is drawn whole: a pawn still fading in is not picked by
// a click.
bool FullyShown(const APawn* Pawn);
// The pawn as "GetGamePawn" describes it.
FGUINativeGamePawn Describe(UZK_GUIController& GUI, APawn* Pawn);
// The first pawn of the level of that kind ("player", "NPC", ...), drawn
// whole and not hidden, whose description Matches; null when none is.
APawn* FindShownPawn(UZK_GUIController& GUI, const TCHAR* Kind,
                     const std::function<bool(const FGUINativeGamePawn&)>& Matches);
// The first such NPC.
APawn* FindShownNpc(UZK_GUIController& GUI, const std::function<bool(const FGUINativeGamePawn&)>& Matches);
// The game's state as "GetZkGameState" gives it.
FGUINativeGameState State(UZK_GUIController& GUI);
UViewport* FirstViewport();
} // namespace ZkAutopilot
