// The argument codes of the fight's requests, sent by the fight manager, the
// automatic play and the GUI data model's automatic uses: what each number
// asks of the server.
#pragma once

#include "CoreTypes.h"

namespace ZkFightRequest
{
// Send_KungfuAttack's kinds: an art on an NPC, on a role, on oneself, at a
// ground point; cancel the art being activated; on a totem, on a pet; stop
// the channelled art (with its ID).
enum : BYTE
{
    RQ_Npc = 1,
    RQ_Role = 2,
    RQ_Self = 3,
    RQ_Ground = 4,
    RQ_Cancel = 8,
    RQ_Totem = 9,
    RQ_Pet = 10,
    RQ_StopChannel = 13,
};

// Send_PowerUpKungfu's actions: start an outer art (with its ID), release
// the charged art, start charging.
constexpr BYTE PowerUpStart = 1;
constexpr BYTE PowerUpRelease = 2;
constexpr BYTE PowerUpCharge = 3;

// Send_FightCommand's kinds used outside TriggerFight's own map: stop the
// fight, revive (with how: paying money), switch the PK state.
constexpr BYTE FightStop = 3;
constexpr BYTE FightRevive = 4;
constexpr BYTE RevivePayingMoney = 3;
constexpr BYTE FightPKSwitch = 7;

// Send_GroundKungfu976's and Send_GroundKungfuAlt's mode of a ground point.
constexpr BYTE GroundPointMode = 3;

// Send_ItemCommand: use (category and action) and delete an item of the bag.
constexpr BYTE ItemUseCategory = 1;
constexpr BYTE ItemUse = 1;
constexpr BYTE ItemDeleteCategory = 2;
constexpr BYTE ItemDelete = 1;

// Send_TreaseDrug: take a dose of the stored medicine.
constexpr BYTE StoredDrugUse = 2;

// Send_ReturnScroll's steps: start the cast, the second step with the slot.
constexpr BYTE ReturnScrollStart = 1;
constexpr BYTE ReturnScrollSecond = 2;
} // namespace ZkFightRequest
