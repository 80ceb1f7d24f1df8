// The item manager: the item tables, the ground items of the scene and the
// lookups of item records.
#pragma once

#include "Core.h"

#include "items/ItemTables.h"

class AActor;
class AZkPickUp;

class ENGINE_API FZkItemMgr
{
public:
    FZkItemMgr();
    ~FZkItemMgr();
    FZkItemMgr(const FZkItemMgr&) = delete;
    FZkItemMgr& operator=(const FZkItemMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);

    // The item's definition record, or null when the ID names no item.
    const _ZK_ItemDataType* GetItemData(WORD ItemID) const;
    void LoadLegendReductionTable();
    // Null without the "litems.dat" table, else its record of that ID.
    const LegendReductionData* GetLegendReductionDataByID(WORD ID) const;
    bool GetLegendReductionTableIndexByID(WORD ID, WORD& Position) const;

    // Ground items.
    void AddPickUp(AZkPickUp* PickUp);
    void HideAllPickUp();
    void ShowAllPickUp();
    // Destroys every ground item with the actors attached to it.
    void RemoveAllGrndObj();
    // Forgets a destroyed actor.
    void PurgeTarget(AActor* Actor);

    ItemDataTable* m_ItemDataTable{}; // "Object.dat"
    ItemEffTable* m_ItemEffTable{};
    VORN_SkillTransDataTable* m_SkillTransTable{};
    VORN_BookTransDataTable* m_BookTransTable{};
    CExternalTable<LegendReductionData, WORD>* m_LegendReductionTable{};
    TArray<AZkPickUp*> PickUps;
};
