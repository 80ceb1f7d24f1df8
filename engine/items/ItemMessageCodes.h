// The codes of the item messages' fields that the receive side compares:
// the forms, results and reasons of the answers, the sub-kinds of item
// definitions that the answers tell apart, and the one request they send.
#pragma once

#include "CoreTypes.h"

// A repair refused (151/5): why.
namespace ZkRepairRefusal
{
constexpr BYTE InUse = 1;
} // namespace ZkRepairRefusal

// The frozen-item list refused (151/13): why.
namespace ZkFrozenRefusal
{
constexpr BYTE Locked = 1;
} // namespace ZkFrozenRefusal

// A wardrobe piece refused (151/3 kind 12): why.
namespace ZkClosetRefusal
{
constexpr BYTE SamePiece = 1;
} // namespace ZkClosetRefusal

// The martial-point book refused (151/9): what the player must clear first.
namespace ZkBookRefusal
{
constexpr BYTE Weight = 1;
constexpr BYTE Space = 2;
} // namespace ZkBookRefusal

// The equipment part whose change the martial page shows (the gem slot).
namespace ZkEquipPart
{
constexpr BYTE Gem = 16;
} // namespace ZkEquipPart

// A mount's enhancement value after an evolution: the two grades it names.
namespace ZkMountGrade
{
constexpr WORD Treasure = 1;
constexpr WORD RareTreasure = 2;
} // namespace ZkMountGrade

// An enhancement failed (151/6 kind 2): the form of the failure.
namespace ZkEnhanceFailure
{
constexpr BYTE NeedsProtection = 1; // bound equipment needs an anti-break item
constexpr BYTE ByClass = 2;         // told by the item's class
constexpr BYTE BackArmour = 3;
constexpr BYTE Mount = 4;
} // namespace ZkEnhanceFailure

// A forging announced (151/6 kind 6): the form of the text; only the plain
// forging uses up the conversion bonus.
namespace ZkForgedForm
{
constexpr BYTE Forging = 1;
} // namespace ZkForgedForm

// A conversion failed (151/6 kind 7): the part of the transfer page to
// redraw.
namespace ZkConvertFailure
{
constexpr BYTE First = 1;
constexpr BYTE Second = 2;
} // namespace ZkConvertFailure

// The results that answer with 1 done and 2 failed: the book replaced
// (151/23), the exchange card (kind 18) and the stored drugs' buy and use
// (kind 16).
namespace ZkItemResult
{
constexpr BYTE Done = 1;
constexpr BYTE Failed = 2;
} // namespace ZkItemResult

// The look bonus (151/32): its kinds, the values sent whole or one bonus
// used, and the result of a use.
namespace ZkLookBonus
{
constexpr BYTE Values = 1;
constexpr BYTE Used = 2;
constexpr BYTE UseDone = 1;
constexpr BYTE UseFailed = 2;
} // namespace ZkLookBonus

// A firework (151/1 kind 8): shot by the chase manager, or played at a
// player.
namespace ZkFireworkForm
{
constexpr BYTE Chase = 1;
constexpr BYTE AtPlayer = 2;
} // namespace ZkFireworkForm

// The effect sub-kinds of the merit items (151/1 kind 12): the experience
// bonus and the defence bonus.
namespace ZkMeritEffect
{
constexpr WORD Experience = 1;
constexpr WORD Defence = 7;
} // namespace ZkMeritEffect

// The stored drugs (151/1 kind 16): the forms of the answer, and the action
// of Send_TreaseDrug that buys more.
namespace ZkStoredDrugs
{
constexpr BYTE Stores = 1;
constexpr BYTE Bought = 2;
constexpr BYTE Used = 3;
constexpr BYTE BuyAction = 1;
} // namespace ZkStoredDrugs

// A use failed (151/1 kind 1): the failure codes that do more than show
// their text.
namespace ZkUseFailure
{
constexpr BYTE RoleAway = 7;           // no more firework shots
constexpr BYTE NoBagSpace = 8;         // the continuous uses end
constexpr BYTE ContinuousEnded = 99;   // no text; the continuous uses end
constexpr BYTE FirstReplaceFault = 26; // 26-28: a replacement refused
constexpr BYTE LastReplaceFault = 28;
} // namespace ZkUseFailure

// The effect sub-kinds of used items that the use answer tells apart.
namespace ZkItemSubKind
{
// Supplements (30) and superior supplements (89) that are pet medicine:
// they start the common cool-down in place of the item clock.
constexpr WORD SupplementPetMedicineA = 7;
constexpr WORD SupplementPetMedicineB = 8;
constexpr WORD SuperiorPetMedicineA = 3;
constexpr WORD SuperiorPetMedicineB = 4;
// The continuous items (116) whose use lets the next one go.
constexpr WORD FirstContinuous = 1;
constexpr WORD LastContinuous = 6;
} // namespace ZkItemSubKind
