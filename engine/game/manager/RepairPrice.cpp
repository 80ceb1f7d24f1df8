// The repair price of a piece of equipment from its wear: resource
// collectors by per cent, everything else by the repair price table of the
// user-interface data model.
#include "game/manager/FZkGameMgr.h"

#include "ui/UiTables.h"
#include "items/FZkItemMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// Resource collectors are repaired by the per cent of wear.
constexpr WORD CollectorKind = 48;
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
    if (Item->ItemType == CollectorKind)
        return Max<DWORD>(static_cast<DWORD>(Wear * 100), 1);

    const StoreFixPriceTable* Table = m_FZkGUIDataMgr ? m_FZkGUIDataMgr->m_StoreFixPriceTable : nullptr;
    if (!Table)
        return 0;
    // The item's grade picks the price step.
    const WORD Level = Item->EquipClass;
    for (INT i = 0; i < Table->GetRecordAmount(); i++)
    {
        const FixPriceTable* Step = Table->GetRecordByIndex(static_cast<BYTE>(i));
        if (Step && (Level == 0 || Step->LevelLimit >= Level))
            return static_cast<DWORD>(Wear * Step->Price);
    }
    return 0;
    unguard;
}
