// The scene manager's answers about scene numbers (names, copies, world-map
// textures and their scales, the current scene's rules), the NPC map hints
// of "EventMark.dat", the transfer points of the map jumps, the world-map
// lists built from both, the level lists rebuilt after a level load, the
// world scene's sky boxes and the organisation towers.
#include "../ManagerTables.h"
#include "../WorldFixture.h"

#include "Content.h"
#include "InfoActors.h"
#include "Material.h"
#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/devices/FZkDevice.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstring>
#include <filesystem>

namespace
{
// The engine's sky zone class, by the name the scene manager looks for.
class ASkyZoneInfo : public AZoneInfo
{
    DECLARE_CLASS(ASkyZoneInfo, AZoneInfo, ZkTest)
};
IMPLEMENT_CLASS(ASkyZoneInfo)

SceneAttrRecord Scene(WORD ID, const char* Name)
{
    // The braces zero the whole record, so fields that no test sets read as 0 or as empty strings,
    // and WriteSceneAttr can write the raw bytes to the file.
    SceneAttrRecord R{};
    R.ID = ID;
    std::strcpy(R.Name, Name);
    R.RealSceneNo = ID;
    return R;
}

// Scenes 7 ("七里坡"), 30 (a texture 0 pixels wide), 1201 (texture 512 x
// 400 over 2000 x 1000 units), 7200 (a copy of 1201) and 7300 (kind 2 with
// the real scene 1201).
void WriteSceneAttr()
{
    std::vector<SceneAttrRecord> Scenes = {Scene(7, "七里坡"), Scene(30, "B"), Scene(1201, "洛陽城郊"),
                                           Scene(7200, "副本"), Scene(7300, "C")};
    // The lines from here address scenes by their position in the list above: 1 is scene 30, 2 is
    // 1201, 3 is 7200 and 4 is 7300. A scene inserted before them would shift the values onto the
    // wrong record.
    Scenes[1].MapTextureHeight = 400, Scenes[1].MapWorldWidth = 100, Scenes[1].MapWorldHeight = 1000;
    Scenes[2].MapTextureWidth = 512, Scenes[2].MapTextureHeight = 400;
    Scenes[2].MapWorldWidth = 2000, Scenes[2].MapWorldHeight = 1000;
    Scenes[3].SceneKind = CI_ZkSceneMgr::SCENE_KIND_COPY, Scenes[3].RealSceneNo = 1201;
    Scenes[4].SceneKind = 2, Scenes[4].RealSceneNo = 1201;
    // The length is given because a string built from the literal alone would stop at its first
    // zero byte and be empty. The header comes to four bytes, here 00 00 05 00. The count is cast
    // to one byte, so more than 255 scenes would not fit.
    std::string Bytes("\0\0", 2);
    Bytes += static_cast<char>(Scenes.size());
    Bytes += '\0';
    Bytes.append(reinterpret_cast<const char*>(Scenes.data()), Scenes.size() * sizeof(SceneAttrRecord));
    ZkTest::WriteFile(ManagerTables::DataPath("SceneAttr.dat"), Bytes);
}

FZkNPCMapHintRecord Hint(BYTE Kind, WORD NpcID, WORD Region = 0)
{
    FZkNPCMapHintRecord R{};
    R.X = static_cast<WORD>(NpcID * 2), R.Y = static_cast<WORD>(NpcID * 3);
    R.Kind = Kind, R.NpcID = NpcID, R.Region = Region;
    return R;
}

// "EventMark.dat": the index (an empty entry of 1201 first), the skipped
// word, the hint records; Cut bytes are taken off the end.
void WriteEventMark(const std::vector<_ZK_NPCMapHintIndex>& Index,
                    const std::vector<FZkNPCMapHintRecord>& Hints, size_t Cut = 0)
{
    std::string Bytes;
    const WORD Count = static_cast<WORD>(Index.size());
    Bytes.append(reinterpret_cast<const char*>(&Count), 2);
    Bytes.append(reinterpret_cast<const char*>(Index.data()), Index.size() * sizeof(_ZK_NPCMapHintIndex));
    Bytes.append(2, '\0');
    Bytes.append(reinterpret_cast<const char*>(Hints.data()), Hints.size() * sizeof(FZkNPCMapHintRecord));
    // Cut must not exceed the size built so far, since the unsigned subtraction would wrap round.
    // The count word at the front keeps the full number of entries, so a cut file can promise more
    // than it holds.
    Bytes.resize(Bytes.size() - Cut);
    ZkTest::WriteFile(ManagerTables::DataPath("EventData/EventMark.dat"), Bytes);
}

// An entry gives the scene, the first hint and the number of hints. The second entry of 1201
// starts at hint 1 and spans 3, so it covers NPCs 11, 12 and 13. Hint 0 belongs to 1202 and hint 4
// to 7114.
const std::vector<_ZK_NPCMapHintIndex> SampleIndex = {{1201, 0, 0}, {1202, 0, 1}, {1201, 1, 3}, {7114, 4, 1}};
const std::vector<FZkNPCMapHintRecord> SampleHints = {Hint(1, 20), Hint(1, 11), Hint(7, 12), Hint(55, 13),
                                                      Hint(3, 14)};

// A game manager (the current scene record, the region rule, the event
// strings) over a level of the engine stand-in, and the files above.
class SceneRulesTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        WriteSceneAttr();
        WriteEventMark(SampleIndex, SampleHints);
        // The files have to be written before this line. The manager's construction reads them:
        // the hint test finds four index entries without a load call of its own.
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Scenes = Mgr->m_CI_ZkSceneMgr;
    }
    void TearDown() override
    {
        // The global is cleared first so that code run by the destructor finds null there and not
        // a manager half torn down.
        GZkGameMgr = nullptr;
        delete Mgr;
        std::filesystem::remove(ManagerTables::DataPath("EventData/EventMark.dat"));
        std::filesystem::remove(ManagerTables::DataPath("EventData/Block_Client.dat"));
        WorldFixture::TearDown();
    }
    // Sets the two current-scene fields directly, without a scene change. The cast hands out the
    // table's own record, so a test that writes through Mgr->m_SceneAttr changes the table too.
    // SetUp builds a new manager, which keeps the change from the next test.
    void EnterScene(WORD SceneNo)
    {
        Mgr->m_SceneNo = SceneNo;
        Mgr->m_SceneAttr = const_cast<SceneAttrRecord*>(Scenes->GetSceneAttr(SceneNo));
    }
    std::vector<WORD> HintNpcs() const
    {
        std::vector<WORD> Ids;
        for (const _ZK_NPCMapHint& H : Scenes->GetNpcMapHints())
            Ids.push_back(H.Data.NpcID);
        return Ids;
    }

    FZkGameMgr* Mgr = nullptr;
    CI_ZkSceneMgr* Scenes = nullptr;
};

