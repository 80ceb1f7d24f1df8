// The argument codes of the requests the roles send: the own player's
// emotion and posture, drawing and sheathing its weapon, reviving in place,
// answering a revive by another player's item.
#pragma once

#include "CoreTypes.h"

namespace ZkRoleRequest
{
// Send_Emotion: an emotion (with its number and the selected player), and
// the posture request with its "stand" and "meditate".
constexpr BYTE EmotionKind = 5;
constexpr BYTE PostureKind = 7;
constexpr BYTE PostureStand = 2;
constexpr BYTE PostureMeditate = 3;
// Send_ItemCommand: the weapon's category and its draw-or-sheathe action;
// the flag is 1 for drawn, 0 for sheathed.
constexpr BYTE WeaponCategory = 3;
constexpr BYTE WeaponDrawn = 3;
// Send_FightCommand: revive, in place.
constexpr BYTE FightRevive = 4;
constexpr DWORD ReviveInPlace = 1;
// Send_ReviveByItemReply: its fixed kind byte and the answer.
constexpr BYTE ReviveReplyKind = 2;
constexpr BYTE ReviveAccept = 1;
constexpr BYTE ReviveRefuse = 0;
} // namespace ZkRoleRequest
