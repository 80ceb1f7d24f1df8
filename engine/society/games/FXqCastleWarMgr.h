// The record of a castle war: the alliance and the role holding each of five
// castles, the alliance holding each of four gates, and the castle in
// question. A plain record for the script pages (copied whole); nothing in
// the game makes one.
#pragma once

#include "Core.h"

class ENGINE_API FXqCastleWarMgr
{
public:
    enum
    {
        CASTLES = 5,
        GATES = 4,
    };

    FXqCastleWarMgr() { Reset(); }
    // Every owner, every gate, the castle ID and the spare byte to 0.
    void Reset();

    // Slots 0-4; others are ignored, and read as 0.
    void SetCastleOwner(BYTE Slot, WORD AllyID, DWORD RoleID);
    WORD GetCastleOwner_AllyID(BYTE Slot) const;
    DWORD GetCastleOnwer_RoleID(BYTE Slot) const;
    // Gates 0-3; others are ignored, and read as 0.
    void SetGateOwner(BYTE Gate, WORD AllyID);
    WORD GetGateOwner(BYTE Gate) const;
    // 0 leaves the castle in question as it was.
    void SetCastleID(BYTE ID);
    BYTE GetCastleID() const { return CastleID; }

private:
    struct FCastleOwner
    {
        WORD AllyID;
        DWORD RoleID;
    };

    BYTE Spare;
    BYTE CastleID;
    FCastleOwner CastleOwners[CASTLES];
    WORD GateOwners[GATES];
};
