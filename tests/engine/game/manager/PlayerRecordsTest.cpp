// The player records of the game manager: the index-checked storage, the
// intimacy table, the game-master rank, the ripple switches and the two data
// files read at start (built here from their documented layouts).
#include "GameEngine.h"
#include "Level.h"
#include "RecordingNet.h"
#include "TestEnv.h"
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace PlayerRecordsTestLocal
{
std::string DataPath(const char* Name)
{
    return ZkTest::InstallRoot() + "/Data/" + Name;
}

// Packs the values as raw 16-bit words in memory order, two bytes each, so Words({3, 100, 200,
// 300}) gives the eight bytes that open MHunterC.dat: the count, then three header words.
std::string Words(std::initializer_list<WORD> Values)
{
    std::string Bytes;
    for (WORD V : Values)
        Bytes.append(reinterpret_cast<const char*>(&V), sizeof(V));
    return Bytes;
}

// A record of Size bytes counting up from First.
std::string Record(size_t Size, int First)
{
    std::string Bytes(Size, '\0');
    // The cast keeps the low eight bits, so long runs wrap: Record(17, 20) ends in 36, while
    // Record(17, 299) starts at 43.
    for (size_t i = 0; i < Size; i++)
        Bytes[i] = static_cast<char>(First + i);
    return Bytes;
}

// Each test gets a manager of its own, so the checks for zero or "no mate" at the start of a test
// do not depend on what an earlier test stored.
class PlayerRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override { Mgr = new FZkGameMgr(); }
    void TearDown() override
    {
        delete Mgr;
        // Removing a file that is not there is no error, so tests that never wrote the two files
        // can share this cleanup.
        std::filesystem::remove(DataPath("MHunterC.dat"));
        std::filesystem::remove(DataPath("GWM.dat"));
    }
    FZkGameMgr* Mgr = nullptr;
};

// The cases sit on both sides of the band edges: level 10 still gives 5400 and level 11 already
// 6300. Levels above 150 up to 250 give 70000, 251 gives 0, and zero or negative levels get the
// same 70000 as the top band.
TEST_F(PlayerRecordsTest, IntimacyPointsByLevel)
{
    struct FCase
    {
        INT Level, Points;
    };
    const FCase Cases[] = {{1, 5400},    {10, 5400},   {11, 6300},   {20, 6300},   {41, 11700},
                           {100, 31500}, {101, 37800}, {150, 63000}, {151, 70000}, {250, 70000},
                           {251, 0},     {0, 70000},   {-5, 70000}};
    for (const FCase& C : Cases)
        EXPECT_EQ(Mgr->GetIntimatePoint(C.Level), C.Points) << C.Level;
}

