// The auction house's records: an item on offer in a sub-class list, a
// pending change of one list entry, an item the own role has on sale, and
// the category tree read from "BidCat.dat".
#pragma once

#include "Core.h"

#include "game/manager/RoleItemRecords.h"

#include <cstddef>

#pragma pack(push, 1)
// One item on offer; its place in its sub-class list is Position - 1.
struct VORN_AuctionItem
{
    enum
    {
        TEXT_BYTES = 18,
    };
    WORD Position;         // 0: 1-based
    _ZK_ObjType Item;      // 2: its Quantity is 1 for an item that does not stack
    char Text[TEXT_BYTES]; // 22: the offer's text (the seller), 0-terminated
    DWORD Price;           // 40
    WORD NeedLevel;        // 44: the definition's, a sort key
    WORD EquipClass;       // 46: the definition's, a sort key
    WORD Rank;             // 48: equipment ranks 1-6, else 0
    BYTE RefineLevel;      // 50
    BYTE EffectCount;      // 51: non-zero random effects, 0-2
    WORD EffectSum;        // 52: the values of those effects
    BYTE bFilled;          // 54: 0 while a pending removal hides it
    BYTE Unused55;
};

// A change of one list entry kept while the player browses its list.
struct VORN_AuctionQueuedData
{
    enum : BYTE
    {
        OP_Put = 1,
        OP_Remove = 2,
    };
    BYTE Operation;                          // 0
    BYTE ClassNo;                            // 1
    BYTE SubClassNo;                         // 2
    BYTE Unused3;                            // 3
    WORD Position;                           // 4
    _ZK_ObjType Item;                        // 6
    char Text[VORN_AuctionItem::TEXT_BYTES]; // 26: 0-terminated
    DWORD Price;                             // 44
};

// An item the own role has on sale.
struct VORN_AuctionSellingItem
{
    BYTE ClassNo;     // 0
    BYTE SubClassNo;  // 1
    WORD Position;    // 2
    _ZK_ObjType Item; // 4
    DWORD Price;      // 24
    WORD Rank;        // 28
    BYTE RefineLevel; // 30
    BYTE Unused31;
};
#pragma pack(pop)

static_assert(sizeof(VORN_AuctionItem) == 56);
static_assert(offsetof(VORN_AuctionItem, Text) == 22);
static_assert(offsetof(VORN_AuctionItem, Price) == 40);
static_assert(offsetof(VORN_AuctionItem, bFilled) == 54);
static_assert(sizeof(VORN_AuctionQueuedData) == 48);
static_assert(offsetof(VORN_AuctionQueuedData, Price) == 44);
static_assert(sizeof(VORN_AuctionSellingItem) == 32);

// A class and sub-class pair (1-based numbers or 0-based positions, as the
// look-up that gives it says).
struct VORN_AuctionClassID
{
    BYTE Class;
    BYTE Sub;
};

// The categories' names: 13 bytes as stored, and a terminator.
enum
{
    AUCTION_NAME_BYTES = 13,
};

struct VORN_AuctionSubClass
{
    char Name[AUCTION_NAME_BYTES + 1]{};
    // The item types of the sub-class; the first is its sub-class ID.
    TArray<BYTE> Kinds;
};

struct VORN_AuctionClass
{
    BYTE ClassNo{}; // its 1-based place in the file
    char Name[AUCTION_NAME_BYTES + 1]{};
    TArray<VORN_AuctionSubClass*> SubClasses;
};

// The entries of one sub-class by position; empty places are null.
using VORN_AuctionItemList = TArray<VORN_AuctionItem*>;
