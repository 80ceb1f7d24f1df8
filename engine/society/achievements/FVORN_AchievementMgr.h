// Achievements: their definitions, titles and channels.
#pragma once

#include "Core.h"

#include "society/SocietyTables.h"

class ENGINE_API FVORN_AchievementMgr
{
public:
    FVORN_AchievementMgr();
    ~FVORN_AchievementMgr();
    FVORN_AchievementMgr(const FVORN_AchievementMgr&) = delete;
    FVORN_AchievementMgr& operator=(const FVORN_AchievementMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Whether a watched value of that condition changed (and keeps it).
    bool CheckValueChanged(BYTE Condition, INT Value);
    // Counts the achievements of that condition again.
    void CondiCaculator(BYTE Condition, INT Arg);

    AchievementDataTable* m_AchievementDataTable{};
    AchievementTitle* m_AchievementTitle{};
    AchievementChannel* m_AchievementChannel{};
    AchievementDataTable_Two* m_AchievementDataTable_Two{};
    // For the event flags and the pets' levels (own attribute messages).
    void CheckUnableList();
    void ReCaculateAllAchieve();
    BYTE BestPetLevel{};
};
