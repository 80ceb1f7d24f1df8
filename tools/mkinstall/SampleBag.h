// The bag the sample role enters the world with, and the gift the local
// server gives after the map loads: the stackable medicine, an item above
// the role's level, the sword and teleport cards. The autopilot's "items"
// steps use the medicine twice, then the high-level item (UseSlots of the
// main ini); its "trace" spends a teleport card.
#pragma once

#include "SampleAutoPlay.h"
#include "SampleItems.h"
#include "SampleLifeSkill.h"

#include <cstdint>
#include <string>

namespace ZkSampleBag
{
constexpr std::uint16_t Medicine = ZkSampleItems::Medicine;   // stackable, kind 41
constexpr std::uint16_t HighLevel = ZkSampleItems::HighLevel; // needs a level the sample role lacks
constexpr std::uint16_t Sword = ZkSampleItems::Sword;
// The teleport cards, in a slot of their own that no other step uses.
constexpr std::uint16_t TeleportCard = ZkSampleItems::TeleportCard;
constexpr std::uint8_t TeleportCardSlot = 8;

struct FBagSlot
{
    std::uint8_t Slot; // 1-based, as it travels
    std::uint16_t ItemID;
    std::uint16_t Count;
};
constexpr FBagSlot Slots[] = {
    {1, Medicine, 5},
    {2, HighLevel, 1},
    {3, Sword, 1},
    {TeleportCardSlot, TeleportCard, 3},
    // The HP medicines automatic play drinks (SampleAutoPlay.h).
    {ZkSampleAutoPlay::MedicineSlot, ZkSampleAutoPlay::Medicine, ZkSampleAutoPlay::MedicineCount},
    // The resource collector the autopilot's "lifeskill" uses (SampleLifeSkill.h).
    {ZkSampleLifeSkill::CollectorSlot, ZkSampleLifeSkill::Collector, 1},
};
// The gift: one more medicine in a slot of its own.
constexpr FBagSlot Gift = {4, Medicine, 1};

// The bag slot the autopilot's "equip" puts on: the sword's.
inline std::string EquipSlots()
{
    for (const FBagSlot& Slot : Slots)
        if (Slot.ItemID == Sword)
            return std::to_string(Slot.Slot);
    return "";
}

// The bag slots the autopilot uses, in order: the medicine, the medicine
// again at once, the high-level item.
inline std::string UseSlots()
{
    return "1,1,2";
}
} // namespace ZkSampleBag
