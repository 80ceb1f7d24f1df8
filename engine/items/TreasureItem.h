// A record of "JQ_Treasure.dat" as stored there, packed: one good of the
// treasure shop. TreasureItemTable of FWTreasureMgr reads them. The bytes
// between the named fields are the shop pages' own (texts, prices).
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct TreasureItem
{
    WORD ID; // the shop item ID; for item mode 0 also the item's ID
    BYTE PageData1[21];
    BYTE SubCategory; // 1 to 10: the tab
    BYTE PageData2[2];
    // 1 to 3: the shop's category; the limit messages read it as the
    // limit kind (1 or 2).
    BYTE Category;
    BYTE PageData3[7];
    BYTE ListFlags[3]; // non-zero: also in the category's first, second, third list
    BYTE PageData4[4];
    // 0: the good is the item of its ID, 1: the item of ShownItemID (when
    // 10001 or above), 2: a gift set, 3: a lucky weapon box, 4: a pet box
    // (the item of ShownItemID).
    BYTE ItemMode;
    WORD ShownItemID;
    BYTE PageData5[3052];
};
#pragma pack(pop)

static_assert(sizeof(TreasureItem) == 3096);
static_assert(offsetof(TreasureItem, SubCategory) == 23);
static_assert(offsetof(TreasureItem, Category) == 26);
static_assert(offsetof(TreasureItem, ListFlags) == 34);
static_assert(offsetof(TreasureItem, ItemMode) == 41);
static_assert(offsetof(TreasureItem, ShownItemID) == 42);
