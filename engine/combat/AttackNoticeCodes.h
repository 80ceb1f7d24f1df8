// The codes of the fight's notices to the local player: why an attack was
// refused, which death protection worked, how a duel ended and who killed.
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <iterator>

namespace ZkAttackNotice
{
// An attack refused: one of the two below level 40; the NPC attacked fades
// out (the two reasons carry its ID).
constexpr BYTE RefusedUnderLevel40 = 9;
constexpr BYTE RefusedNpcFadesA = 10;
constexpr BYTE RefusedNpcFadesB = 11;

// The death protection used: "鐵布衫" (no durability lost), "免死金牌" (no
// experience lost), a "護身龍珠" dropped.
constexpr BYTE ProtectIronShirt = 1;
constexpr BYTE ProtectPardonMedal = 2;
constexpr BYTE ProtectDragonPearl = 3;

// A duel's result: a duellist left the duel area.
constexpr BYTE DuelLeftArea = 2;

// The causes of the local player's death by a player's hand and by an
// NPC's; other causes name no killer.
constexpr BYTE KilledByPlayerCauses[] = {1, 2, 3, 6, 7, 8, 9, 11};
constexpr BYTE KilledByNpcCauses[] = {4, 5, 10, 12};

template <size_t N> constexpr bool IsCause(const BYTE (&Causes)[N], BYTE Cause)
{
    return std::find(std::begin(Causes), std::end(Causes), Cause) != std::end(Causes);
}
} // namespace ZkAttackNotice
