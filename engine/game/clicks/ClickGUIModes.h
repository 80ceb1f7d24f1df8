// The GUI controller's modes that a world click ends or that hold a click
// back: pending picks and modes that a page started, the modal window and
// the requests of the role and item windows. The script GUI package sets
// them; the controller's class does not carry them yet, so they are kept
// beside it, as its state flags are.
#pragma once

#include "Core.h"

struct FZkGUIClickModes
{
    enum
    {
        PENDING_PICKS = 7,
        PENDING_MORE = 2,
    };
    BYTE PendingPicks[PENDING_PICKS]{}; // a page waits for a world pick
    WORD PendingMode{};                 // 1, 38142 and 38772 end with a click
    BYTE PendingMore[PENDING_MORE]{};
    INT PendingSlot{-1}; // a bag slot waits for a target, -1 none
    BYTE ModalWindow{};  // 1: a modal window holds the world
    BYTE RoleWindowRequest{};
    BYTE OtherRequest{};
    BYTE ItemWindowRequest{};
    BYTE bCasting{}; // the cast bar of a mount summon runs
};

extern ENGINE_API FZkGUIClickModes GZkGUIClickModes;
