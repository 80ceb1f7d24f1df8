// NPCs' mission hints in the play log, as a player sees them above their
// heads: the hint sprite (the game's avatar mesh drawn as a sprite, based on
// the NPC's pawn) gets a line with the NPC's ID and name and the sprite's
// texture whenever that texture changes ("none" when it is cleared).
#pragma once

#include "Core.h"

#include <map>

class AActor;
class UZK_GUIController;

class FHintWatch
{
public:
    // Once a frame.
    void Tick(UZK_GUIController& GUI);
    // The texture the log last gave for the sprite above the NPC of that
    // name, or empty before any.
    FString HintOf(const FString& NpcName) const;

private:
    struct FSeen
    {
        FString Npc;     // "NPC <ID> <name>"
        FString Name;    // the NPC's name
        FString Texture; // as the log last gave it
        bool bStillShown = false;
    };
    std::map<AActor*, FSeen> Seen;
};
