// The repair price of a piece of equipment from its wear: resource
// collectors by per cent, everything else by the repair price table of the
// user-interface data model.
#include "game/manager/FZkGameMgr.h"

#include "ui/UiTables.h"
#include "items/FZkItemMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
// Fields of the item definition record ("Object.dat", 204 bytes) by offset.
constexpr INT ItemKindOffset = 30;
constexpr INT ItemLevelOffset = 72;
// Resource collectors are repaired by the per cent of wear.
constexpr WORD CollectorKind = 48;

WORD ItemWord(const _ZK_ItemDataType* Item, INT Offset)
{
    WORD Value;
    memcpy(&Value, reinterpret_cast<const BYTE*>(Item) + Offset, sizeof(Value));
    return Value;
}
} // namespace

DWORD FZkGameMgr::f_GetFixEquipPrice(WORD ItemID, BYTE Durability, BYTE MaxDurability)
{
    guard(FZkGameMgr::f_GetFixEquipPrice);
    const _ZK_ItemDataType* Item = m_FZkItemMgr ? m_FZkItemMgr->GetItemData(ItemID) : nullptr;
    if (!Item || MaxDurability == 0)
        return 0;
    // A durability above its maximum is no wear (the original priced it
    // negative, which reads as a huge amount).
    if (Durability >= MaxDurability)
        return 0;
    const FLOAT Wear = 1.0f - static_cast<FLOAT>(Durability) / MaxDurability;
    if (ItemWord(Item, ItemKindOffset) == CollectorKind)
        return Max<DWORD>(static_cast<DWORD>(Wear * 100), 1);

    const StoreFixPriceTable* Table = m_FZkGUIDataMgr ? m_FZkGUIDataMgr->m_StoreFixPriceTable : nullptr;
    if (!Table)
        return 0;
    const WORD Level = ItemWord(Item, ItemLevelOffset);
    for (INT i = 0; i < Table->GetRecordAmount(); i++)
    {
        const FixPriceTable* Step = Table->GetRecordByIndex(static_cast<BYTE>(i));
        if (Step && (Level == 0 || Step->LevelLimit >= Level))
            return static_cast<DWORD>(Wear * Step->Price);
    }
    return 0;
    unguard;
}
