// A record of "emotion.dat" as stored there, packed; VORN_EmotionStrDataTable of FZkChatMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _EMOTION_INFO
{
    BYTE ID;
    BYTE Data[346];
};
#pragma pack(pop)

static_assert(sizeof(_EMOTION_INFO) == 347);