TEST_F(PlayerRecordsTest, StorageAnswersOnlyInsideItsRange)
{
    // Index 4 is the last one accepted. The writes to 5 and -1 must be dropped, and reading
    // outside the range answers 0.
    Mgr->SetMateDoveMailItemData(4, 7, 1001, 3);
    Mgr->SetMateDoveMailItemData(5, 8, 2002, 9);
    Mgr->SetMateDoveMailItemData(-1, 8, 2002, 9);
    EXPECT_EQ(Mgr->GetMateDoveMailItemID(4), 1001u);
    EXPECT_EQ(Mgr->GetMateDoveMailItemQty(4), 3u);
    EXPECT_EQ(Mgr->GetMateDoveMailItemIndex(4), 7);
    EXPECT_EQ(Mgr->GetMateDoveMailItemID(5), 0u);
    EXPECT_EQ(Mgr->GetMateDoveMailItemQty(-1), 0u);

    // The two name IDs are numbered from 1, so 0 and 3 are the nearest numbers outside and answer
    // 0.
    Mgr->SetMateNameID(11, 22);
    EXPECT_EQ(Mgr->GetMateNameID(1), 11u);
    EXPECT_EQ(Mgr->GetMateNameID(2), 22u);
    EXPECT_EQ(Mgr->GetMateNameID(0), 0u);
    EXPECT_EQ(Mgr->GetMateNameID(3), 0u);

    FI_TeamerPosByServer Pos{};
    Mgr->SetTeamerPosByServer(5, 30, 40);
    Mgr->SetTeamerPosByServer(6, 1, 1);
    ASSERT_TRUE(Mgr->GetTeamerPosByServer(5, Pos));
    EXPECT_EQ(Pos.X, 30);
    EXPECT_EQ(Pos.Y, 40);
    EXPECT_EQ(Pos.bValid, 1);
    EXPECT_FALSE(Mgr->GetTeamerPosByServer(6, Pos));
    // Clearing resets bValid but not the answer of the getter: true says that the index is in
    // range, and bValid says whether a position was received for it.
    Mgr->ClearTeamerPosByServer();
    ASSERT_TRUE(Mgr->GetTeamerPosByServer(5, Pos));
    EXPECT_EQ(Pos.bValid, 0);

    // 65535 must come back as it went in, which a signed 16-bit value on the way would turn into
    // -1.
    FI_Positioner Place{{123, 4, 65535}};
    Mgr->SetPositionerData(9, Place);
    Mgr->SetPositionerData(10, Place);
    Mgr->SetPositionerData(-1, Place);
    // Filled with sevens beforehand, so the values checked below can only come from the call.
    FI_Positioner Out{{7, 7, 7}};
    ASSERT_TRUE(Mgr->GetPositionerData(9, Out));
    EXPECT_EQ(Out.Values[0], 123);
    EXPECT_EQ(Out.Values[1], 4);
    EXPECT_EQ(Out.Values[2], 65535);
    ASSERT_TRUE(Mgr->GetPositionerData(0, Out));
    EXPECT_EQ(Out.Values[0], 0) << "index -1 is not slot 0";
    Out = FI_Positioner{{7, 7, 7}};
    EXPECT_FALSE(Mgr->GetPositionerData(10, Out));
    EXPECT_EQ(Out.Values[0], 0) << "zeroed even outside the range";
}

TEST_F(PlayerRecordsTest, MateRecord)
{
    EXPECT_FALSE(Mgr->HaveMate());
    FI_MateData Mate{};
    Mate.MateRoleID = 77;
    // A mark far inside the reserved bytes, so that the memcmp below notices a copy that takes
    // over just the named fields.
    Mate.Reserved[49] = 9;
    Mgr->SetMateData(Mate);
    EXPECT_TRUE(Mgr->HaveMate());
    FI_MateData Copy{};
    Mgr->GetMateData(Copy);
    EXPECT_EQ(memcmp(&Copy, &Mate, sizeof(Mate)), 0);
    Mgr->ClearMateData();
    EXPECT_FALSE(Mgr->HaveMate());
}

TEST_F(PlayerRecordsTest, TreasureBagIsFullOnlyWithEverySlotUsed)
{
    // Every slot is filled first, then one is freed: a single ItemID of 0 is enough for the bag to
    // count as not full.
    for (_ZK_ObjType& Slot : Mgr->TreasureBag)
        Slot.ItemID = 5;
    EXPECT_TRUE(Mgr->CheckTreasureBagBeFull());
    Mgr->TreasureBag[65].ItemID = 0;
    EXPECT_FALSE(Mgr->CheckTreasureBagBeFull()) << "one free slot";
    Mgr->ClearTreasureBag();
    EXPECT_EQ(Mgr->TreasureBag[0].ItemID, 0);
}

TEST_F(PlayerRecordsTest, GameMasterRank)
{
    struct FCase
    {
        const char* Name;
        EZKGM_RANK Rank;
    };
    // The rank depends on the first two letters being GM in either case. GM at the end of a name,
    // a single G, an empty name and null all give no rank.
    const FCase Cases[] = {{"GMHero", ZKGM_GM}, {"gm", ZKGM_GM}, {"Gm1", ZKGM_GM},    {"HeroGM", ZKGM_None},
                           {"G", ZKGM_None},    {"", ZKGM_None}, {nullptr, ZKGM_None}};
    for (const FCase& C : Cases)
        EXPECT_EQ(Mgr->GetGMRank(C.Name), C.Rank) << (C.Name ? C.Name : "null");
}