TEST_F(SceneRulesTest, SceneNamesFallBackAndAreEmptyWithoutARecord)
{
    // A fallback of -1 selects the overload without one. Scene 5 has no record, so it takes the
    // name of scene 7 when given that fallback, and stays empty with 6, which has no record
    // either.
    const struct
    {
        INT Scene, Fallback;
        const char* Name;
    } Cases[] = {{7, -1, "七里坡"}, {5, -1, ""}, {5, 7, "七里坡"}, {1201, 7, "洛陽城郊"}, {5, 6, ""}};
    for (const auto& C : Cases)
    {
        const TCHAR* Name =
            C.Fallback < 0 ? Scenes->GetSceneName(C.Scene) : Scenes->GetSceneName(C.Scene, C.Fallback);
        EXPECT_EQ(FString(Name), appBig5ToString(C.Name)) << C.Scene << " " << C.Fallback;
    }
    EXPECT_EQ(FString(Scenes->GetNowSceneName()), TEXT(""));
    EnterScene(1201);
    EXPECT_EQ(FString(Scenes->GetNowSceneName()), appBig5ToString("洛陽城郊"));
    EXPECT_TRUE(Scenes->DoesSceneAttrExists(30));
    EXPECT_FALSE(Scenes->HaveZkMapTexture(31));
}

