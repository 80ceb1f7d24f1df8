/*
 * Brings up the item manager, runs its per-frame work and tears it down again. The constructor
 * reads the item records first, then the texts and tables keyed by item ID, and a failed
 * allocation skips the loader that would fill that block. Each tick moves the ground objects,
 * compares the item page's values and advances the fireworks. An item awaiting confirmation stays
 * in the UsingItem fields until it is sent or cleared, and sending does not clear it.
 */
#include "items/FZkItemMgr.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/ActorRemoval.h"
#include "ui/PageParts.h"

#include <cstdlib>
#include <cstring>

namespace
{
// Zeroed memory in which no constructor runs, so it suits plain records and index arrays only. The
// result is null when the allocation fails, and it is released with FreeBlock, not delete.
template <class T> T* NewBlock(size_t Count)
{
    return static_cast<T*>(std::calloc(Count, sizeof(T)));
}

template <class T> void FreeBlock(T*& Block)
{
    std::free(Block);
    Block = nullptr;
}

template <class T> void DeleteTable(T*& Table)
{
    delete Table;
    Table = nullptr;
}
} // namespace

FZkItemMgr::FZkItemMgr()
{
    guard(FZkItemMgr::FZkItemMgr);
    // The effects are attached to records that must be loaded first.
    ClothIDs.AddItem(0);
    m_MountItems = NewBlock<_ZK_ItemDataType>(MOUNT_SLOTS);
    m_ItemIndex = NewBlock<WORD>(ITEM_IDS);
    if (m_MountItems && m_ItemIndex)
        ReadItemData();
    PickUps.Empty();
    m_ItemInfoIndex = NewBlock<WORD>(ITEM_IDS);
    m_ItemSourceIndex = NewBlock<WORD>(ITEM_IDS);
    if (m_ItemInfoIndex)
        LoadItemInfo();
    if (m_ItemSourceIndex)
        LoadItemSourceType();
    m_ItemEffTable = new ItemEffTable("ItemEff.dat", DataFolder);
    AddEffectToItemData();
    ClearBorrowItem();
    ResetBorrowPack();
    ClearUsingItem();
    ItemCounts = NewBlock<WORD>(ITEM_IDS);
    m_SkillTransTable = new VORN_SkillTransDataTable("skillTrans.dat", DataFolder);
    m_BookTransTable = new VORN_BookTransDataTable("Tips.dat", DataFolder);
    LoadLegendReductionTable();
    unguard;
}

FZkItemMgr::~FZkItemMgr()
{
    guard(FZkItemMgr::~FZkItemMgr);
    // PickUps holds bare pointers, so freeing the list alone would leave the spawned actors in the
    // level.
    RemoveAllGrndObj();
    DeleteTable(m_ItemEffTable);
    FreeItemData();
    FreeBlock(m_MountItems);
    FreeBlock(m_ItemIndex);
    FreeBlock(m_ItemInfos);
    FreeBlock(m_ItemInfoIndex);
    FreeBlock(m_ItemSources);
    FreeBlock(m_ItemSourceIndex);
    FreeBlock(ItemCounts);
    DeleteTable(m_SkillTransTable);
    DeleteTable(m_BookTransTable);
    DeleteTable(m_LegendReductionTable);
    unguard;
}

void FZkItemMgr::Tick(FLOAT DeltaSeconds)
{
    TickGrndObj(DeltaSeconds);
    WatchItemPageValues();
    TickFirework(DeltaSeconds);
}

void FZkItemMgr::WatchItemPageValues()
{
    BYTE Now[ZkUi::ItemPageBytes] = {};
    DWORD NowValue = 0;
    // Returning here keeps the seen values, so a change made while the values cannot be read is
    // noticed on the next tick that reads them.
    if (!ZkUi::ItemPageValues(Now, NowValue))
        return;
    // The values of the last tick: the bytes start at 0, the 32-bit value
    // at -1, so that its first sight redraws the page.
    static BYTE SeenBytes[ZkUi::ItemPageBytes] = {};
    static DWORD SeenValue = 0xFFFFFFFFu;
    const auto Redraw = [] { ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_Item")), ZkBagPage::Items); };
    // Every changed byte asks for its own redraw: two changed bytes and a changed 32-bit value
    // make three calls in one tick.
    for (size_t i = 0; i < sizeof(Now); i++)
        if (Now[i] != SeenBytes[i])
        {
            SeenBytes[i] = Now[i];
            Redraw();
        }
    if (NowValue != SeenValue)
    {
        SeenValue = NowValue;
        Redraw();
    }
}

void FZkItemMgr::ClearUsingItem()
{
    UsingItemIndex = 0;
    UsingItemID = 0;
    UsingItemKind = EITEMKIND_Bag;
}

void FZkItemMgr::SendUsingItem()
{
    UZKNet* Net = ZkGame::Net();
    // An item ID of 0 means that nothing waits. The index goes out as one byte, so it has to stay
    // within 255.
    if (UsingItemID && UsingItemKind == EITEMKIND_Bag && Net)
        Net->Send_ItemCommand(1, 1, static_cast<BYTE>(UsingItemIndex), 0, UsingItemID, 0);
}

void FZkItemMgr::LoadLegendReductionTable()
{
    // Dropping the old table first lets a repeated call reload the file without leaking; on the
    // first call the pointer is still null.
    DeleteTable(m_LegendReductionTable);
    m_LegendReductionTable =
        new CExternalTable<LegendReductionData, WORD>("litems.dat", DataFolder, ETI_Index, EMS_LargestID, 0);
}

const LegendReductionData* FZkItemMgr::GetLegendReductionDataByID(WORD ID) const
{
    return m_LegendReductionTable ? m_LegendReductionTable->GetRecordByID(ID) : nullptr;
}

bool FZkItemMgr::GetLegendReductionTableIndexByID(WORD ID, WORD& Position) const
{
    // Without the table the answer is false and Position keeps the caller's value.
    return m_LegendReductionTable && m_LegendReductionTable->GetIndexByID(ID, Position);
}