TEST_F(PlayerRecordsTest, RippleSwitchesHoldForTwoTicks)
{
    EXPECT_FALSE(Mgr->GetUpdateRipple());
    // Opening arms the switch for two rounds, and each DoUpdateRipple uses up one. The loop calls
    // it only while the switch is on, as Seen records: true, true, false, false.
    Mgr->OpenUpdateRipple();
    bool Seen[4];
    for (bool& Tick : Seen)
    {
        Tick = Mgr->GetUpdateRipple();
        if (Tick)
            Mgr->DoUpdateRipple();
    }
    EXPECT_TRUE(Seen[0]);
    EXPECT_TRUE(Seen[1]);
    EXPECT_FALSE(Seen[2]);
    EXPECT_FALSE(Seen[3]);
    Mgr->OpenUpdateRipple();
    // Init closes a switch that was just opened, without waiting for its two rounds.
    Mgr->InitUpdateRipple();
    EXPECT_FALSE(Mgr->GetUpdateRipple());
}

TEST_F(PlayerRecordsTest, MonsterHunterFile)
{
    std::string Records;
    // The records start at 0, 10 and 20, so the last byte of the third is 20 + 16 = 36. A wrong
    // record size or header length would shift that value.
    for (int i = 0; i < 3; i++)
        Records += Record(17, 10 * i);
    ZkTest::WriteFile(DataPath("MHunterC.dat"), Words({3, 100, 200, 300}) + Records);
    Mgr->LoadMH();
    EXPECT_EQ(Mgr->MHRecords.Count, 3);
    EXPECT_EQ(Mgr->MHRecords.Header[0], 100);
    EXPECT_EQ(Mgr->MHRecords.Header[2], 300);
    EXPECT_EQ(Mgr->MHRecords.Records[2][16], 36);

    // A count beyond the table's 254 records fills the table and no more.
    std::string Many;
    for (int i = 0; i < 300; i++)
        Many += Record(17, i);
    ZkTest::WriteFile(DataPath("MHunterC.dat"), Words({300, 1, 2, 3}) + Many);
    Mgr->LoadMH();
    EXPECT_EQ(Mgr->MHRecords.Count, FI_MHunterData::MAX_RECORDS);
    // Record 253 is the last of the table and starts with the byte 253, which shows that the
    // records before it were read in step.
    EXPECT_EQ(Mgr->MHRecords.Records[253][0], 253);

    // A short file keeps what it holds; a missing one leaves everything 0.
    ZkTest::WriteFile(DataPath("MHunterC.dat"), Words({5, 1, 2, 3}) + Record(17, 1));
    Mgr->LoadMH();
    EXPECT_EQ(Mgr->MHRecords.Count, 1);
    std::filesystem::remove(DataPath("MHunterC.dat"));
    // The manager still holds the record and header of the load before, so the zeros below show
    // that loading clears the old data even when there is no file.
    Mgr->LoadMH();
    EXPECT_EQ(Mgr->MHRecords.Count, 0);
    EXPECT_EQ(Mgr->MHRecords.Header[0], 0);
    EXPECT_EQ(Mgr->MHRecords.Records[0][0], 0);
}