TEST_F(SceneRulesTest, CopiesAnswerWithTheirRealScene)
{
    EXPECT_EQ(Scenes->GetOriginalPlaceSceneNo(7200), 1201);
    EXPECT_EQ(Scenes->GetOriginalPlaceSceneNo(0), 0);
    EXPECT_EQ(Scenes->GetOriginalPlaceSceneNo(9999), 0);

    INT Real = -1, Event = -1;
    Scenes->GetLoad_EventSceneNo(7200, Real, Event);
    EXPECT_EQ(Real, -1) << "nothing without a current scene";
    EnterScene(7);
    const struct
    {
        INT Scene, Real, Event;
    } Cases[] = {{7200, 1201, 1201}, {7300, 1201, 7300}, {9999, -1, -1}};
    for (const auto& C : Cases)
    {
        // Reset for each case; otherwise 9999, which writes nothing, would show the numbers left
        // by 7300.
        Real = Event = -1;
        Scenes->GetLoad_EventSceneNo(C.Scene, Real, Event);
        EXPECT_EQ(Real, C.Real) << C.Scene;
        EXPECT_EQ(Event, C.Event) << C.Scene;
    }
}

TEST_F(SceneRulesTest, TextureScalesAreIntegerQuotientsAndNeverDivideByZero)
{
    const struct
    {
        INT Scene;
        // The return value runs opposite to that of the two size getters below: true means that
        // there was no record to take a scale from.
        bool bMissing;
        // For 1201 the integer division gives 2000 / 512 = 3 and 1000 / 400 = 2, with the
        // fractions dropped. Scene 30 has texture width 0, so X becomes 0 instead of a quotient,
        // while Y is still 1000 / 400 = 2.
        FLOAT X, Y;
    } Cases[] = {{1201, false, 3.f, 2.f}, {30, false, 0.f, 2.f}, {5, true, 0.f, 0.f}};
    for (const auto& C : Cases)
    {
        FLOAT X = -1.f, Y = -1.f;
        EXPECT_EQ(Scenes->GetZkMapTextureScale(C.Scene, X, Y), C.bMissing) << C.Scene;
        EXPECT_EQ(X, C.X) << C.Scene;
        EXPECT_EQ(Y, C.Y) << C.Scene;
    }
    INT W = -1, H = -1;
    EXPECT_TRUE(Scenes->GetZkMapTextureRealSize(1201, W, H));
    EXPECT_EQ(W, 512);
    EXPECT_EQ(H, 400);
    EXPECT_TRUE(Scenes->GetZkMapWorldSize(1201, W, H));
    EXPECT_EQ(W, 2000);
    EXPECT_FALSE(Scenes->GetZkMapWorldSize(5, W, H));
    EXPECT_EQ(W, 0) << "outputs are cleared first";

    // Without the table nothing is touched.
    delete Scenes->m_SceneAttrTable;
    Scenes->m_SceneAttrTable = nullptr;
    FLOAT X = -1.f, Y = -1.f;
    W = H = -1;
    EXPECT_TRUE(Scenes->GetZkMapTextureScale(1201, X, Y));
    EXPECT_FALSE(Scenes->GetZkMapTextureRealSize(1201, W, H));
    EXPECT_EQ(X, -1.f);
    EXPECT_EQ(W, -1);
    EXPECT_EQ(Scenes->GetZkMapTexture(1201), nullptr);
}

