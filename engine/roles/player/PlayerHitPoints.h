// The arithmetic of shown hit points: damage never takes them below 0,
// healing never above a known maximum, and the stamp rule that drops late
// reports.
#pragma once

#include "Core.h"

namespace ZkHitPoints
{
// The HP report of "none".
constexpr DWORD NO_HP = 0xFFFFFFFFu;

// A report older than the stored stamp is stale unless the clock wrapped
// (it is smaller by 0xFFFFFF or more).
inline bool IsStale(DWORD Stamp, DWORD Stored)
{
    return Stamp < Stored && Stored - Stamp < 0xFFFFFFu;
}

// Current less Value, never below 0; nothing while it is 0 or less.
inline INT Lowered(INT Current, DWORD Value)
{
    if (Current <= 0)
        return Current;
    return Value >= DWORD(Current) ? 0 : INT(DWORD(Current) - Value);
}

// Current plus Value, capped at Max when it is known (above 0).
inline INT Raised(INT Current, DWORD Value, INT Max)
{
    const long long Sum = static_cast<long long>(Current) + Value;
    if (Max > 0 && Sum > Max)
        return Max;
    return Sum > 0x7FFFFFFF ? 0x7FFFFFFF : INT(Sum);
}
} // namespace ZkHitPoints
