#include "items/FJqRoleAttrMgr.h"

#include "game/manager/FZkGameMgr.h"

FJqRoleAttrMgr::FJqRoleAttrMgr()
{
    guard(FJqRoleAttrMgr::FJqRoleAttrMgr);
    m_AttrEffectTable = new AttrEffectTable("AttrEffect.dat", DataFolder);
    InitParagonLevelsData();
    unguard;
}

FJqRoleAttrMgr::~FJqRoleAttrMgr()
{
    guard(FJqRoleAttrMgr::~FJqRoleAttrMgr);
    delete m_AttrEffectTable;
    delete m_ParagonLevelsTable;
    m_AttrEffectTable = nullptr;
    m_ParagonLevelsTable = nullptr;
    unguard;
}

void FJqRoleAttrMgr::InitParagonLevelsData()
{
    m_ParagonLevelsTable =
        new CExternalTable<ParagonLevelsData, BYTE>("limit.dat", DataFolder, ETI_Index, EMS_LastRecord, 0);
}

const ParagonLevelsData* FJqRoleAttrMgr::GetParagonLevelsData(const BYTE& Level) const
{
    return m_ParagonLevelsTable ? m_ParagonLevelsTable->GetRecordByID(Level) : nullptr;
}

void FJqRoleAttrMgr::f_UpdateTitleEff()
{
    guard(FJqRoleAttrMgr::f_UpdateTitleEff);
    TitleEffAttrs.Empty();
    if (!GZkGameMgr)
        return;
    const INT Reached = TitleValue / 10;
    for (const VORN_TitleEffect& Effect : GZkGameMgr->TitleEffects)
    {
        if (Effect.Threshold > Reached)
            continue;
        TitleEffAttrs.AddItem(FTitleEffAttr{Effect.Kind1, Effect.Value1});
        TitleEffAttrs.AddItem(FTitleEffAttr{Effect.Kind2, Effect.Value2});
    }
    unguard;
}