TEST_F(SceneRulesTest, MapTexturesAndTheBackdropComeFromTheirPackages)
{
    // Scene 1201's texture is "map1201": CH_Map2_t holds no material of
    // that name, CH_Map1_t does, and so does CH_Map_t after it.
    std::strcpy(const_cast<SceneAttrRecord*>(Scenes->GetSceneAttr(1201))->MapTexture, "map1201");
    GContent.Empty();
    // This entry has the right name but is a sound, so the search has to go on past it. The two
    // textures differ in width, which shows below which package supplied the result.
    GContent.AddLine(TEXT("Sound CH_Map2_t.map1201 Duration=1"));
    GContent.AddLine(TEXT("Texture CH_Map1_t.map1201 USize=64"));
    GContent.AddLine(TEXT("Texture CH_Map_t.map1201 USize=32"));
    GContent.AddLine(TEXT("Texture UI01.every_as_004b"));
    UTexture* Texture = Cast<UTexture>(Scenes->GetZkMapTexture(1201));
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->USize, 64);
    EXPECT_EQ(Scenes->GetZkMapTexture(7), nullptr) << "a record without a texture";
    EXPECT_EQ(Scenes->GetSpeechBackdrop(), nullptr) << "loaded before the content was there";
    // The backdrop is fetched while a manager is constructed, and the fixture's one was made
    // before these content lines. A second manager built now finds it.
    CI_ZkSceneMgr Later;
    EXPECT_NE(Later.GetSpeechBackdrop(), nullptr);
    GContent.Empty();
}

TEST_F(SceneRulesTest, TheCurrentScenesRules)
{
    EXPECT_FALSE(Scenes->HidePlayerScene());
    EXPECT_FALSE(Scenes->CheckCanInviteJoinGuildInScene()) << "no current scene";
    EnterScene(1201);
    EXPECT_TRUE(Scenes->CheckCanInviteJoinGuildInScene());
    Mgr->m_SceneAttr->NoGuildLeave = 1;
    EXPECT_FALSE(Scenes->CheckCanInviteJoinGuildInScene());
    // Value 2 is tried before 1 to show that the rule looks for 1 and not for a non-zero value in
    // general.
    Mgr->m_SceneAttr->PlayerDisplay = 2;
    EXPECT_FALSE(Scenes->HidePlayerScene());
    Mgr->m_SceneAttr->PlayerDisplay = 1;
    EXPECT_TRUE(Scenes->HidePlayerScene());
    EXPECT_FALSE(Scenes->CheckCanBePupilInScene(1201));
}

TEST_F(SceneRulesTest, HintsComeFromTheFirstFilledIndexEntryOfTheScene)
{
    ASSERT_EQ(Scenes->GetNpcMapHintIndices().Num(), 4);
    Scenes->LoadMapNpcHints(1201);
    EXPECT_EQ(HintNpcs(), (std::vector<WORD>{11, 12, 13})) << "the empty entry is skipped";
    EXPECT_EQ(Scenes->MatchedHintIndex, 2);
    EXPECT_EQ(Scenes->GetNpcMapHints()(0).NameWidth, 0);

    Scenes->LoadMapNpcHints(7200);
    EXPECT_EQ(HintNpcs(), (std::vector<WORD>{11, 12, 13})) << "a copy shows its real scene's hints";
    Scenes->LoadMapNpcHints(7114);
    EXPECT_EQ(HintNpcs(), (std::vector<WORD>{14})) << "below the copies a scene has its own";
    Scenes->LoadMapNpcHints(1203);
    EXPECT_TRUE(HintNpcs().empty());
}

TEST_F(SceneRulesTest, AShortOrMissingHintFileGivesOnlyWholeHints)
{
    // The index is still the one read during SetUp, while LoadMapNpcHints opens the file anew for
    // the hint records. Thirty bytes take away the fifth record and part of the fourth, which is
    // NPC 13.
    WriteEventMark(SampleIndex, SampleHints, 30);
    Scenes->LoadMapNpcHints(1201);
    EXPECT_EQ(HintNpcs(), (std::vector<WORD>{11, 12})) << "the cut record is not a hint";

    std::filesystem::remove(ManagerTables::DataPath("EventData/EventMark.dat"));
    Scenes->LoadMapNpcHints(1201);
    EXPECT_TRUE(HintNpcs().empty());
    Scenes->LoadMapNpcHintIndices();
    EXPECT_EQ(Scenes->GetNpcMapHintIndices().Num(), 0);

    // With no hint records, 2 of the 10 bytes are the skipped word and 8 belong to the index. They
    // take the fourth entry and reach into the third, while the count still says 4.
    WriteEventMark(SampleIndex, {}, 10);
    Scenes->LoadMapNpcHintIndices();
    EXPECT_EQ(Scenes->GetNpcMapHintIndices().Num(), 2) << "the cut index keeps its whole entries";
}

