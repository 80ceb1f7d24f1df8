// The scene manager: its scene table and the map file names from it, the
// sight-range factor, and the level's matinees started by name with an end
// callback that runs once. The scene rules, world-map lists and level lists
// are in SceneRulesTest.cpp.
#include "../ManagerTables.h"
#include "../WorldFixture.h"

#include "world/CI_ZkSceneMgr.h"
#include "world/VORN_ScenePathMgr.h"

#include <cstring>

namespace SceneManagerTestLocal
{
using ManagerTables::TTableCase;

// Both the test with the files and the one without them run over this list, so a table added here
// is covered by both.
const std::vector<TTableCase<CI_ZkSceneMgr>> SceneTables = {
    ZK_TABLE_CASE("SceneAttr.dat", SceneAttrRecord, WORD, m_SceneAttrTable),
};
// A list of its own, because the case type is tied to one manager class.
const std::vector<TTableCase<VORN_ScenePathMgr>> ScenePathTables = {
    ZK_TABLE_CASE("ScenePath.dat", ScenePathRecord, WORD, m_ScenePathTable),
};

// "SceneAttr.dat" with scenes 1001 ("1001_map", the 12 bytes filled) and
// 1002 (a Big5 name).
void WriteScenes()
{
    // The braces zero the records, so fields not set below read as 0 and shorter names are
    // terminated.
    SceneAttrRecord Scenes[2]{};
    Scenes[0].ID = 1001;
    // The name fills the field and leaves no room for a terminator; strcpy would write a
    // thirteenth byte past its end.
    std::memcpy(Scenes[0].MapFile, "LOBBY_MAP001", 12);
    Scenes[1].ID = 1002;
    std::strcpy(Scenes[1].MapFile, "洛陽城");
    // The header's last two bytes are the record count, low byte first. The length 4 must be
    // given, since a string built from the literal alone would stop at its first zero byte.
    std::string Bytes("\0\0\2\0", 4);
    Bytes.append(reinterpret_cast<const char*>(Scenes), sizeof(Scenes));
    ZkTest::WriteFile(ManagerTables::DataPath("SceneAttr.dat"), Bytes);
}

// The end callback carries no state, so it counts in a global, which each test zeroes before
// playing.
INT EndCalls = 0;
void OnEnd()
{
    EndCalls++;
}

class MatineeTest : public WorldFixture
{
protected:
    // The name given here is the one ExecuteMatinee looks for. The scene lasts one second, which
    // Play measures in half-second ticks.
    ASceneManager* AddScene(const TCHAR* Name)
    {
        ASceneManager* Scene = Spawn<ASceneManager>(FVector(0, 0, 0), FName(Name));
        Scene->TotalSceneTime = 1.f;
        return Scene;
    }
    // Two ticks bring a scene to its one second but do not yet end it; four leave it ended.
    static void Play(ASceneManager* Scene, INT Ticks)
    {
        for (INT i = 0; i < Ticks; i++)
            Scene->Tick(0.5f);
    }
    CI_ZkSceneMgr Scenes;
};

TEST(SceneTables, EachTableComesFromItsFile)
{
    ManagerTables::ExpectTablesFromTheirFiles(SceneTables);
    ManagerTables::ExpectTablesFromTheirFiles(ScenePathTables);
}

TEST(SceneTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(SceneTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(ScenePathTables);
}

TEST(SceneTables, MapFileNamesComeFromTheSceneRecord)
{
    WriteScenes();
    CI_ZkSceneMgr Mgr;
    TCHAR Name[CI_ZkSceneMgr::MAP_NAME_LEN];
    ASSERT_TRUE(Mgr.GetMapFilename(1001, Name));
    EXPECT_EQ(FString(Name), TEXT("LOBBY_MAP001")) << "a full field ends at its end";
    ASSERT_TRUE(Mgr.GetMapFilename(1002, Name));
    EXPECT_EQ(FString(Name), appBig5ToString("洛陽城"));

    // The planted character shows that a failed lookup writes an empty name and does not leave the
    // buffer as it was.
    Name[0] = 'x';
    EXPECT_FALSE(Mgr.GetMapFilename(1003, Name));
    EXPECT_EQ(Name[0], 0);
    EXPECT_FALSE(Mgr.GetMapFilename(-1, Name));

    delete Mgr.m_SceneAttrTable;
    // The pointer is cleared along with the delete, so the lookup below meets a missing table and
    // not freed memory.
    Mgr.m_SceneAttrTable = nullptr;
    Name[0] = 'x';
    EXPECT_FALSE(Mgr.GetMapFilename(1001, Name));
    EXPECT_EQ(Name[0], 0);
}

TEST(SceneTables, SightRangeFactors)
{
    CI_ZkSceneMgr Mgr;
    EXPECT_EQ(Mgr.GetSightRangeCoeff(), 1.f);
    // 0 and 9 lie outside the five ranges and give 1. As 0 comes straight after the factor 2, it
    // also shows that an unknown range resets the factor and does not keep the last one.
    const struct
    {
        INT Range;
        FLOAT Factor;
    } Cases[] = {{1, 0.5f}, {2, 0.75f}, {3, 1.f}, {4, 1.5f}, {5, 2.f}, {0, 1.f}, {9, 1.f}};
    for (const auto& C : Cases)
    {
        Mgr.SetSightRange(static_cast<ZkViewRange>(C.Range));
        EXPECT_EQ(Mgr.GetSightRangeCoeff(), C.Factor) << C.Range;
    }
}

TEST_F(MatineeTest, StartsByNameIgnoringCaseAndCallsBackOnceAtTheEnd)
{
    ASceneManager* Start = AddScene(TEXT("StartMat"));
    ASceneManager* Other = AddScene(TEXT("1001_mat"));
    EndCalls = 0;
    Scenes.ExecuteMatinee(TEXT("STARTMAT"), &OnEnd);
    EXPECT_TRUE(Start->bIsRunning);
    EXPECT_FALSE(Other->bIsRunning);

    Play(Start, 2);
    EXPECT_EQ(EndCalls, 0);
    Play(Start, 2);
    EXPECT_FALSE(Start->bIsRunning);
    EXPECT_EQ(EndCalls, 1);

    // Played again without a callback, nothing is called back.
    Scenes.ExecuteMatinee(TEXT("StartMat"), nullptr);
    Play(Start, 4);
    EXPECT_EQ(EndCalls, 1);
}

TEST_F(MatineeTest, AnUnknownNameStoresNoCallback)
{
    ASceneManager* Start = AddScene(TEXT("StartMat"));
    EndCalls = 0;
    Scenes.ExecuteMatinee(TEXT("NoSuchMat"), &OnEnd);
    EXPECT_EQ(Scenes.MatineeEndProc, nullptr);
    // Starts the scene without the manager's ExecuteMatinee. Had the failed call kept its
    // callback, the end of this scene would run it.
    Start->Trigger();
    Play(Start, 4);
    EXPECT_EQ(EndCalls, 0);
}

TEST_F(MatineeTest, ACallbackMayStartTheNextMatinee)
{
    ASceneManager* First = AddScene(TEXT("StartMat"));
    ASceneManager* Next = AddScene(TEXT("1001_mat"));
    // Static, so that the lambda can reach the manager without a capture.
    static CI_ZkSceneMgr* Mgr;
    Mgr = &Scenes;
    Scenes.ExecuteMatinee(TEXT("StartMat"), [] { Mgr->ExecuteMatinee(TEXT("1001_mat"), &OnEnd); });
    EndCalls = 0;
    Play(First, 4);
    EXPECT_TRUE(Next->bIsRunning);
    EXPECT_EQ(EndCalls, 0);
    Play(Next, 4);
    // The first callback stores OnEnd while it is itself being run. The manager must therefore not
    // clear the stored callback after the call, or OnEnd would be lost and this count would stay
    // 0.
    EXPECT_EQ(EndCalls, 1);
}

TEST(SceneMaps, PostLoadMapKeepsTheMapNameAndClearsTheLists)
{
    CI_ZkSceneMgr Mgr;
    // One entry in each list, so that the clearing can be seen.
    Mgr.GetTransferPoints().AddItem(FI_ZkTransferPoint{});
    Mgr.GetOrgTowers().AddItem(nullptr);
    TCHAR Map[] = TEXT("1001_map");
    Mgr.PostLoadMap(Map);
    EXPECT_EQ(FString(Mgr.GetNowMapFileName()), TEXT("1001_map"));
    EXPECT_EQ(Mgr.GetTransferPoints().Num(), 0);
    EXPECT_EQ(Mgr.GetOrgTowers().Num(), 0);
}
} // namespace SceneManagerTestLocal
