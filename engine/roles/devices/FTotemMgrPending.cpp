// The totem manager's operations that the role code calls before the totem
// code brings them; each does the least.
#include "roles/devices/FTotemMgr.h"

#include "Pawn.h"
#include "roles/devices/FTotem.h"

// No totem waits for its master yet.
void FTotemMgr::CheckMasterAppear(DWORD, FZkPlayer*) {}

// The totems' own hiding comes with the totem code: their pawns follow.
void FTotemMgr::SetMasterTotemsHidden(DWORD MasterID, bool bHidden)
{
    for (FTotem* Totem : Totems)
        if (Totem && Totem->MasterID == MasterID && Totem->Pawn)
            Totem->Pawn->bHidden = bHidden;
}

// The totem's hit looks come with the totem code: a hit changes nothing yet.
void FTotem::BeAttacked(ZkDamageQueueType, DWORD, DWORD, bool, bool, BYTE, INT, FRotator, ZkDamageClass,
                        DWORD)
{
}
