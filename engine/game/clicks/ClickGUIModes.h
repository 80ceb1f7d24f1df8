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
    // The pending modes a world click ends: a page's pick, and the two
    // martial-art deletions waiting for their lock code.
    enum : WORD
    {
        MODE_Pick = 1,
        MODE_DeleteKungfu = 38142,
        MODE_DeleteKungfuEx = 38772,
    };
    // No bag slot waits for a target.
    enum : INT
    {
        SLOT_None = -1,
    };
    // The modal window byte while a modal window holds the world.
    enum : BYTE
    {
        MODAL_Holds = 1,
    };
    BYTE PendingPicks[PENDING_PICKS]{}; // a page waits for a world pick
    WORD PendingMode{};                 // the MODE_ values end with a click
    BYTE PendingMore[PENDING_MORE]{};
    INT PendingSlot{SLOT_None}; // a bag slot waits for a target
    BYTE ModalWindow{};         // MODAL_Holds: a modal window holds the world
    BYTE RoleWindowRequest{};
    BYTE OtherRequest{};
    BYTE ItemWindowRequest{};
    BYTE bCasting{}; // the cast bar of a mount summon runs
};

extern ENGINE_API FZkGUIClickModes GZkGUIClickModes;