// The event data's map blocks of map jumps: two entries of scene 1201, one
// of 1202, written as "Block_Client.dat" lays them out.
void WriteJumpBlocks()
{
    auto Jump = [](std::uint8_t Kind, std::uint16_t Text, std::uint16_t Region = 0)
    {
        ZkEventFiles::FBlock B;
        B.Kind = Kind, B.TextID = Text, B.Region = Region;
        B.X1 = 10, B.Y1 = 20, B.X2 = 30, B.Y2 = 60;
        return B;
    };
    // Kind 4 makes no transfer point, and text 0 makes one without a name. Region 2 is left out,
    // while regions 0 and 3 pass. Scene 1201 therefore gets three points: kinds 2 and 3 from its
    // first block and one of kind 5 from its second.
    const std::vector<ZkEventFiles::FBlockMap> Maps = {
        {1201, {Jump(2, 1), Jump(4, 1), Jump(3, 0)}},
        {1202, {Jump(5, 1)}},
        {1201, {Jump(5, 2, 2), Jump(5, 2, 3)}}, // the first of another region
    };
    ZkEventFiles::WriteEventFile(ManagerTables::DataPath("EventData"), "Block_Client.dat",
                                 ZkEventFiles::BlocksFile(Maps));
}

TEST_F(SceneRulesTest, TransferPointsComeFromEveryBlockOfTheScene)
{
    Mgr->m_FZkEventMgr->EventStr->SetEventString(1, appBig5ToString("往洛陽城的東門大道口外面"));
    Mgr->m_FZkEventMgr->EventStr->SetEventString(2, TEXT("Gate"));
    WriteJumpBlocks();
    // The manager's event block was built before the file existed, so it has to read the file now,
    // ahead of LoadTransferPoints.
    Mgr->m_FZkEventMgr->EventBlock->Read_Blk_File();
    Scenes->LoadTransferPoints(1201);
    TArray<FI_ZkTransferPoint>& Points = Scenes->GetTransferPoints();
    ASSERT_EQ(Points.Num(), 3) << "kind 4 and another region give none";
    EXPECT_EQ(Points(0).Kind, 2);
    EXPECT_EQ(FString(Points(0).Name), appBig5ToString("往洛陽城的東門大道口")) << "cut to 10 characters";
    EXPECT_EQ(Points(0).NameWidth, 160);
    EXPECT_EQ(Points(1).Kind, 3);
    EXPECT_EQ(Points(1).Name[0], 0) << "text 0 gives no name";
    EXPECT_EQ(Points(1).NameWidth, 0);
    EXPECT_EQ(FString(Points(2).Name), TEXT("Gate"));
    // Corners (x1, y2), (x1, y1), (x2, y1), (x2, y2); no map data here.
    const FVector Expected[4] = {{10, 60, 0}, {10, 20, 0}, {30, 20, 0}, {30, 60, 0}};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Points(0).Corners[i], Expected[i]) << i;

    Scenes->LoadTransferPoints(1203);
    EXPECT_EQ(Points.Num(), 0);
}

