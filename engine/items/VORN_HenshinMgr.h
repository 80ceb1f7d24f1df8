// Transformations: the forms the own role can take and their attributes.
#pragma once

#include "Core.h"

class ENGINE_API VORN_HenshinMgr
{
public:
    VORN_HenshinMgr();
    // The owner deletes it through this virtual destructor.
    virtual ~VORN_HenshinMgr();
    VORN_HenshinMgr(const VORN_HenshinMgr&) = delete;
    VORN_HenshinMgr& operator=(const VORN_HenshinMgr&) = delete;

    // Recomputes the own role's attributes for its devil form (bOn) or
    // without it; the role base writes HenshinForm first.
    void CalculateHenshinAttr(BYTE bOn);
    // Whether the player holds the celestial stone already.
    bool CheckIfCeletialStoneExist(WORD ItemID);

    BYTE HenshinForm{}; // 0: no form
    // The 40 celestial-stone slots, 8 forms of 5.
    struct FStoneSlot
    {
        BYTE bFilled;
        BYTE Spare;
        WORD Level; // growth 0-10
    };
    FStoneSlot StoneSlots[40]{};
};
