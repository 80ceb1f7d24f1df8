// The goods the server sells now and the 85 tab lists the shop pages show
// them in: which good goes into which list, the lists' page counts, and the
// pages' (category, tab, sub-tab) address of each list.
#include "items/FWTreasureMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/TreasureKinds.h"

using namespace ZkTreasure;

namespace
{
// Lists 0 to 68 are three blocks of 23, one per category; 69 to 71 hold mount parts, 72 to 74
// bundles and 76 to 84 the late tabs. UpdateData puts nothing into 75.
constexpr INT NEVER_FILLED = 75;
constexpr INT FIRST_MOUNT_PARTS = 69; // + category - 1
constexpr INT FIRST_BUNDLES = 72;     // + category - 1
constexpr INT FIRST_LATE_TABS = 76;   // + 3 * (category - 1): sub-categories 8 to 10

// Within a category's 23 lists.
enum : INT
{
    AT_Flags = 0,    // +0 to +2: the three list flags
    AT_SubOne = 3,   // +3 to +5: sub-categories 1 to 3
    AT_SubFour = 6,  // every good of sub-category 4
    AT_Weapons = 7,  // then by kind, +7 to +19
    AT_SubFive = 20, // sub-category 5
    AT_SubSix = 21,  // +21, +22: sub-categories 6 and 7
};

// The list of sub-category 4 an item kind adds to (beyond the category's
// first of sub-category 4), -1 for none; Category is 1 to 3.
INT KindList(WORD Kind, INT Base, INT Category)
{
    // Base is the first list of the category's block. Kind 64 in category 2 gives 23 + 10 = 33.
    if (IsWeaponKind(Kind))
        return Base + AT_Weapons;
    // These have one list per category outside the blocks: category 2 gives 70.
    if (Kind >= 103 && Kind <= 105)
        return FIRST_MOUNT_PARTS + Category - 1;
    if (IsMountKind(Kind))
        return Base + 17;
    // Together with the weapons at +7 and the mounts at +17, these offsets fill +7 to +19.
    static const struct
    {
        WORD Kind;
        INT At;
    } Kinds[] = {{65, 8},  {68, 9},  {64, 10}, {69, 11},  {66, 12}, {62, 13},
                 {67, 14}, {70, 15}, {63, 16}, {200, 18}, {71, 19}};
    for (const auto& K : Kinds)
        if (K.Kind == Kind)
            return Base + K.At;
    // AddToList drops -1, so such a good appears only in the category's whole sub-category 4 list.
    return -1;
}

bool ValidList(INT List)
{
    return List >= 0 && List < FWTreasureMgr::KIND_LISTS;
}

// Lists paged by four: a category's lists of sub-categories 4 and 5, the
// mounts' parts and the bundles.
bool PagedByFour(INT List)
{
    // Covers lists 69 to 74, which lie outside the category blocks.
    if (List >= FIRST_MOUNT_PARTS && List < NEVER_FILLED)
        return true;
    const INT At = List % FWTreasureMgr::CATEGORY_LISTS;
    // The upper bound is needed because the late tabs 76 to 84 have remainders 7 to 15 and would
    // otherwise pass as sub-category 4 lists.
    return List < 3 * FWTreasureMgr::CATEGORY_LISTS && At >= AT_SubFour && At <= AT_SubFive;
}

// Rounds up: 9 goods at 8 per page make 2 pages, and an empty list has 0.
WORD Pages(INT Count, INT PerPage)
{
    return static_cast<WORD>((Count + PerPage - 1) / PerPage);
}
} // namespace

// Empties only the server's goods; the tab lists keep their old content until UpdateData runs.
void FWTreasureMgr::ClearServerTreasureData()
{
    ServerTreasures.Empty();
}

void FWTreasureMgr::AddOneServerTreasureData(const _Treasure_ItemS& Item)
{
    ServerTreasures.AddItem(Item);
}

INT FWTreasureMgr::GetServerTreasureDataNum() const
{
    return ServerTreasures.Num();
}

WORD FWTreasureMgr::GetServerTreasureIDbyServerIdx(INT I) const
{
    return I >= 0 && I < ServerTreasures.Num() ? ServerTreasures(I).ShopItemID : 0;
}

// Returns the ServerIndex stored with the first matching good, not its position in the array; 0
// when the ID is 0 or not on sale.
WORD FWTreasureMgr::FindServerTreasureIndex(WORD ShopItemID) const
{
    if (!ShopItemID)
        return 0;
    for (INT i = 0; i < ServerTreasures.Num(); i++)
        if (ServerTreasures(i).ShopItemID == ShopItemID)
            return ServerTreasures(i).ServerIndex;
    return 0;
}

