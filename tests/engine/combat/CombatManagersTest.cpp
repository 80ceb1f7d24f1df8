// The combat managers: the fight manager's tables from their files, the
// weather of the effect manager, the ground-targeting state, the team and
// the duel flag.
#include "../ManagerTables.h"
#include "../WorldFixture.h"
#include "EffectClasses.h"

#include "CursorTable.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"

using ManagerTables::TTableCase;

namespace
{
const std::vector<TTableCase<FZkFightMgr>> FightTables = {
    ZK_TABLE_CASE("Wogon3.dat", TriggerLimitRecord, BYTE, m_TriggerLimitTable),
    ZK_TABLE_CASE("Totem.dat", TotemRecord, WORD, m_TotemTable),
    ZK_TABLE_CASE("UltraAttack.dat", UltraAttackRecord, BYTE, m_UltraAttackTable),
    ZK_TABLE_CASE("StatusValue.dat", StatusValueRecord, WORD, m_StatusValueTable),
    ZK_TABLE_CASE("MartialTree.dat", MartialTreeRecord, WORD, m_MartialTreeTable),
    ZK_TABLE_CASE("PetMartialTree.dat", PetMartialTreeRecord, WORD, m_PetMartialTreeTable),
    ZK_TABLE_CASE("Wogon2.dat", FuncFactorRecord, WORD, m_FuncFactorTable),
    ZK_TABLE_CASE("Status.dat", StatusDataType, WORD, m_StatusDataTable),
    ZK_TABLE_CASE("wogon1.DAT", WogonDataType, WORD, m_WogonDataTable),
    ZK_TABLE_CASE("StrengthenRibbon.dat", StrengthenRibbonDataType, BYTE, m_StrengthenRibbonTable),
    // No header: the count is the file's size / 13, the four header bytes fall away.
    {"Tz_Book.dat", &ManagerTables::WriteTable<WogonBookType, WORD>,
     [](FZkFightMgr& Fight) { return Fight.WogonBooks.Num(); }},
};

class EffectMgrTest : public WorldFixture
{
protected:
    INT CountOf(UClass* Class) const
    {
        INT N = 0;
        for (AActor* Actor : Level->Actors)
            N += Actor && Actor->IsA(Class);
        return N;
    }
};
} // namespace

TEST(FightTables, EachTableComesFromItsFile)
{
    ManagerTables::ExpectTablesFromTheirFiles(FightTables);
}

TEST(FightTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(FightTables);
}

TEST_F(EffectMgrTest, WeatherIsReplacedByKind)
{
    CI_ZkEffectMgr Effects;
    EXPECT_TRUE(Effects.SetWeather(CI_ZkEffectMgr::WEATHER_Rain, nullptr));
    EXPECT_EQ(CountOf(AZKRain::StaticClass()), 1);
    EXPECT_TRUE(Effects.SetWeather(CI_ZkEffectMgr::WEATHER_Snow, nullptr));
    EXPECT_EQ(CountOf(AZKRain::StaticClass()), 0);
    EXPECT_EQ(CountOf(AZKSnow::StaticClass()), 1);
    EXPECT_TRUE(Effects.SetWeather(-1, nullptr)) << "no weather asked, none spawned";
    EXPECT_EQ(CountOf(AZKSnow::StaticClass()), 0);
    EXPECT_EQ(Effects.WeatherActor, nullptr);

    Level->SpawnFailures = 1;
    EXPECT_FALSE(Effects.SetWeather(CI_ZkEffectMgr::WEATHER_Rain, nullptr));
    Level->SpawnFailures = 0;
}

TEST_F(EffectMgrTest, EffectsAreSpawnedByNameAndResetAway)
{
    CI_ZkEffectMgr Effects;
    AEmitter* Rain = Effects.AddEffect(TEXT("ZKRain"), FVector(1, 2, 3), FRotator(0, 100, 0), 2.f, true);
    ASSERT_NE(Rain, nullptr);
    EXPECT_EQ(Rain->Location, FVector(1, 2, 3));
    EXPECT_EQ(Rain->Rotation.Yaw, 100 - 16384) << "the effect classes face a quarter turn off";
    EXPECT_EQ(Effects.AddEffect(TEXT("NoSuchEffect"), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f, true),
              nullptr);
    Effects.Reset();
    EXPECT_EQ(Effects.Effects.Num(), 0);
    EXPECT_FALSE(Level->Actors.ContainsItem(Rain));
}

TEST(FightState, GroundTargetingEndsWithTheNormalCursor)
{
    FZkFightMgr Fight;
    Fight.SetClickGroundStatus(1, 120, 3, 9);
    EXPECT_TRUE(Fight.IsClickGroundMode());
    EXPECT_EQ(Fight.GetClickGroundKungfuID(), 120);
    EXPECT_EQ(Fight.GetClickGroundActivityID(), 9);
    appSetCursor(7);
    Fight.SetClickGroundStatus(0, 0, 0, 0);
    EXPECT_FALSE(Fight.IsClickGroundMode());
    EXPECT_EQ(appGetCursorIndex(), 1) << "the normal cursor";
}

TEST(FightState, Team)
{
    FZkFightMgr Fight;
    Fight.TeamMemberIDs[0] = 11;
    Fight.TeamMemberIDs[5] = 16;
    Fight.PartyMemberCount = 2;
    EXPECT_EQ(Fight.GetTeamMemberID(5), 16u);
    EXPECT_EQ(Fight.GetTeamMemberID(6), 0u);
    EXPECT_EQ(Fight.GetTeamMemberID(-1), 0u);
    Fight.ClearTeamMember(1);
    EXPECT_EQ(Fight.GetTeamMemberCount(), 0);
    EXPECT_EQ(Fight.GetTeamMemberID(0), 0u);
}
