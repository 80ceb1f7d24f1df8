#include "society/activity/FTzActivity.h"

FTzActivity::FTzActivity()
{
    guard(FTzActivity::FTzActivity);
    m_ArenaRecordTable = new ArenaRecordTable("Arena.dat", DataFolder);
    m_ArenaRuleTable = new ArenaRuleTable("ArenaRule.dat", DataFolder);
    m_ArenaRankTable = new ArenaRankTable("ArenaRank.dat", DataFolder);
    m_DevilArenaRecordTable = new DevilArenaRecordTable("DevilArena.dat", DataFolder);
    m_ActDataTable =
        new CExternalTable<ActData, BYTE>("ActData.dat", DataFolder, ETI_Index, EMS_LargestID, 0);
    m_ActSkillTable =
        new CExternalTable<ActSkillRecord, WORD>("ActSkill.dat", DataFolder, ETI_Index, EMS_LastRecord, 0);
    ActivityState = 0;
    GuildChallengeInit();
    AllyChallengeInit();
    unguard;
}

FTzActivity::~FTzActivity()
{
    guard(FTzActivity::~FTzActivity);
    delete m_ArenaRecordTable;
    delete m_ArenaRuleTable;
    delete m_ArenaRankTable;
    delete m_DevilArenaRecordTable;
    delete m_ActDataTable;
    delete m_ActSkillTable;
    m_ArenaRecordTable = nullptr;
    m_ArenaRuleTable = nullptr;
    m_ArenaRankTable = nullptr;
    m_DevilArenaRecordTable = nullptr;
    m_ActDataTable = nullptr;
    m_ActSkillTable = nullptr;
    unguard;
}

void FTzActivity::Tick(FLOAT DeltaSeconds)
{
    guard(FTzActivity::Tick);
    // The activity timers and the count-down's display come with the
    // activity code.
    TickChallengeCountDowns(DeltaSeconds);
    unguard;
}

void FTzActivity::Reset()
{
    guard(FTzActivity::Reset);
    Clear();
    GuildChallengeInit();
    AllyChallengeInit();
    unguard;
}

void FTzActivity::Clear()
{
    ActivityState = 0;
    ActivityTimer = 0.f;
    CountDownTimer = 0.f;
    bCountDownShown = false;
    OwnScore = 0;
    AffectedRoleID = 0;
    OwnLifePoints = 0;
    bInActivity = 0;
    bInPvP = 0;
    bActionInfo = 0;
}

void FTzActivity::CountDown(FLOAT Seconds, bool bShow, FLOAT)
{
    bCountDownShown = bShow;
    CountDownTimer = bShow ? Seconds : 0.f;
}

bool FTzActivity::InActScene(WORD Scene) const
{
    return ActSceneMap.Find(Scene) != nullptr;
}

const ActData* FTzActivity::getActSceneInfo(WORD SceneID) const
{
    if (!m_ActDataTable)
        return nullptr;
    return m_ActDataTable->GetRecordByID(ActSceneMap.FindRef(SceneID));
}
