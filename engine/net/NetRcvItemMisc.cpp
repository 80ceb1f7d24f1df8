// The item family's dispatcher: one table of the family's sub ids, each
// passed on whole to the handler of its topic, read here through the
// family's reader, or not built yet (logged once). Ids outside the table
// are ignored.
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"

namespace
{
struct FItemMiscRow
{
    BYTE Sub;
    // Handed the same message, or null.
    void (FZKNetRcv::*PassOn)(FSMessagePacket&);
    // Read here, or null.
    FZkRcvHandler Handler;
};

const FItemMiscRow ItemMiscRows[] = {
    {1, &FZKNetRcv::RCV_ItemMisc_Item, nullptr},
    {2, &FZKNetRcv::RCV_ItemMisc_Ground, nullptr},
    {3, &FZKNetRcv::RCV_ItemMisc_Equipment, nullptr},
    {4, nullptr, &ZkRcvBagMove},
    {5, nullptr, &ZkRcvRepair},
    {6, nullptr, nullptr}, // enhancement, forging and conversion
    {7, nullptr, &ZkRcvBagSort},
    {8, nullptr, nullptr},  // inlay effect removal
    {9, nullptr, nullptr},  // practice-book storage refusal
    {10, nullptr, nullptr}, // inlay holes
    {13, nullptr, &ZkRcvFrozenItems},
    {14, nullptr, nullptr}, // fusion
    {15, nullptr, nullptr}, // refine
    {16, nullptr, nullptr}, // pet feeding
    {18, nullptr, nullptr}, // binding
    {19, nullptr, nullptr}, // extraction store
    {21, nullptr, nullptr}, // flower gift
    {22, nullptr, &ZkRcvRentedBag},
    {23, nullptr, nullptr}, // martial-art book replacement
    {24, nullptr, nullptr}, // item-spend flags
    {25, nullptr, nullptr}, // status count-down pause
    {26, nullptr, nullptr}, // gem digging
    {32, nullptr, nullptr}, // look bonus
    {33, nullptr, nullptr}, // lock kinds
    {34, nullptr, nullptr}, // time locks
    {35, nullptr, nullptr}, // lock hours of kinds
    {36, nullptr, nullptr}, // treasure-shop sale time
    {41, nullptr, &ZkRcvRenameCard},
};

const TCHAR* const FamilyName = TEXT("FZKNetRcv::RCV_ItemMisc");
} // namespace

void FZKNetRcv::RCV_ItemMisc(FSMessagePacket& Packet)
{
    for (const FItemMiscRow& Row : ItemMiscRows)
    {
        if (Row.Sub != Packet.SubID)
            continue;
        if (Row.PassOn)
            (this->*Row.PassOn)(Packet);
        else if (Row.Handler)
        {
            const FZkRcvCase Case(Row.Sub, Row.Handler);
            ZkRcvDispatch(FZkRcvFamily{FamilyName, std::span<const FZkRcvCase>(&Case, 1)}, Packet);
        }
        else
            ZkRcvUnhandled(Packet);
        return;
    }
}
