// The codes of the account services the GUI data model keeps: the gift
// count-down's forms, the experience store's states and answers, the event
// flags and the social links' presence.
#pragma once

#include "CoreTypes.h"

namespace ZkAccountCode
{
// The gift count-down: its minutes, the gifts that can be taken, the gifts
// taken.
constexpr BYTE GiftMinutes = 1;
constexpr BYTE GiftCanTake = 2;
constexpr BYTE GiftTaken = 3;

// The experience store's states: on, no days left (two forms), not usable
// now, started and stopped (each with its cool-down).
constexpr BYTE ExpStoreOn = 1;
constexpr BYTE ExpStoreNoDays = 2;
constexpr BYTE ExpStoreUnusable = 3;
constexpr BYTE ExpStoreStarted = 4;
constexpr BYTE ExpStoreStopped = 5;
constexpr BYTE ExpStoreNoDaysB = 6;

// Taking the stored experience: done, or not possible now.
constexpr BYTE ExpTaken = 1;
constexpr BYTE ExpNotTaken = 2;

// Buying days of the store: the three purchases that succeeded, and a
// failure.
constexpr BYTE ExpDaysBoughtFirst = 1;
constexpr BYTE ExpDaysBoughtLast = 3;
constexpr BYTE ExpDaysNotBought = 4;

// The event flags an event sets: A, and B (a bank the event opened).
constexpr BYTE EventFlagA = 1;
constexpr BYTE EventFlagB = 2;

// The social links follow the byte that says they are present.
constexpr BYTE SocialLinksPresent = 1;
} // namespace ZkAccountCode
