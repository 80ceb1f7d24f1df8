// The miscellaneous road's sample content: the instance the server offers
// by its event string, the challenge's seconds, the closed-beta gift's
// answer, another player's information card and the lucky draw from the
// sample lucky bag. The local server's "misc" road sends them; the
// autopilot's "misc" asks for the teleport and watches them.
#pragma once

#include "SampleItems.h"

#include <cstdint>
#include <cstring>

namespace ZkSampleMisc
{
// The event string that names the instance (sub 4's string number).
constexpr std::uint16_t InstanceString = 9101;
inline const char* InstanceName() // Big5, as the event strings hold it
{
    return "幽冥地宮";
}
// Sub 8's seconds: two minutes and five seconds.
constexpr std::uint16_t ChallengeSeconds = 125;
// Sub 15's result: the account has had its gift.
constexpr std::uint8_t GiftTaken = 2;
// The information card's player and text.
inline const char* CardName()
{
    return "白素素";
}
inline const char* CardText()
{
    return "行走江湖";
}
// The lucky bag the draw is made from, and what it gave.
constexpr std::uint16_t LuckyBag = 53001;
constexpr std::uint16_t LuckyDrawCount = 3;
inline const char* LuckyWinner()
{
    return "柳青風";
}

// The lucky bag's item record: a plain item that stacks to 99.
inline _ZK_ItemDataType LuckyBagItem()
{
    _ZK_ItemDataType R{};
    R.ItemID = LuckyBag;
    ZkSampleItems::SetName(R, "福袋");
    R.IconNo = 41;
    R.StackMode = 1;
    R.StackMax = 99;
    std::memcpy(R.ModelMeshA, "0", 2);
    std::memcpy(R.ModelMeshB, "0", 2);
    return R;
}
} // namespace ZkSampleMisc
