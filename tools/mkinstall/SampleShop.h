// The shop road of the sample installation: the trade lock code the
// autopilot types when the treasure shop asks for it (the local server's
// account keeps the same code), the gift another player buys for the role,
// which lands in the treasure bag, a lucky buyer's news, and the auction
// house's first sub-class ("武器" / "刀劍") with three swords on offer, sent
// in two batches out of position order.
#pragma once

#include "SampleItems.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZkSampleShop
{
// The role's trade lock code (a code is set on the server's side).
inline constexpr const char* GoldKey = "5278";

// The gift: who bought it, what and how many, and the treasure bag slot it
// lands in.
inline constexpr const char* GiftGiver = "柳青風";
constexpr std::uint16_t GiftItem = ZkSampleItems::Medicine;
constexpr std::uint16_t GiftCount = 5;
constexpr std::uint8_t GiftSlot = 1;

// The lucky buyer: no guild, a role name, the silver spent and returned.
inline constexpr const char* LuckyBuyer = "白素素";
constexpr std::uint32_t LuckySpent = 1000;
constexpr std::uint32_t LuckyReturned = 100;

// The two swords only the auction sells (kind 11, as the sword).
constexpr WORD DarkIronSword = 31002;
constexpr WORD DragonSpringSword = 31003;

// The auction's offers of class 1, sub-class 1.
constexpr std::uint8_t AuctionClass = 1;
constexpr std::uint8_t AuctionSub = 1;
struct FOffer
{
    std::uint16_t Position;
    std::uint16_t ItemID;
    const char* Seller;
    std::uint32_t Price;
};
// The first batch (positions 2 and 1, in that order), then the second.
inline const std::vector<FOffer>& FirstBatch()
{
    static const std::vector<FOffer> Offers = {
        {2, DarkIronSword, "柳青風", 800},
        {1, ZkSampleItems::Sword, "白素素", 1200},
    };
    return Offers;
}
inline const std::vector<FOffer>& SecondBatch()
{
    static const std::vector<FOffer> Offers = {{3, DragonSpringSword, "柳青風", 2500}};
    return Offers;
}

// The auction's swords for "Object.dat".
inline std::vector<_ZK_ItemDataType> AuctionItems()
{
    std::vector<_ZK_ItemDataType> Items;
    for (const auto& [ID, Name] : {std::pair<WORD, const char*>{DarkIronSword, "玄鐵劍"},
                                   std::pair<WORD, const char*>{DragonSpringSword, "龍泉劍"}})
    {
        _ZK_ItemDataType R = ZkSampleItems::Item(ID, 11, "weapon_k", "sw001_k", 'a', "weapon_k", "0", 'a');
        ZkSampleItems::SetName(R, Name);
        R.IconNo = 11;
        R.EquipPos = 1;
        R.MaxDurability = 100;
        R.ValueLow = 20;
        R.ValueHigh = 30;
        R.Weight = 10;
        R.NeedLevel = 1;
        R.EquipClass = 1;
        R.BindType = 1;
        Items.push_back(R);
    }
    return Items;
}

// The autopilot's key of the shop road.
inline std::string AutopilotKeys()
{
    return std::string("GoldKey=") + GoldKey + "\n";
}
} // namespace ZkSampleShop
