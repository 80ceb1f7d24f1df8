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
    // Plays the item's use sound.
    void PlayItemSound(WORD ItemID);
    void LoadLegendReductionTable();
    // Null without the "litems.dat" table, else its record of that ID.
    const LegendReductionData* GetLegendReductionDataByID(WORD ID) const;
    bool GetLegendReductionTableIndexByID(WORD ID, WORD& Position) const;

    // Ground items.
    // Spawns and registers one ground object; Pos (and From) with Z 0 are
    // grid points of that floor. False for a known ID, an unknown item or a
    // mesh that does not load.
    bool InsertGrndObj(DWORD ObjID, DWORD ItemID, FVector Pos, BYTE Floor, BYTE Count, BYTE Mode,
                       FVector From, AActor* Target);
    AZkPickUp* GetGrndObjbyID(DWORD ObjID);
    // Both answer true; an ID not on the ground changes nothing.
    bool DestroyGrndObj(DWORD ObjID);
    bool DestroyGrndObj(AZkPickUp* PickUp);
    // Ticks every ground object; one may destroy itself meanwhile.
    void TickGrndObj(FLOAT DeltaSeconds);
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

private:
    // Gives the new ground object its mesh and size; false when none loads.
    bool SetGroundLooks(AZkPickUp& PickUp, const _ZK_ItemDataType& Item);
    // Sets the flight values of the drop mode.
    void StartFlight(AZkPickUp& PickUp, BYTE Mode, const FVector& From, AActor* Target);
    INT CollectCounter = 0; // fans consecutive collected drops over twelve directions
};