TEST_F(PlayerRecordsTest, GameMasterWordsFileIsRestored)
{
    std::string Stored = Record(201, 1);
    // Brings the plain record into its stored form. LoadGWM has to undo this, so the bytes checked
    // afterwards are the plain ones again, 1 to 201.
    FZkGameMgr::DataEnDeCode(reinterpret_cast<BYTE*>(Stored.data()), 201);
    // The count is a single byte in this file, unlike the 16-bit count of MHunterC.dat, and the
    // records of 201 bytes follow it directly.
    ZkTest::WriteFile(DataPath("GWM.dat"), std::string(1, '\x02') + Stored + Stored);
    Mgr->LoadGWM();
    EXPECT_EQ(Mgr->GWMCount, 2);
    EXPECT_EQ(Mgr->GWMRecords[1][0], 1);
    EXPECT_EQ(Mgr->GWMRecords[1][200], 201);

    ZkTest::WriteFile(DataPath("GWM.dat"), std::string(1, '\x05') + Stored);
    Mgr->LoadGWM();
    EXPECT_EQ(Mgr->GWMCount, 1) << "a short file keeps what it holds";
    std::filesystem::remove(DataPath("GWM.dat"));
    Mgr->LoadGWM();
    EXPECT_EQ(Mgr->GWMCount, 0);
}

// The services that reach other managers and the server.
class PlayerRecordServicesTest : public PlayerRecordsTest
{
protected:
    void SetUp() override
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Net = ConstructObject<URecordingNet>();
        Engine->ZKNet = Net;
        Engine->GLevel = ULevel::Create(Engine, FURL(TEXT("TestMap")), GetTransientPackage());
        GGameEngine = Engine;
        // The manager is created last, with the global engine, its net and its level in place, and
        // TearDown deletes it first, while they still exist.
        PlayerRecordsTest::SetUp();
    }
    void TearDown() override
    {
        PlayerRecordsTest::TearDown();
        GGameEngine = nullptr;
        Engine->ZKNet = nullptr;
        Engine->GLevel = nullptr;
        Engine->ConditionalDestroy();
    }
    // Each pawn at its own place, so that none blocks the next.
    APawn* Spawn(UClass* Class)
    {
        // Counted up before use, so the first pawn stands at X = 1000, the second at 2000.
        Spawned++;
        APawn* Pawn = static_cast<APawn*>(
            Engine->GLevel->SpawnActor(Class, NAME_None, FVector(Spawned * 1000.f, 0, 0)));
        EXPECT_NE(Pawn, nullptr);
        return Pawn;
    }
    INT Spawned = 0;
    UGameEngine* Engine = nullptr;
    URecordingNet* Net = nullptr;
};

TEST_F(PlayerRecordServicesTest, MateOnlineWhenTheRosterListsThePartner)
{
    FI_MateData Mate{};
    Mate.MateRoleID = 4242;
    Mgr->SetMateData(Mate);
    EXPECT_FALSE(Mgr->IsMateOnline());
    // In sight is not online: only the roster's record counts.
    auto* Partner = new FZkPlayer();
    Partner->RoleID = 4242;
    Mgr->m_FZkRoleMgr->AddPlayer(Partner);
    EXPECT_FALSE(Mgr->IsMateOnline());
    auto* Record = new _ZK_RoleOnlineData{};
    Record->RoleID = 4242;
    ASSERT_TRUE(Mgr->m_FZkRoleMgr->InsertOnline(Record));
    EXPECT_TRUE(Mgr->IsMateOnline());
}

TEST_F(PlayerRecordServicesTest, GoldKeyStateIsAskedWithItsPurpose)
{
    // The answer is false while the state is being asked from the server. The purpose is kept in
    // GoldKeyPurpose and also sent, as the one payload byte of command 1.
    EXPECT_FALSE(Mgr->CheckSysGoldKeyState(3));
    EXPECT_EQ(Mgr->GoldKeyPurpose, 3);
    EXPECT_EQ(Net->CallsTo("Send_GoldKeyCommand"),
              (std::vector<FNetCall>{{"Send_GoldKeyCommand", {1, std::string(1, '\x03')}}}));
}

