// Attaching the "ItemEff.dat" records to their items: the records of one
// item stand next to each other, and the item keeps where they begin and how
// many there are.
#include "items/FZkItemMgr.h"

namespace
{
void ReportBadEffects()
{
    appDebugMessagef(TEXT("ItemEff.dat error!"));
}
} // namespace

void FZkItemMgr::AddEffectToItemData()
{
    guard(FZkItemMgr::AddEffectToItemData);
    if (!m_ItemEffTable || !m_ZkItems || !m_ItemNum)
        return;
    const ItemEffRecord* First = m_ItemEffTable->GetRecordByIndex(0);
    if (!First)
        return;
    // Stores one group on its item; false when the item already has one
    // (its records were not consecutive). A group of an item that is not
    // defined is passed over.
    const auto Store = [this](WORD ItemID, INT Start, INT Count)
    {
        const WORD Position = m_ItemIndex[ItemID];
        if (Position == NO_ITEM || Position >= m_ItemNum)
            return true;
        _ZK_ItemDataType& Item = m_ZkItems[Position];
        if (Item.EffFirst || Item.EffCount)
            return false;
        Item.EffFirst = static_cast<WORD>(Start);
        Item.EffCount = static_cast<BYTE>(Count);
        return true;
    };
    WORD Current = First->ItemID;
    INT Start = 0, Count = 1;
    if (!Current)
        return ReportBadEffects();
    const INT Records = m_ItemEffTable->GetRecordAmount();
    for (INT i = 1; i < Records; i++)
    {
        const ItemEffRecord* Record = m_ItemEffTable->GetRecordByIndex(static_cast<WORD>(i));
        if (!Record)
            continue;
        if (!Record->ItemID)
            return ReportBadEffects();
        if (Record->ItemID == Current)
        {
            Count++;
            continue;
        }
        if (!Store(Current, Start, Count))
            return ReportBadEffects();
        Current = Record->ItemID;
        Start = i;
        Count = 1;
    }
    if (!Store(Current, Start, Count))
        ReportBadEffects();
    unguard;
}
