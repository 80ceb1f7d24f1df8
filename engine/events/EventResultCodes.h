// The codes of the event messages the quest pages and the event texts read:
// why an event was refused, the quest board's and the hunting order's
// results, the event sound that is music, and the string numbers of the
// activity page.
#pragma once

#include "CoreTypes.h"

namespace ZkEventCode
{
// An event refused: not enough money, or the event is closed.
constexpr BYTE RefusedNoMoney = 1;
constexpr BYTE RefusedClosed = 2;

// The quest board: the quest taken, or too many quests already.
constexpr BYTE BoardTaken = 0;
constexpr BYTE BoardFull = 1;

// A hunting order: sent out, or failed.
constexpr BYTE HuntingSent = 0;
constexpr BYTE HuntingFailed = 1;

// The event sound number that plays the event music in place of a sound.
constexpr BYTE SoundMusic = 1;

// The event strings that name the activity page as their page's command.
constexpr DWORD ActivityStringFirst = 5000;
constexpr DWORD ActivityStringLast = 6000;
} // namespace ZkEventCode
