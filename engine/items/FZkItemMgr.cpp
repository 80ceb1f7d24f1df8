#include "items/FZkItemMgr.h"

#include "game/hooks/GameNativeClasses.h"
#include "roles/ActorRemoval.h"

FZkItemMgr::FZkItemMgr()
{
    guard(FZkItemMgr::FZkItemMgr);
    m_ItemDataTable = new ItemDataTable("Object.dat", DataFolder, EMS_KeyRange);
    m_ItemEffTable = new ItemEffTable("ItemEff.dat", DataFolder);
    m_SkillTransTable = new VORN_SkillTransDataTable("skillTrans.dat", DataFolder);
    m_BookTransTable = new VORN_BookTransDataTable("Tips.dat", DataFolder);
    LoadLegendReductionTable();
    unguard;
}

FZkItemMgr::~FZkItemMgr()
{
    guard(FZkItemMgr::~FZkItemMgr);
    RemoveAllGrndObj();
    delete m_ItemDataTable;
    delete m_ItemEffTable;
    delete m_SkillTransTable;
    delete m_BookTransTable;
    delete m_LegendReductionTable;
    m_ItemDataTable = nullptr;
    m_ItemEffTable = nullptr;
    m_SkillTransTable = nullptr;
    m_BookTransTable = nullptr;
    m_LegendReductionTable = nullptr;
    unguard;
}

void FZkItemMgr::Tick(FLOAT DeltaSeconds)
{
    // The item delays come with the item code.
    TickGrndObj(DeltaSeconds);
}

const _ZK_ItemDataType* FZkItemMgr::GetItemData(WORD ItemID) const
{
    // The mount table, the wardrobe list and the item effects built while
    // loading come with the item code.
    return m_ItemDataTable ? m_ItemDataTable->GetRecordByID(ItemID) : nullptr;
}

void FZkItemMgr::LoadLegendReductionTable()
{
    m_LegendReductionTable =
        new CExternalTable<LegendReductionData, WORD>("litems.dat", DataFolder, ETI_Index, EMS_LargestID, 0);
}

const LegendReductionData* FZkItemMgr::GetLegendReductionDataByID(WORD ID) const
{
    return m_LegendReductionTable ? m_LegendReductionTable->GetRecordByID(ID) : nullptr;
}

bool FZkItemMgr::GetLegendReductionTableIndexByID(WORD ID, WORD& Position) const
{
    return m_LegendReductionTable && m_LegendReductionTable->GetIndexByID(ID, Position);
}

void FZkItemMgr::AddPickUp(AZkPickUp* PickUp)
{
    if (PickUp)
        PickUps.AddItem(PickUp);
}

void FZkItemMgr::HideAllPickUp()
{
    for (AZkPickUp* PickUp : PickUps)
        PickUp->bHidden = 1;
}

void FZkItemMgr::ShowAllPickUp()
{
    for (AZkPickUp* PickUp : PickUps)
        PickUp->bHidden = 0;
}

void FZkItemMgr::RemoveAllGrndObj()
{
    guard(FZkItemMgr::RemoveAllGrndObj);
    for (AZkPickUp*& PickUp : PickUps)
    {
        ZkDestroyActor(PickUp->AttachedActor);
        TArray<AActor*> Attached = PickUp->Attached;
        for (AActor*& Actor : Attached)
            ZkDestroyActor(Actor);
        ZkDestroyActor(PickUp);
    }
    PickUps.Empty();
    unguard;
}

void FZkItemMgr::PurgeTarget(AActor* Actor)
{
    if (!Actor)
        return;
    for (AZkPickUp* PickUp : PickUps)
        if (PickUp->TargetActor == Actor)
            PickUp->TargetActor = nullptr;
    for (INT i = PickUps.Num() - 1; i >= 0; i--)
        if (PickUps(i) == Actor)
            PickUps.Remove(i);
}
