// Equipment values the pages show: the refinement level an attack or
// defence value stands for (and back), the attack/defence wording, the
// comparison window's maps and the item icons.
#include "ui/FZkGUIDataMgr.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/EquipAddPointAtkDefType.h"
#include "items/ItemCodes.h"
#include "ui/BagAccess.h"

namespace
{
const INT TopLevel = 10; // refinement levels 0..10

// Crystals and the kinds that carry their level as their value.
bool LevelIsValue(WORD Type, bool bWithKind115)
{
    return FZkItemMgr::IsCrystal(Type) || Type == ZkItemType::ResourceCollector ||
           (bWithKind115 && Type == ZkItemType::TransformStone);
}

// Looks the item's rank up in the table and dereferences it without a test, so callers check
// HaveTable first. The result may be null when no record has that ID.
const EquipAddPointAtkDefType* RankRecord(const _ZK_ItemDataType& Item)
{
    const VORN_EquipAddPointAtkDefTable* Table = ZkGame::EquipAddPointAtkDef();
    return Table->GetRecordByID(Item.AtkRankID);
}

bool HaveTable()
{
    return ZkGame::EquipAddPointAtkDef();
}

struct FKindMap
{
    BYTE Kind;
    BYTE Value;
};
// The array's size is part of the reference type, so each map can have its own length. A kind the
// map doesn't list gives 0.
template <size_t N> BYTE MapKind(const FKindMap (&Map)[N], BYTE Kind)
{
    for (const FKindMap& M : Map)
        if (M.Kind == Kind)
            return M.Value;
    return 0;
}
const FKindMap ContrastST5[] = {{1, 5}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
const FKindMap ContrastST8[] = {{1, 8}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}};
const FKindMap ContrastEQ5[] = {{20, 6}, {21, 1}, {22, 3}, {23, 5}, {24, 2}};
const FKindMap ContrastEQ8[] = {{20, 4}, {21, 1}, {22, 3}, {23, 5}, {24, 2}, {25, 6}, {26, 8}, {27, 7}};
} // namespace

// Turns a stored attack or defence value back into its refinement level. 0 stands for level 0 as
// well as for a missing table, item, record or match, so callers can't tell these apart.
BYTE FZkGUIDataMgr::GetWDPoint(WORD ItemID, WORD WDValue)
{
    const _ZK_ItemDataType* Item = HaveTable() ? ZkBag::Item(ItemID) : nullptr;
    if (!Item)
        return 0;
    if (LevelIsValue(Item->ItemType, true))
        return static_cast<BYTE>(WDValue);
    const EquipAddPointAtkDefType* Record = RankRecord(*Item);
    if (!Record)
        return 0;
    // Searching from level 10 down makes the highest level win when a record repeats a value: with
    // the same value at levels 3 and 4, the answer is 4.
    for (INT i = TopLevel; i > 0; i--)
        if (Record->Value[i] == WDValue)
            return static_cast<BYTE>(i);
    return 0;
}

// The way back from GetWDPoint: the level indexes the rank record's values. Levels above 10 are
// refused before they can index the record.
WORD FZkGUIDataMgr::GetAtkDef(WORD ItemID, BYTE Level)
{
    const _ZK_ItemDataType* Item = HaveTable() ? ZkBag::Item(ItemID) : nullptr;
    if (!Item || Level > TopLevel)
        return 0;
    // Transform stones don't count as level carriers here, unlike in GetWDPoint; their value comes
    // from the rank record.
    if (LevelIsValue(Item->ItemType, false))
        return Level;
    const EquipAddPointAtkDefType* Record = RankRecord(*Item);
    return Record ? Record->Value[Level] : 0;
}

const TCHAR* FZkGUIDataMgr::WhatAorD(INT Kind)
{
    // One static buffer serves all calls, so a returned text lasts only until the next call; copy
    // it before calling again, as ValueAorD does.
    static TCHAR Text[1024];
    const TCHAR* Word = Kind >= ZkItemType::Blade && Kind <= ZkItemType::Trousers ? TEXT("攻擊 ")
                        : Kind >= ZkItemType::Head && Kind <= ZkItemType::Mask    ? TEXT("防禦 ")
                                                                                  : TEXT("威力 ");
    appStrncpy(Text, Word, 1024);
    return Text;
}

void FZkGUIDataMgr::ValueAorD(const _ZK_ItemDataType& Item, TCHAR* Text, INT TextSize)
{
    if (!Text || TextSize < 1)
        return;
    const FString Value =
        FString(WhatAorD(Item.ItemType)) + FString::Printf(TEXT("%d-%d"), Item.ValueLow, Item.ValueHigh);
    appStrncpy(Text, *Value, TextSize);
}

BYTE FZkGUIDataMgr::GetContrastST(BYTE Type, BYTE Kind)
{
    return Type == 5 ? MapKind(ContrastST5, Kind) : Type == 8 ? MapKind(ContrastST8, Kind) : 0;
}

BYTE FZkGUIDataMgr::GetContrastEQ(BYTE Type, BYTE Kind)
{
    return Type == 5 ? MapKind(ContrastEQ5, Kind) : Type == 8 ? MapKind(ContrastEQ8, Kind) : 0;
}

// Works out the level to compare with, by Type and Kind. For Type 5, level 50 gives 58 for kind 20
// and 48 for kinds 21 to 24; a pair not covered gives 0.
BYTE FZkGUIDataMgr::GetContrastLv(BYTE Type, BYTE Kind, BYTE Level)
{
    const bool bArmour = Kind >= 21 && Kind <= 24;
    if (Type == 5)
        return Kind == 20 ? static_cast<BYTE>(Level + 8) : bArmour ? static_cast<BYTE>(Level - 2) : 0;
    if (Type != 8)
        return 0;
    // Only two results exist here: level 59 gives 20, level 60 gives 60.
    if (Kind == 20 || Kind == 25)
        return Level < 60 ? 20 : 60;
    if (bArmour)
        return static_cast<BYTE>(Level - 2);
    return Kind == 26 || Kind == 27 ? Level : 0;
}

UMaterial* FZkGUIDataMgr::GetItemTexture(WORD ItemID)
{
    if (!ZkUi::Present())
        return nullptr;
    const _ZK_ItemDataType* Item = ZkBag::Item(ItemID);
    UMaterial* Texture = Item ? ZkUi::LoadTexture(1, *FString::Printf(TEXT("%d"), Item->IconNo)) : nullptr;
    // An unknown item and an icon that fails to load both fall back to this one picture.
    return Texture ? Texture : ZkUi::LoadTexture(1, TEXT("65536"));
}
