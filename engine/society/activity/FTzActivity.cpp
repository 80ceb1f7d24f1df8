// The activity manager's construction and destruction.
#include "society/activity/FTzActivity.h"

#include "Material.h"

#include <cstdio>

namespace
{
// Loads the object at Path and roots it, so garbage collection keeps it although only a plain C++
// object points to it. The flags keep a failed load quiet; a missing object or one of another
// class gives null and roots nothing.
template <class T> T* LoadRooted(const TCHAR* Path)
{
    T* Object = Cast<T>(StaticLoadObject(T::StaticClass(), nullptr, Path, nullptr, LOAD_NoWarn | LOAD_Quiet));
    if (Object)
        Object->AddToRoot();
    return Object;
}

// Takes the pointer by reference, so the caller's own member becomes null after the delete. A null
// table is accepted, since deleting null does nothing.
template <class T> void DeleteTable(T*& Table)
{
    delete Table;
    Table = nullptr;
}

// The puzzle's loading pictures, "load_0NNb" for these numbers.
constexpr BYTE LoadingPictureNumbers[FTzActivity::LoadingPictures] = {1, 2,  3,  4,  5,  7, 8,
                                                                      9, 10, 11, 12, 13, 15};
} // namespace

FTzActivity::FTzActivity()
{
    guard(FTzActivity::FTzActivity);
    LoadPictures();
    LoadSchedule();
    BuildMarks();
    BuildSceneMap();
    LoadingPictureCount = LoadingPictures;
    // The format pads to two digits, so number 7 gives "load_007b": nine characters and the
    // terminator, within a name's 12 bytes.
    for (INT i = 0; i < LoadingPictures; ++i)
        std::snprintf(LoadingPictureNames[i], sizeof(LoadingPictureNames[i]), "load_0%02db",
                      LoadingPictureNumbers[i]);
    PZLReset();
    GuildChallengeInit();
    AllyChallengeInit();
    OXWordsInit();
    std::memset(BlockyBoard, 0, sizeof(BlockyBoard));
    BlockySize = 0;
    RotateGameInit();
    m_ArenaRecordTable = new ArenaRecordTable("Arena.dat", DataFolder);
    m_ArenaRuleTable = new ArenaRuleTable("ArenaRule.dat", DataFolder);
    m_ArenaRankTable = new ArenaRankTable("ArenaRank.dat", DataFolder);
    ClearArenaData();
    ClearDevilArenaData();
    ArenaFlag = 0;
    m_DevilArenaRecordTable = new DevilArenaRecordTable("DevilArena.dat", DataFolder);
    unguard;
}

FTzActivity::~FTzActivity()
{
    guard(FTzActivity::~FTzActivity);
    // An array, hence delete[] and not DeleteTable. The count goes to 0 with the pointer so that
    // the two still agree.
    delete[] ActionRecords;
    ActionRecords = nullptr;
    ActionCount = 0;
    DeleteTable(m_ActDataTable);
    DeleteTable(m_ActSkillTable);
    FreeMarks();
    PZLReset();
    DeleteOXWordsData();
    DeleteTable(m_ArenaRecordTable);
    DeleteTable(m_ArenaRuleTable);
    DeleteTable(m_ArenaRankTable);
    DeleteTable(m_DevilArenaRecordTable);
    unguard;
}

// A picture that fails to load leaves its member null.
void FTzActivity::LoadPictures()
{
    ActBackTexture = LoadRooted<UTexture>(TEXT("UI02_RQ.act_bk_001g"));
    LifeMaterial = LoadRooted<UMaterial>(TEXT("UI01_RQ.act_004g"));
    StartMaterial = LoadRooted<UMaterial>(TEXT("UI04_RQ.active_start_002b"));
}
