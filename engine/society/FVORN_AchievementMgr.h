// Achievements: their definitions, titles and channels.
#pragma once

#include "Core.h"

#include "society/SocietyTables.h"

// The four table pointers are null before the constructor's body runs. Copying is deleted, since a
// copy would hold the same table addresses as its source.
class ENGINE_API FVORN_AchievementMgr
{
public:
    FVORN_AchievementMgr();
    ~FVORN_AchievementMgr();
    FVORN_AchievementMgr(const FVORN_AchievementMgr&) = delete;
    FVORN_AchievementMgr& operator=(const FVORN_AchievementMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);

    AchievementDataTable* m_AchievementDataTable{};
    AchievementTitle* m_AchievementTitle{};
    AchievementChannel* m_AchievementChannel{};
    AchievementDataTable_Two* m_AchievementDataTable_Two{};
};
