// The wardrobe: the costume effects and the transformation rides.
#pragma once

#include "Core.h"

#include "items/ItemTables.h"

class ENGINE_API FJqClosetMgr
{
public:
    FJqClosetMgr();
    ~FJqClosetMgr();
    FJqClosetMgr(const FJqClosetMgr&) = delete;
    FJqClosetMgr& operator=(const FJqClosetMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    void LoadClosetEffectTable();
    void LoadTransformRideTable();
    // Whether the wardrobe holds the item (of that kind) already.
    bool CheckOwnedCloset(WORD ItemID, BYTE Kind, BYTE Place, BYTE Mode);

    ClosetEffectTable* m_ClosetEffectTable{};
    TransformRideTable* m_TransformRideTable{};
};