TEST_F(PlayerRecordServicesTest, TeamPositionsAreAskedEveryFiveSecondsWithTheMapOpen)
{
    // Counts all requests since the start of the test, so an unchanged number means that nothing
    // new was asked.
    auto Asked = [this] { return Net->CallsTo("Send_AskTeamMemberPositions").size(); };
    Mgr->m_FZkFightMgr->PartyMemberCount = 2;
    Mgr->SetMediumMapOpened(true);
    // Four steps of one second stay below the interval; the fifth reaches it, sends the request
    // and sets the timer back to 0.
    for (int i = 0; i < 4; i++)
        Mgr->UpdateTeamerPosByServer(1.0f);
    EXPECT_EQ(Asked(), 0u);
    Mgr->UpdateTeamerPosByServer(1.0f);
    EXPECT_EQ(Asked(), 1u);
    EXPECT_FLOAT_EQ(Mgr->TeamerPosTimer, 0.f);

    // Alone, or with the map closed, nothing is asked; the timer waits full.
    Mgr->m_FZkFightMgr->PartyMemberCount = 1;
    for (int i = 0; i < 10; i++)
        Mgr->UpdateTeamerPosByServer(1.0f);
    Mgr->m_FZkFightMgr->PartyMemberCount = 2;
    Mgr->SetMediumMapOpened(false);
    Mgr->UpdateTeamerPosByServer(1.0f);
    EXPECT_EQ(Asked(), 1u);
    Mgr->SetMediumMapOpened(true);
    // A step of no time at all still sends the request, because the seconds spent alone had
    // already filled the timer.
    Mgr->UpdateTeamerPosByServer(0.f);
    EXPECT_EQ(Asked(), 2u) << "asked at once when the map opens after the wait";
}

TEST_F(PlayerRecordServicesTest, MoneyLimitsGrowWithExpansionItems)
{
    EXPECT_EQ(Mgr->GetRoleMaxMoney(), 5000000u);
    Mgr->m_FZkGUIDataMgr->ItemSpent[8] = 1;
    Mgr->m_FZkGUIDataMgr->ItemSpent[9] = 2;
    Mgr->m_FZkGUIDataMgr->ItemSpent[10] = 3;
    // The new limit shows without any reload, since the spent items are looked up at each call.
    EXPECT_EQ(Mgr->GetRoleMaxMoney(), 30000000u);
    EXPECT_EQ(Mgr->GetRoleBankMaxMoney(), 20000000u);
}

TEST_F(PlayerRecordServicesTest, RipplesByTheSetting)
{
    // Own and Player are of the same class, so only SetMyPawn tells them apart.
    APawn* Own = Spawn(AZkBasePawn::StaticClass());
    APawn* Player = Spawn(AZkBasePawn::StaticClass());
    APawn* Npc = Spawn(AZkNpcPawn::StaticClass());
    APawn* Pet = Spawn(AZkPetPawn::StaticClass());
    APawn* Device = Spawn(AZkDevicePawn::StaticClass());
    Mgr->SetMyPawn(Own);
    struct FCase
    {
        INT Setting;
        bool bOwn, bPlayer, bNpc, bPet;
    };
    // Each setting adds one kind to those before it: the own pawn, other players, NPCs, then pets.
    // Device pawns and null are refused at every setting.
    const FCase Cases[] = {{0, false, false, false, false},
                           {1, true, false, false, false},
                           {2, true, true, false, false},
                           {3, true, true, true, false},
                           {4, true, true, true, true}};
    for (const FCase& C : Cases)
    {
        Mgr->UserSetting.RippleEffect = C.Setting;
        EXPECT_EQ(Mgr->CheckCanAddRipple(Own), C.bOwn) << C.Setting;
        EXPECT_EQ(Mgr->CheckCanAddRipple(Player), C.bPlayer) << C.Setting;
        EXPECT_EQ(Mgr->CheckCanAddRipple(Npc), C.bNpc) << C.Setting;
        EXPECT_EQ(Mgr->CheckCanAddRipple(Pet), C.bPet) << C.Setting;
        EXPECT_FALSE(Mgr->CheckCanAddRipple(Device)) << C.Setting;
        EXPECT_FALSE(Mgr->CheckCanAddRipple(nullptr)) << C.Setting;
    }
    // Lets go of the pawn before the teardown takes the manager and the level apart.
    Mgr->SetMyPawn(nullptr);
}
} // namespace PlayerRecordsTestLocal
