// A record of "emotion.dat" as stored there, packed: an emotion's two typed
// names, its animation, icon and hint, and its five chat texts told from the
// player's side ("^S" the acting role's name, "^T" the target's).
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _EMOTION_INFO
{
    enum
    {
        TEXTS = 5,
        TEXT_BYTES = 62,
    };
    // The texts by who acts at whom.
    enum ETextKind
    {
        TEXT_MeAlone = 0,  // the player, no target
        TEXT_MeAtOther,    // the player at a target
        TEXT_OtherAtMe,    // another role at the player
        TEXT_OtherAlone,   // another role, no target
        TEXT_OtherAtOther, // another role at a third
    };
    BYTE ID;
    char Name[10];  // zero-terminated Big5
    char Name2[12]; // zero-terminated Big5
    BYTE ActionID;  // 0: no animation
    BYTE IconID;
    char Hint[12];
    char Texts[TEXTS][TEXT_BYTES];
};
#pragma pack(pop)

static_assert(sizeof(_EMOTION_INFO) == 347);
static_assert(offsetof(_EMOTION_INFO, ActionID) == 23);
static_assert(offsetof(_EMOTION_INFO, Texts) == 37);
