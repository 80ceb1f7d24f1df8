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
    {6, nullptr, &ZkRcvEnhance},
    {7, nullptr, &ZkRcvBagSort},
    {8, nullptr, &ZkRcvInlayRemoved},
    {9, nullptr, &ZkRcvBookRefused},
    {10, nullptr, &ZkRcvInlayHole},
    {13, nullptr, &ZkRcvFrozenItems},
    {14, nullptr, &ZkRcvFusion},
    {15, nullptr, &ZkRcvRefine},
    {16, nullptr, &ZkRcvPetFeeding},
    {18, nullptr, &ZkRcvBinding},
    {19, nullptr, &ZkRcvExtractStore},
    {21, nullptr, &ZkRcvFlowers},
    {22, nullptr, &ZkRcvRentedBag},
    {23, nullptr, &ZkRcvBookReplaced},
    {24, nullptr, &ZkRcvItemSpent},
    {25, nullptr, &ZkRcvStatusPause},
    {26, nullptr, &ZkRcvGemDug},
    {32, nullptr, &ZkRcvLookBonus},
    {33, nullptr, &ZkRcvLockKinds},
    {34, nullptr, &ZkRcvTimeLocks},
    {35, nullptr, &ZkRcvLockHours},
    {36, nullptr, &ZkRcvSaleDate},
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
