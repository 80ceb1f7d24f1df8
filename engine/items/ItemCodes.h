// The codes of an item definition's fields that the item code compares:
// item types, stack modes and the bind types' groups. The type names follow
// the type texts of GetItemTypeStr.
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <iterator>

namespace ZkItemType
{
constexpr WORD Blade = 10;
constexpr WORD Sword = 11;
constexpr WORD Claw = 12;
constexpr WORD Gun = 13;
constexpr WORD Leg = 14;
constexpr WORD MagicInstrument = 15;
constexpr WORD Trousers = 16;
constexpr WORD Supplement = 30;
constexpr WORD InlayGem = 42;
constexpr WORD ChanceGem = 43;
constexpr WORD StrengtheningItem = 44;
constexpr WORD SpiritStone = 45;
constexpr WORD InlayCrystal = 46;
constexpr WORD ResourceCollector = 48;
constexpr WORD SingleMount = 49;
constexpr WORD DoubleMount = 50;
constexpr WORD MultiMount = 51;
constexpr WORD Bundle = 55;
constexpr WORD VirtualTeleport = 56;
constexpr WORD Manual = 57;
constexpr WORD PetManual = 58;
// Types 59 to 61 have no name text (their number stands for it); the
// virtual-treasure test counts them.
constexpr WORD Unnamed59 = 59;
constexpr WORD Unnamed60 = 60;
constexpr WORD Unnamed61 = 61;
constexpr WORD PetItem = 78;
constexpr WORD PetWeapon = 83;
constexpr WORD PetNecklace = 84;
constexpr WORD PetOrnament = 85;
constexpr WORD PetSpirit = 87;
constexpr WORD PetLook = 88;
constexpr WORD SuperiorSupplement = 89;
constexpr WORD Staff = 90;
constexpr WORD SpiritSword = 91;
constexpr WORD TwinBlades = 92;
constexpr WORD InlayAmethyst = 106;
constexpr WORD SkyCrystal = 108;
constexpr WORD TransformStone = 115;
constexpr WORD Expansion = 200;
constexpr WORD Durability = 201;
constexpr WORD VirtualTreasure = 202;
constexpr WORD Teleport = 204;
} // namespace ZkItemType

// StackMode: one piece per bag slot, or stacks of up to StackMax; any other
// mode stacks nothing.
namespace ZkStackMode
{
constexpr BYTE Single = 0;
constexpr BYTE Stackable = 1;
} // namespace ZkStackMode

// The bind types (BindType) that the code tells apart, by what they allow.
namespace ZkBindType
{
// May be handed to another player by delivery.
constexpr BYTE Deliverable[] = {1, 6, 7, 11};
// May not be donated to an alliance.
constexpr BYTE NoAllyDonation[] = {2, 4, 5, 6, 8, 9, 14};
// Preferred when a count by type and effect picks a slot.
constexpr BYTE PreferredForCount = 2;
// Preferred when a revive token is picked.
constexpr BYTE PreferredToken = 6;

template <size_t N> constexpr bool In(const BYTE (&Group)[N], BYTE Bind)
{
    return std::find(std::begin(Group), std::end(Group), Bind) != std::end(Group);
}
} // namespace ZkBindType

// The item types the item messages, the GUI's item checks and the automatic
// uses compare besides those above: quest items and goods send the NPCs'
// mission hints to be checked again; the gain of a pet attribute item never
// shows in the chat.
namespace ZkItemType
{
constexpr WORD Head = 20;
constexpr WORD Coat = 21;
constexpr WORD Mask = 27;
constexpr WORD QuestItem = 32;
constexpr WORD Goods = 39;
constexpr WORD SecondMedicine = 41; // the second type named "藥品"
constexpr WORD LuckyBag = 72;
constexpr WORD PetAttribute = 80;
constexpr WORD PetCrystal = 81;
constexpr WORD SecondSupplement = 116; // the second type named "補品"
constexpr WORD MartialLearning = 203;
} // namespace ZkItemType
