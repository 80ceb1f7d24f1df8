// The totems of the scene.
#pragma once

#include "Core.h"

class AActor;
class FTotem;
class FZkPlayer;

class ENGINE_API FTotemMgr
{
public:
    FTotemMgr();
    ~FTotemMgr();
    FTotemMgr(const FTotemMgr&) = delete;
    FTotemMgr& operator=(const FTotemMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Adds a totem; the manager owns it.
    void AddTotem(FTotem* Totem);
    void ResetAutoSelected();
    // Removes and frees the totems whose master's pawn was destroyed.
    void CheckPurgedMaster(AActor* MasterPawn);
    // Empties the second list, then removes and frees every totem.
    void ClearTotems();
    // Totems waiting for this master bind to it.
    void CheckMasterAppear(DWORD MasterID, FZkPlayer* Master);
    // Hides or shows every totem of that master.
    void SetMasterTotemsHidden(DWORD MasterID, bool bHidden);
    // The totem of that ID, or null.
    FTotem* GetTotemByID(WORD TotemID);

    TArray<FTotem*> Totems;
    // Totems waiting for their master (not owned).
    TArray<FTotem*> PendingTotems;

private:
    static void FreeTotem(FTotem* Totem);
};