// Ignores a list number out of range, which lets callers pass on KindList's -1 unchecked.
void FWTreasureMgr::AddToList(INT List, WORD ShopItemID)
{
    if (ValidList(List))
        KindIndex[List].AddItem(ShopItemID);
}

// Rebuilds the tab lists and page counts from the server's goods, so call it after those have
// changed. Without an item manager it returns before clearing and the old lists stay.
void FWTreasureMgr::UpdateData()
{
    guard(FWTreasureMgr::UpdateData);
    if (!ZkGame::Items())
        return;
    ClearClientTreaIndexData();
    for (INT i = 0; i < ServerTreasures.Num(); i++)
    {
        const TreasureItem* Good = GetTreasureData(ServerTreasures(i).ShopItemID);
        // Skips goods without a shop record. The category check also protects the list arithmetic
        // below, which expects 1 to 3.
        if (!Good || Good->Category < 1 || Good->Category > 3)
            continue;
        const INT Category = Good->Category;
        const INT Base = CATEGORY_LISTS * (Category - 1);
        // Flags are independent of the sub-category, so one good can stand in several flag lists
        // as well as in its own tab.
        for (INT Flag = 0; Flag < 3; Flag++)
            if (Good->ListFlags[Flag])
                AddToList(Base + AT_Flags + Flag, Good->ID);
        const BYTE Sub = Good->SubCategory;
        // Sub-categories 8 to 10 lie beyond the blocks: category 3, sub-category 9 goes to 76 + 6
        // + 1 = 83.
        if (Sub >= 1 && Sub <= 3)
            AddToList(Base + AT_SubOne + Sub - 1, Good->ID);
        else if (Sub == 4)
            AddToSubCategory4(*Good, Base, Category);
        else if (Sub == 5)
            AddToSubCategory5(*Good, Base);
        else if (Sub == 6 || Sub == 7)
            AddToList(Base + AT_SubSix + Sub - 6, Good->ID);
        else if (Sub >= 8 && Sub <= 10)
            AddToList(FIRST_LATE_TABS + 3 * (Category - 1) + Sub - 8, Good->ID);
    }
    // Counts from the finished lists, so it has to come last.
    CountPages();
    unguard;
}

// Lists a good in its category's whole sub-category 4 list and in a list for its kind. The lists
// store the shop ID, even when the kind comes from another, shown item.
void FWTreasureMgr::AddToSubCategory4(const TreasureItem& Good, INT Base, INT Category)
{
    WORD ItemID = 0;
    // A shown item below FIRST_SHOWN_ITEM leaves ItemID at 0, and as its mode is no bundle mode
    // either, the good is not listed.
    if (Good.ItemMode == MODE_Shown && Good.ShownItemID >= FIRST_SHOWN_ITEM)
        ItemID = Good.ShownItemID;
    else if (Good.ItemMode == MODE_Own)
        ItemID = Good.ID;
    if (ItemID)
    {
        const _ZK_ItemDataType* Item = ItemOf(ItemID);
        if (!Item)
            return;
        AddToList(Base + AT_SubFour, Good.ID);
        AddToList(KindList(Item->ItemType, Base, Category), Good.ID);
        return;
    }
    // Bundles have no single item to sort by, so the mode decides: a gift set goes to the bundles'
    // list, 74 in category 3, and a lucky weapon box among the weapons. The good's own ID must be
    // a defined item of the bundle kind.
    if ((Good.ItemMode == MODE_GiftSet || Good.ItemMode == MODE_LuckyWeapon) &&
        KindOf(Good.ID) == KIND_Bundle)
    {
        AddToList(Base + AT_SubFour, Good.ID);
        AddToList(Good.ItemMode == MODE_GiftSet ? FIRST_BUNDLES + Category - 1 : Base + AT_Weapons, Good.ID);
    }
}

// Sub-category 5 has a single list without division by kind. A pet box is accepted through its
// shown item, with no lower limit on that ID.
void FWTreasureMgr::AddToSubCategory5(const TreasureItem& Good, INT Base)
{
    WORD ItemID = 0;
    if (Good.ItemMode == MODE_Shown && Good.ShownItemID >= FIRST_SHOWN_ITEM)
        ItemID = Good.ShownItemID;
    else if (Good.ItemMode == MODE_Own)
        ItemID = Good.ID;
    else if (Good.ItemMode == MODE_PetBox)
        ItemID = Good.ShownItemID;
    // Gift sets and lucky weapon boxes leave ItemID at 0, for which ItemOf returns null, so they
    // are not listed here.
    if (ItemOf(ItemID))
        AddToList(Base + AT_SubFive, Good.ID);
}

void FWTreasureMgr::CountPages()
{
    for (INT List = 0; List < KIND_LISTS; List++)
        if (List != NEVER_FILLED)
            NewTreasurePageNum[List] = Pages(KindIndex[List].Num(), PagedByFour(List) ? 4 : 8);
}