TEST_F(SceneRulesTest, WorldMapListsByMode)
{
    EnterScene(1201);
    Mgr->m_FZkEventMgr->EventStr->SetEventString(1, TEXT("North"));
    Mgr->m_FZkEventMgr->EventStr->SetEventString(2, TEXT("Gate"));
    WriteJumpBlocks();
    // This block is constructed after the file is written and reads it without a further call. It
    // is passed in place of the manager's own.
    const FZkEventBlock Blocks;
    Scenes->LoadTransferPoints(1201, Blocks);
    TArray<FString> Names;
    TArray<FVector> Positions;
    TArray<INT> Npcs, Indices;
    TArray<BYTE> Kinds;
    Names.AddItem(TEXT("stale"));
    Scenes->GetNPCByMode(0, Names, Positions, Npcs, Kinds, Indices);
    EXPECT_EQ(Names.Num(), 1) << "no hints: the lists are left as they were";

    Scenes->LoadMapNpcHints(1201);
    // The event NPC data has no names: the test names the hints itself.
    TArray<_ZK_NPCMapHint>& Hints = Scenes->GetNpcMapHints();
    for (INT i = 0; i < Hints.Num(); i++)
    {
        appSnprintf(Hints(i).Name, 28, TEXT("Npc%d"), Hints(i).Data.NpcID);
        Hints(i).NameWidth = 40;
    }
    // Three copies of NPC 11's hint follow, each changed in one field. The lists below show 11
    // just once, so region, list mode and the unlisted flag must each be enough to keep a hint
    // out.
    Hints.AddItem(Hints(0));
    Hints.Last().Data.Region = 2; // not this region
    Hints.AddItem(Hints(0));
    Hints.Last().Data.ListMode = 2;
    Hints.AddItem(Hints(0));
    Hints.Last().Data.bUnlisted = 1;

    const struct
    {
        BYTE Mode;
        // -1 stands for a transfer point. Mode 0 gives points and NPCs, mode 100 the points, and 7
        // or 1 the NPCs of that kind. Two points appear, not three, because the one of kind 3 has
        // no name. NPC 13 has kind 55 and is left out even when 55 is asked for.
        std::vector<INT> Npcs;
    } Cases[] = {{0, {-1, -1, 11, 12}}, {100, {-1, -1}}, {7, {12}}, {1, {11}}, {55, {}}};
    for (const auto& C : Cases)
    {
        Scenes->GetNPCByMode(C.Mode, Names, Positions, Npcs, Kinds, Indices);
        std::vector<INT> Got(Npcs.begin(), Npcs.end());
        EXPECT_EQ(Got, C.Npcs) << int(C.Mode);
        EXPECT_EQ(Names.Num(), Npcs.Num());
    }
    Scenes->GetNPCByMode(0, Names, Positions, Npcs, Kinds, Indices);
    // The point's name in yellow: the parser's colour escape, then the name.
    EXPECT_EQ(Names(0), FString(u"\x1b\xff\xff\x01North"));
    EXPECT_EQ(Positions(0), FVector(20, 40, 0)) << "halfway between corners 0 and 2";
    EXPECT_EQ(Kinds(0), 100);
    EXPECT_EQ(Indices(0), -1);
    EXPECT_EQ(Positions(2), FVector(22, 33, 0));
    // For an NPC the index is its place in the hint list: entry 3 is NPC 12, which is hint 1. A
    // transfer point has -1 instead.
    EXPECT_EQ(Indices(3), 1);
}

TEST_F(SceneRulesTest, PostLoadMapHidesAndListsTheMatineePawns)
{
    AZkMatineeNPCPawn* Npc = Spawn<AZkMatineeNPCPawn>();
    AZkMatineePlayerPawn* Player = Spawn<AZkMatineePlayerPawn>();
    AZkBasePawn* UsedPlayer = Spawn<AZkBasePawn>();
    UsedPlayer->MatineeSceneName = TEXT("1201_mat");
    APawn* Other = Spawn<APawn>();
    // Kept to compare after two loads: the first must leave this plain pawn alone, the second must
    // raise its revision.
    const DWORD Revision = Other->RenderRevision;
    EnterScene(1201);
    TCHAR Map[] = TEXT("ZK1201");
    Scenes->PostLoadMap(Map);
    EXPECT_TRUE(Npc->bHidden);
    EXPECT_TRUE(Player->bHidden);
    EXPECT_TRUE(UsedPlayer->bHidden) << "a player pawn placed for a matinee";
    EXPECT_FALSE(Other->bHidden);
    EXPECT_EQ(Other->RenderRevision, Revision);
    ASSERT_EQ(Scenes->GetMatineeNPCPawns().Num(), 1);
    EXPECT_EQ(Scenes->GetMatineeNPCPawns()(0), Npc);
    EXPECT_EQ(FString(Scenes->GetNowMapFileName()), TEXT("ZK1201"));

    // Distance culling off: every actor is drawn anew.
    Mgr->m_SceneAttr->NoDistanceCull = 1;
    Scenes->PostLoadMap(Map);
    EXPECT_GT(Other->RenderRevision, Revision);
    Scenes->Clear();
    EXPECT_EQ(Scenes->GetMatineeNPCPawns().Num(), 0);
    EXPECT_EQ(Scenes->GetNowMapFileName()[0], 0);
}

