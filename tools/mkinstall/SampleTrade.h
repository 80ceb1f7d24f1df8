// The trade road of the sample installation: the walker's safe trade with
// the role (the walker's sword and money against the role's money) and the
// NPC shop the local server opens after it, whose goods the autopilot buys
// in the order of "ShopBuy" (the dear one first, which the role cannot pay,
// then the medicine).
#pragma once

#include "SampleItems.h"

#include <cstdint>
#include <string>

namespace ZkSampleTrade
{
// The money the scene gives the role at world entry (the local server's
// scene step), before the trade.
constexpr std::uint32_t RoleMoney = 1000;
// What each side offers: the walker its sword in trade slot 1 and 250, the
// role 100 (the autopilot's "TradeMoney").
constexpr std::uint16_t WalkerItem = ZkSampleItems::Sword;
constexpr std::uint8_t WalkerItemSlot = 1;
constexpr std::uint32_t WalkerMoney = 250;
constexpr std::uint32_t RoleOffer = 100;

// The shop's value as the page is opened with it.
constexpr std::uint8_t ShopValue = 7;
// A goods entry as the shop page reads it from the 6 bytes of the list:
// the 16-bit item ID, then the 32-bit price (little-endian).
struct FGoods
{
    std::uint16_t ItemID;
    std::uint32_t Price;
};
// Entries 1 to 3 of the list.
constexpr FGoods Goods[] = {
    {ZkSampleItems::Medicine, 30},
    {ZkSampleItems::Sword, 800},
    {ZkSampleItems::Mount, 50000}, // more than the role ever holds
};
constexpr std::uint8_t MedicineEntry = 1;
constexpr std::uint8_t DearEntry = 3;
// The free bag slots the traded item and a bought item go into.
constexpr std::uint8_t TradedSlot = 9;
constexpr std::uint8_t BoughtSlot = 10;

// The autopilot's keys of the trade road.
inline std::string AutopilotKeys()
{
    return "TradeMoney=" + std::to_string(RoleOffer) + "\nShopBuy=" + std::to_string(DearEntry) + "," +
           std::to_string(MedicineEntry) + "\n";
}
} // namespace ZkSampleTrade
