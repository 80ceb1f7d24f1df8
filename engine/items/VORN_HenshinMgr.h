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

    BYTE HenshinForm{}; // 0: no form
};
