/*
 * Keeps castle and gate owners in fixed arrays behind index checks, so a reader gets 0 both for an
 * owner that was never set and for an index out of range.
 */
#include "society/games/FXqCastleWarMgr.h"

void FXqCastleWarMgr::Reset()
{
    // The fields have no initialisers and the constructor relies on this method, so a new field
    // must be cleared here too.
    Spare = 0;
    CastleID = 0;
    for (FCastleOwner& Owner : CastleOwners)
        Owner = FCastleOwner{};
    for (WORD& Gate : GateOwners)
        Gate = 0;
}

void FXqCastleWarMgr::SetCastleOwner(BYTE Slot, WORD AllyID, DWORD RoleID)
{
    if (Slot >= CASTLES)
        return;
    CastleOwners[Slot].AllyID = AllyID;
    CastleOwners[Slot].RoleID = RoleID;
}

WORD FXqCastleWarMgr::GetCastleOwner_AllyID(BYTE Slot) const
{
    return Slot < CASTLES ? CastleOwners[Slot].AllyID : 0;
}

DWORD FXqCastleWarMgr::GetCastleOnwer_RoleID(BYTE Slot) const
{
    return Slot < CASTLES ? CastleOwners[Slot].RoleID : 0;
}

void FXqCastleWarMgr::SetGateOwner(BYTE Gate, WORD AllyID)
{
    if (Gate < GATES)
        GateOwners[Gate] = AllyID;
}

WORD FXqCastleWarMgr::GetGateOwner(BYTE Gate) const
{
    return Gate < GATES ? GateOwners[Gate] : 0;
}

void FXqCastleWarMgr::SetCastleID(BYTE ID)
{
    // Once a castle is set, only Reset brings the ID back to 0.
    if (ID != 0)
        CastleID = ID;
}
