/*
 * Loads the attribute manager's two tables, resets the calculation state once both exist, and
 * frees them at the end.
 */
#include "items/FJqRoleAttrMgr.h"

FJqRoleAttrMgr::FJqRoleAttrMgr()
{
    guard(FJqRoleAttrMgr::FJqRoleAttrMgr);
    m_AttrEffectTable = new AttrEffectTable("AttrEffect.dat", DataFolder);
    InitParagonLevelsData();
    Reset();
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
    constexpr INT ParagonEntries = 25;
    // A short table, say 24 records, is only reported: it stays loaded and GetParagonLevelsData
    // goes on reading it.
    if (m_ParagonLevelsTable->GetRecordAmount() < ParagonEntries)
        appDebugMessagef(TEXT("ParagonLevelsTable's RecordAmount Is Less Then %d"), ParagonEntries);
}

const ParagonLevelsData* FJqRoleAttrMgr::GetParagonLevelsData(const BYTE& Level) const
{
    return m_ParagonLevelsTable ? m_ParagonLevelsTable->GetRecordByID(Level) : nullptr;
}
