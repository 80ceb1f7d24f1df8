// The extraction store: goods the player draws out of the store.
#pragma once

#include "Core.h"

class ENGINE_API FXqExtractMgr
{
public:
    FXqExtractMgr();
    ~FXqExtractMgr();
    FXqExtractMgr(const FXqExtractMgr&) = delete;
    FXqExtractMgr& operator=(const FXqExtractMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // A new session's fresh start of the store's goods.
    void Reset(INT Kind);
    // Whether the store counts an item type as weapon or defence.
    bool CheckBeWeaponDefense(BYTE ItemType);
};
