// The life-skill road's items and values: a synthesis product, a gem set
// into the sword, a resource collector (kind 48; its first effect word is
// its collector type and the look it shows) in a bag slot of its own, a
// martial-art book, and the sample role's fatigue level, which sets the
// length of the fatigue cast bar (level 8: 10 seconds).
#pragma once

#include "SampleItems.h"

#include "items/ItemDataType.h"

#include <cstdint>
#include <vector>

namespace ZkSampleLifeSkill
{
constexpr WORD Product = 40501;   // kind 40, a synthesis material
constexpr WORD Gem = 42501;       // kind 42, an inlay gem
constexpr WORD Collector = 48501; // kind 48, a mining collector
constexpr WORD CollectorType = 2; // mining
constexpr WORD Book = 57501;      // kind 57, a martial-art book
constexpr std::uint8_t CollectorSlot = 15;
constexpr BYTE FatigueLevel = 8;
constexpr int FatigueSeconds = 10;

inline _ZK_ItemDataType Plain(WORD ID, WORD Kind, const char* Name)
{
    _ZK_ItemDataType R{};
    R.ItemID = ID;
    R.ItemType = Kind;
    ZkSampleItems::SetName(R, Name);
    R.IconNo = Kind;
    R.Weight = 1;
    R.StackMax = 1;
    return R;
}

// In ascending ID order.
inline std::vector<_ZK_ItemDataType> Items()
{
    _ZK_ItemDataType Tool = Plain(Collector, 48, "礦石採集器");
    Tool.Effect1 = CollectorType;
    Tool.MaxDurability = 100;
    Tool.NeedLevel = 1;
    return {Plain(Product, 40, "玄鐵錠"), Plain(Gem, 42, "紅寶石"), Tool, Plain(Book, 57, "太極拳譜")};
}
} // namespace ZkSampleLifeSkill