TEST_F(SceneRulesTest, TheWorldScenesSkyBoxesAreFoundByTagInAnyCase)
{
    auto Zone = [&](UClass* Class, const TCHAR* Tag)
    {
        AZoneInfo* Z =
            Cast<AZoneInfo>(Level->SpawnActor(Class, NAME_None, FVector(), FRotator(), nullptr, 1));
        // Setting the tag after the spawn is early enough, because the zones are looked up in
        // PostLoadMap. FName compares without regard to case.
        Z->Tag = FName(Tag);
        return Z;
    };
    AZoneInfo* Fast = Zone(AZoneInfo::StaticClass(), TEXT("worldfast"));
    AZoneInfo* Sky1 = Zone(ASkyZoneInfo::StaticClass(), TEXT("WorldFast1"));
    AZoneInfo* Sky3 = Zone(ASkyZoneInfo::StaticClass(), TEXT("WORLDFAST3"));
    Zone(AZoneInfo::StaticClass(), TEXT("WORLDFAST2")); // not a sky zone

    TCHAR Map[] = TEXT("World");
    EnterScene(7);
    Scenes->PostLoadMap(Map);
    EXPECT_EQ(Scenes->WorldFastZone, nullptr) << "only the world scene looks";

    // Just the number changes here. The record is still that of scene 7, so the number alone
    // decides whether the zones are searched.
    Mgr->m_SceneNo = CI_ZkSceneMgr::WORLD_SCENE;
    Scenes->PostLoadMap(Map);
    EXPECT_EQ(Scenes->WorldFastZone, Fast);
    EXPECT_EQ(Scenes->SkyZones[2], nullptr);
    // The argument is not the number in the tag: 2 selects the zone tagged WorldFast1 and 1 the
    // one tagged WORLDFAST3.
    Scenes->SetWorldFastSkyBox(2);
    EXPECT_EQ(Fast->SkyZone, Sky1);
    Scenes->SetWorldFastSkyBox(1);
    EXPECT_EQ(Fast->SkyZone, Sky3);
    for (INT Index : {0, 3, 4})
    {
        Scenes->SetWorldFastSkyBox(Index);
        EXPECT_EQ(Fast->SkyZone, Sky3) << Index;
    }
}

TEST_F(SceneRulesTest, OrganisationTowersAreListedOnce)
{
    FZkDevice A(1, 0), B(2, 0);
    Scenes->AddOrgTower(&A);
    Scenes->AddOrgTower(&A);
    Scenes->AddOrgTower(&B);
    Scenes->AddOrgTower(nullptr);
    EXPECT_EQ(Scenes->GetOrgTowers().Num(), 2);
    EXPECT_EQ(Scenes->GetOrgTowerIndex(&B), 1);
    // Removing A moves B from index 1 to 0, so an index from GetOrgTowerIndex holds just until
    // such a removal. The second call finds nothing and changes nothing.
    Scenes->DeleteOrgTower(&A);
    Scenes->DeleteOrgTower(&A);
    EXPECT_EQ(Scenes->GetOrgTowerIndex(&A), -1);
    EXPECT_EQ(Scenes->GetOrgTowerIndex(&B), 0);
}
} // namespace