// Leaves the page counts as they are; UpdateData recounts them after refilling, and
// ClearNewTreasurePageNum resets them separately.
void FWTreasureMgr::ClearClientTreaIndexData()
{
    for (TArray<WORD>& List : KindIndex)
        List.Empty();
}

void FWTreasureMgr::ClearNewTreasurePageNum()
{
    for (WORD& Count : NewTreasurePageNum)
        Count = 0;
}

INT FWTreasureMgr::GetOneKindTreasureNum(INT List) const
{
    return ValidList(List) ? KindIndex[List].Num() : 0;
}

// Hands out a copy, so changing Out does not touch the shop's list. An invalid list number gives
// an empty array.
void FWTreasureMgr::GetOneKindIndex(INT List, TArray<WORD>& Out) const
{
    Out.Empty();
    if (ValidList(List))
        Out = KindIndex[List];
}

// Replaces one list until the next UpdateData rebuilds it. Mode 0 counts pages of eight and mode 1
// pages of four, so 9 goods make 2 or 3 pages; another mode sets 0 pages.
void FWTreasureMgr::SetOneKindIndex(INT List, TArray<WORD>& In, INT Mode)
{
    if (!ValidList(List))
        return;
    KindIndex[List] = In;
    NewTreasurePageNum[List] = Mode == 0 ? Pages(In.Num(), 8) : Mode == 1 ? Pages(In.Num(), 4) : 0;
}

INT FWTreasureMgr::GetNewTreasurePageNum(INT List) const
{
    return ValidList(List) ? NewTreasurePageNum[List] : 0;
}

// Gives the zero-based place of the first match; Position is left untouched when the good is not
// found.
bool FWTreasureMgr::FindItemInOneKind(INT List, WORD ShopItemID, INT& Position) const
{
    if (!ValidList(List))
        return false;
    for (INT i = 0; i < KindIndex[List].Num(); i++)
        if (KindIndex[List](i) == ShopItemID)
        {
            Position = i;
            return true;
        }
    return false;
}

// Turns a list number into category A, tab B and sub-tab C. An invalid number gives three zeros,
// while list 75 leaves the arguments as they were.
void FWTreasureMgr::TransformIndexToKind(INT List, INT& A, INT& B, INT& C) const
{
    if (!ValidList(List))
    {
        A = B = C = 0;
        return;
    }
    if (List < 3 * CATEGORY_LISTS)
    {
        // Offsets 0 to 5 are tabs of their own, 6 to 19 share tab 6 with sub-tabs 0 to 13, and 20
        // to 22 become tabs 7 to 9. List 33 has offset 10 and gives 2, 6, 4. Mount parts and
        // bundles below continue tab 6 as sub-tabs 14 and 15.
        const INT At = List % CATEGORY_LISTS;
        A = List / CATEGORY_LISTS + 1;
        B = At < AT_SubFour ? At : At < AT_SubFive ? AT_SubFour : At - 13;
        C = At >= AT_SubFour && At < AT_SubFive ? At - AT_SubFour : 0;
    }
    else if (List < FIRST_BUNDLES)
        A = List - FIRST_MOUNT_PARTS + 1, B = 6, C = 14;
    else if (List < NEVER_FILLED)
        A = List - FIRST_BUNDLES + 1, B = 6, C = 15;
    else if (List > NEVER_FILLED)
        A = (List - FIRST_LATE_TABS) / 3 + 1, B = 10 + (List - FIRST_LATE_TABS) % 3, C = 0;
}

// Finds the page address of a good and its position in that list. It searches the lists as last
// filled, and the lowest matching number wins. When it returns false, the output arguments are
// unchanged.
bool FWTreasureMgr::CalculateSearchItemKind(WORD ShopItemID, INT& A, INT& B, INT& C, INT& Position) const
{
    const TreasureItem* Good = ShopItemID ? GetTreasureData(ShopItemID) : nullptr;
    if (!Good)
        return false;
    // The flag lists repeat goods that have a tab of their own.
    const bool bSkipFlags = Good->SubCategory == 4 || Good->SubCategory == 5;
    for (INT List = 0; List < KIND_LISTS; List++)
    {
        if (!KindIndex[List].Num())
            continue;
        // The bound keeps lists 69 to 71, whose remainders are also 0 to 2, from being taken for
        // flag lists.
        if (bSkipFlags && List < 3 * CATEGORY_LISTS && List % CATEGORY_LISTS < AT_SubOne)
            continue;
        // A sub-category 4 good is met in the whole list at +6 before its kind's list, so its
        // sub-tab comes out as 0.
        if (FindItemInOneKind(List, ShopItemID, Position))
        {
            TransformIndexToKind(List, A, B, C);
            return true;
        }
    }
    return false;
}
