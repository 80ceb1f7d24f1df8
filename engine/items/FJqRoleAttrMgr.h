// The role attribute manager: the attribute-effect table, the paragon
// levels, and the attribute bonuses the worn title gives.
#pragma once

#include "Core.h"

#include "items/ItemTables.h"
#include "items/RoleAttrValues.h"

// One attribute bonus of the title effects.
struct FTitleEffAttr
{
    BYTE Kind;
    WORD Value;
};

class ENGINE_API FJqRoleAttrMgr
{
public:
    FJqRoleAttrMgr();
    ~FJqRoleAttrMgr();
    FJqRoleAttrMgr(const FJqRoleAttrMgr&) = delete;
    FJqRoleAttrMgr& operator=(const FJqRoleAttrMgr&) = delete;

    void InitParagonLevelsData();
    // Null without the "limit.dat" table, else its record of that level.
    const ParagonLevelsData* GetParagonLevelsData(const BYTE& Level) const;
    // Collects both attribute pairs of every title effect of the game
    // manager whose threshold is at most TitleValue / 10.
    void f_UpdateTitleEff();
    // Recomputes a part of the own role's attributes (4: the statuses').
    void f_UpdateAttr(INT Part, bool bFlag);

    AttrEffectTable* m_AttrEffectTable{};
    // The attribute totals the combat code reads (0 until computed).
    RoleAttrValues TotalAttr;
    CExternalTable<ParagonLevelsData, BYTE>* m_ParagonLevelsTable{};
    // The attribute page waits for the own player to be built again.
    BYTE bRefreshPending{};
    // The own role's title value (set with the role's attributes).
    INT TitleValue{};
    // The bonuses of the title effects in force.
    TArray<FTitleEffAttr> TitleEffAttrs;
    // Paragon state, consecutive.
    WORD ParagonLevel{};
    WORD ParagonPoints{};
    QWORD ParagonExp{};
};
