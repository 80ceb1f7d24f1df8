// The automatic-play road of the sample installation: five HP medicines of
// the kind automatic play drinks (kind 30, effect 1, 300 HP) in a bag slot
// of their own, the training dummies the local server places around the
// hunting centre once automatic play is switched on (three inside the
// square, one outside it), and the autopilot's seconds of automatic play.
// Its bag-clearing rule sells: the server gives ten worn-out rags (kind 39,
// always sold) when automatic play is switched on, and the selling art 3915
// in the sample arts sells them, five at a time.
#pragma once

#include "SampleItems.h"

#include <cstdint>
#include <string>

namespace ZkSampleAutoPlay
{
constexpr WORD Medicine = 30001;
constexpr WORD MedicineKind = 30;
constexpr WORD MedicineAmount = 300;
constexpr std::uint8_t MedicineSlot = 20;
constexpr std::uint16_t MedicineCount = 5;

// The HP medicine: stacks like the sample medicine, heals 300.
inline _ZK_ItemDataType MedicineItem()
{
    _ZK_ItemDataType R = ZkSampleItems::MedicineItem(Medicine, "回春丹", 1);
    R.ItemType = MedicineKind;
    R.Value1 = MedicineAmount;
    return R;
}

// The rags automatic play sells, in bag slots of their own.
constexpr WORD Rag = 30002;
constexpr WORD RagKind = 39; // sold whenever the bag is cleared by selling
constexpr std::uint8_t FirstRagSlot = 26;
constexpr std::uint8_t RagCount = 10;
// The martial art automatic play sells with, and its cool-down after a
// batch (the next batch waits for it).
constexpr std::uint16_t SellArt = 3915;
constexpr std::uint32_t SellCooldownMs = 2000;
// The clearing rule: fewer free slots than these (of 36) clear the bag.
constexpr std::uint8_t MinFreeSlots = 30;

inline _ZK_ItemDataType RagItem()
{
    _ZK_ItemDataType R{};
    R.ItemID = Rag;
    R.ItemType = RagKind;
    ZkSampleItems::SetName(R, "破舊布條");
    R.IconNo = 41;
    R.Weight = 1;
    return R;
}

// The autopilot's automatic play lasts this long: the hunt of the three
// dummies, the walk back and the sword's upkeep.
constexpr int PlaySeconds = 50;
inline std::string AutopilotKeys()
{
    return "AutoPlaySeconds=" + std::to_string(PlaySeconds) + "\n";
}

// A training dummy placed this far (map units) from where the role stood
// when it switched automatic play on; the square's half-width is 400.
struct FDummy
{
    std::uint32_t ID;
    int DX, DY;
    bool bInside;
};
constexpr FDummy Dummies[] = {
    {3201, 180, -140, true},
    {3202, -160, 170, true},
    {3203, 120, 280, true},
    {3204, 700, -60, false},
};
constexpr std::uint32_t DummyHP = 90;
} // namespace ZkSampleAutoPlay
