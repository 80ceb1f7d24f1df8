#include "society/achievements/FVORN_AchievementMgr.h"

FVORN_AchievementMgr::FVORN_AchievementMgr()
{
    guard(FVORN_AchievementMgr::FVORN_AchievementMgr);
    m_AchievementDataTable = new AchievementDataTable("Achieve.dat", DataFolder);
    m_AchievementTitle = new AchievementTitle("AchieveTitle.dat", DataFolder);
    m_AchievementChannel = new AchievementChannel("Achieve_Channel.dat", DataFolder);
    m_AchievementDataTable_Two = new AchievementDataTable_Two("Achieve2.dat", DataFolder);
    unguard;
}

FVORN_AchievementMgr::~FVORN_AchievementMgr()
{
    guard(FVORN_AchievementMgr::~FVORN_AchievementMgr);
    delete m_AchievementDataTable;
    delete m_AchievementTitle;
    delete m_AchievementChannel;
    delete m_AchievementDataTable_Two;
    m_AchievementDataTable = nullptr;
    m_AchievementTitle = nullptr;
    m_AchievementChannel = nullptr;
    m_AchievementDataTable_Two = nullptr;
    unguard;
}

void FVORN_AchievementMgr::Tick(FLOAT)
{
    // The achievement pop-ups come with the achievement code.
}
