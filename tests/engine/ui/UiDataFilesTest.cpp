// The UI data model's own files: what each loader keeps of its file (whole
// records only, up to its limit), the mission list's validation and society
// rules, the look-ups by ID and by window, and the icon packages.
#include "GuiRecorder.h"
#include "UiFileFixture.h"

#include "../GameRig.h"
#include "Content.h"
#include "Material.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

namespace UiDataFilesTestLocal
{
// A GUI whose colour decoding shows the Big5 text as it is.
class UTipsGUI : public UBaseGUIController
{
    DECLARE_CLASS(UTipsGUI, UBaseGUIController, TestGUI)
public:
    FString DecodeColorCodeString(ANSICHAR* Text) override { return appBig5ToString(Text); }
};

MissionPrizeRecord Mission(WORD Low, WORD High, BYTE Kind = 0)
{
    MissionPrizeRecord Record{};
    Record.RangeLow = Low;
    Record.RangeHigh = High;
    Record.SocietyKind = Kind;
    return Record;
}

sCostGleafData Cost(WORD Function, WORD Leaves)
{
    sCostGleafData Record{};
    Record.FuncID = Function;
    Record.Cost = Leaves;
    return Record;
}

UIPosRecord Window(WORD ID, WORD Base)
{
    UIPosRecord Record{};
    Record.WindowID = ID;
    for (WORD c = 0; c < 4; c++)
        Record.Pos[c] = {WORD(Base + 10 * (c + 1)), WORD(Base + 10 * (c + 1) + 1)};
    return Record;
}

// Mission.DAT is thrown away whole when one record read has its range
// backwards; a file shorter than its count keeps its whole records, and a
// bad record that was never read whole spoils nothing.
TEST(UiDataFiles, MissionListKeepsWholeValidRecords)
{
    const struct
    {
        const char* Case;
        std::vector<MissionPrizeRecord> Records;
        int Count;
        size_t Tail;
        INT Kept;
    } Cases[] = {
        {"valid", {Mission(1, 5), Mission(5, 5), Mission(0, 65535)}, -1, 0, 3},
        {"one backwards", {Mission(1, 5), Mission(10, 5), Mission(2, 3)}, -1, 0, 0},
        {"count beyond the file", {Mission(1, 5), Mission(2, 6)}, 9, 100, 2},
        {"bad record cut off", {Mission(1, 5)}, 2, sizeof(MissionPrizeRecord) - 1, 1},
        {"count below the file", {Mission(1, 5), Mission(10, 5)}, 1, 0, 1},
    };
    for (const auto& C : Cases)
    {
        UiFiles::Write("Mission.DAT", C.Records, C.Count, C.Tail);
        FZkGUIDataMgr Data;
        EXPECT_EQ(Data.MissionPrize.Num(), C.Kept) << C.Case;
    }
    ManagerTables::RemoveFile("Mission.DAT");
    FZkGUIDataMgr Data;
    EXPECT_EQ(Data.MissionPrize.Num(), 0);
}

// The society rule of a mission: kind 1 needs a guild, 2 an alliance, 3
// both, each with its flag set and its least level reached.
TEST(UiDataFiles, MissionSocietyKinds)
{
    FZkGameMgr Game;
    GZkGameMgr = &Game;
    FZkGUIDataMgr& Data = *Game.m_FZkGUIDataMgr;
    FXqSocietyMgr& Society = *Game.m_FXqSocietyMgr;

    std::vector<MissionPrizeRecord> Records = {Mission(1, 2, 1), Mission(1, 2, 2), Mission(1, 2, 3),
                                               Mission(1, 2, 0), Mission(1, 2, 1), Mission(1, 2, 2)};
    Records[4].GuildFlag = 9; // bit 1 of flag byte 1
    Records[4].GuildLevel = 3;
    Records[5].AllyFlag = 16; // bit 0 of flag byte 1
    Records[5].AllyLevel = 2;
    UiFiles::Write("Mission.DAT", Records);
    Data.ReadMissionPrize();
    ASSERT_EQ(Data.MissionPrize.Num(), 6);

    enum
    {
        NoSociety,
        GuildOnly,
        Both,
        BothFlagsLow,
        BothFlagsHigh
    };
    const struct
    {
        int Society;
        INT Position;
        bool bBlocked;
    } Cases[] = {
        {NoSociety, 0, true},      {NoSociety, 1, true},      {NoSociety, 2, true},
        {NoSociety, 3, false},     {GuildOnly, 0, false},     {GuildOnly, 1, true},
        {GuildOnly, 2, true},      {Both, 2, false},          {Both, 4, true},
        {Both, 5, true},           {BothFlagsLow, 4, true},   {BothFlagsLow, 5, true},
        {BothFlagsHigh, 4, false}, {BothFlagsHigh, 5, false}, {Both, 6, false},
        {Both, -1, false},
    };
    for (const auto& C : Cases)
    {
        Society.RoleGuild = {};
        Society.RoleAlly = {};
        if (C.Society != NoSociety)
            Society.RoleGuild.GuildID = 7;
        if (C.Society >= Both)
            Society.RoleAlly.AllyID = 3;
        if (C.Society >= BothFlagsLow)
        {
            Society.RoleGuild.StaticFlag[1] = 0x02;
            Society.RoleAlly.StaticFlag[1] = 0x01;
            Society.RoleGuild.Level = C.Society == BothFlagsHigh ? 3 : 2;
            Society.RoleAlly.Level = C.Society == BothFlagsHigh ? 2 : 1;
        }
        EXPECT_EQ(Data.IsMissionGuildOrAlly(C.Position), C.bBlocked) << C.Society << " " << C.Position;
    }
    GZkGameMgr = nullptr;
    EXPECT_FALSE(Data.IsMissionGuildOrAlly(0)) << "no society manager";
    ManagerTables::RemoveFile("Mission.DAT");
}

// RQGleaf.dat keeps at most 600 of its records; look-ups find a function by
// its ID in either form.
TEST(UiDataFiles, GoldLeafCostsKeepTheFirst600)
{
    std::vector<sCostGleafData> Records;
    for (WORD i = 1; i <= 700; i++)
        Records.push_back(Cost(i, WORD(i * 10)));
    UiFiles::Write("RQGleaf.dat", Records);
    FZkGUIDataMgr Data;
    EXPECT_EQ(Data.CostGleafCount, 600);
    const struct
    {
        WORD Function;
        INT Cost; // -1: none
    } Cases[] = {{1, 10}, {13, 130}, {600, 6000}, {601, -1}, {700, -1}, {0, -1}};
    for (const auto& C : Cases)
    {
        const sCostGleafData* Found = Data.GetCostGleafDataByFuncID(C.Function);
        EXPECT_EQ(Found ? Found->Cost : -1, C.Cost) << C.Function;
    }
    ASSERT_TRUE(Data.GetCostGleafDataByFuncID(EGLF_AutoRevive));
    EXPECT_EQ(Data.GetCostGleafDataByFuncID(EGLF_AutoRevive)->Cost, 130);

    UiFiles::Write("RQGleaf.dat", std::vector<sCostGleafData>{Cost(4, 1), Cost(5, 2)}, 5, 20);
    Data.ReadCostGLeafData();
    EXPECT_EQ(Data.CostGleafCount, 2) << "only whole records";
    EXPECT_FALSE(Data.GetCostGleafDataByFuncID(WORD(6)));
    ManagerTables::RemoveFile("RQGleaf.dat");
    Data.ReadCostGLeafData();
    EXPECT_EQ(Data.CostGleafCount, 0);
    EXPECT_FALSE(Data.GetCostGleafDataByFuncID(WORD(4)));
}

// Bonus.dat's records run to the end of the file, but look-ups consider
// only as many as its count names.
TEST(UiDataFiles, BonusNeedsWithinTheCount)
{
    UiFiles::Write("Bonus.dat", std::vector<BonusNeedRecord>{{100, 5}, {200, 6}, {100, 7}, {300, 8}}, 2);
    FZkGUIDataMgr Data;
    EXPECT_EQ(Data.BonusHeld, 4);
    EXPECT_EQ(Data.GetBonusNeed(100), 5) << "the first record of the item";
    EXPECT_EQ(Data.GetBonusNeed(200), 6);
    EXPECT_EQ(Data.GetBonusNeed(300), 0) << "beyond the count";
    Data.BonusItemList[19] = 200;
    EXPECT_EQ(Data.GetBonusNeedByIndex(19), 6);
    EXPECT_EQ(Data.GetBonusNeedByIndex(20), 0);

    UiFiles::Write("Bonus.dat", std::vector<BonusNeedRecord>{{100, 5}}, 50, 3);
    Data.ReadBonus();
    EXPECT_EQ(Data.BonusHeld, 1);
    EXPECT_EQ(Data.GetBonusNeed(0), 0) << "a count beyond the records reads no zeros";
    ManagerTables::RemoveFile("Bonus.dat");
}

// Guide and tip records by ID: tried at ID - 1, then at ID, then all.
TEST(UiDataFiles, GuideAndTipsByID)
{
    UiFiles::Write("RookieGuideTitle.dat",
                   std::vector<RookieGuideTitleDataType>{UiFiles::WithID<RookieGuideTitleDataType>(5),
                                                         UiFiles::WithID<RookieGuideTitleDataType>(2),
                                                         UiFiles::WithID<RookieGuideTitleDataType>(3)});
    ManagerTables::RemoveFile("RandomTips.dat");
    FZkGUIDataMgr Data;
    const struct
    {
        WORD ID;
        INT Position; // -1: none
    } Cases[] = {{2, 1}, {3, 2}, {5, 0}, {0, -1}, {4, -1}};
    for (const auto& C : Cases)
    {
        const RookieGuideTitleDataType* Found = Data.GetRookieGuideTitleData(C.ID);
        EXPECT_EQ(Found ? INT(Found - &Data.RookieGuideTitles(0)) : -1, C.Position) << C.ID;
    }
    EXPECT_FALSE(Data.GetRandomTipsData(1)) << "no tips file";
    EXPECT_EQ(*Data.RandomGetRandomTips(), FString());
    ManagerTables::RemoveFile("RookieGuideTitle.dat");
}

IMPLEMENT_CLASS(UTipsGUI)

// A random tip is one of the tips, decoded by the GUI; its text need not
// end inside its field.
TEST(UiDataFiles, RandomTipsAreDecodedByTheGUI)
{
    std::vector<RandomTipsDataType> Tips(3);
    for (WORD i = 0; i < 3; i++)
    {
        Tips[i].ID = WORD(i + 1);
        std::memset(Tips[i].Text, 'a' + i, sizeof(Tips[i].Text));
    }
    UiFiles::Write("RandomTips.dat", Tips);
    FZkGUIDataMgr Data;
    EXPECT_EQ(*Data.RandomGetRandomTips(), FString()) << "without a GUI";
    UTipsGUI* GUI = ConstructObject<UTipsGUI>();
    GGUIController = GUI;
    for (int Try = 0; Try < 10; Try++)
    {
        const std::string Tip = appToUtf8(*Data.RandomGetRandomTips());
        ASSERT_EQ(Tip.size(), sizeof(RandomTipsDataType::Text));
        EXPECT_TRUE(Tip == std::string(200, 'a') || Tip == std::string(200, 'b') ||
                    Tip == std::string(200, 'c'));
    }
    GGUIController = nullptr;
    ManagerTables::RemoveFile("RandomTips.dat");
}

// The screen classes by the screen's size.
TEST(UiDataFiles, ScreenClasses)
{
    const struct
    {
        INT W, H, Class;
    } Cases[] = {{800, 600, 1},  {640, 480, 1},   {801, 600, 2},  {1024, 600, 2}, {1024, 768, 2},
                 {1024, 769, 3}, {1280, 1024, 3}, {1281, 800, 4}, {1600, 900, 4}, {800, 1025, 4}};
    for (const auto& C : Cases)
        EXPECT_EQ(FZkGUIDataMgr::ScreenClassOf(C.W, C.H), C.Class) << C.W << "x" << C.H;
}

class DefaultUIPosTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddViewport();
        AddGUI<UGuiRecorder>();
    }
};

// A window's default position is its record's pair for the screen class of
// the first viewport; window 0 and unlisted windows have none.
TEST_F(DefaultUIPosTest, PositionOfTheScreenClass)
{
    UiFiles::Write("UIPos.dat", std::vector<UIPosRecord>{Window(7, 100), Window(2, 200), Window(3, 300)});
    FZkGUIDataMgr Data;
    const struct
    {
        BYTE Window;
        INT W, H;
        INT Result, Class;
        FLOAT X, Y;
    } Cases[] = {{7, 1024, 600, 1, 2, 120, 121},
                 {2, 1600, 900, 1, 4, 240, 241},
                 {3, 800, 600, 1, 1, 310, 311},
                 {0, 800, 600, 0, 0, 0, 0},
                 {9, 800, 600, 0, 0, 0, 0}};
    for (const auto& C : Cases)
    {
        Viewport->SizeX = C.W;
        Viewport->SizeY = C.H;
        FLOAT X = 0, Y = 0;
        INT Class = 0;
        EXPECT_EQ(Data.GetDefaultUIPos(C.Window, X, Y, Class), C.Result) << int(C.Window);
        EXPECT_EQ(Class, C.Class) << int(C.Window);
        EXPECT_EQ(X, C.X);
        EXPECT_EQ(Y, C.Y);
    }
    ManagerTables::RemoveFile("UIPos.dat");
}

// Icons by package number: 1 to 30 "P" + name from UIxx_RQ, 31 to 99 the
// name from PI(n - 30), anything else the texture "65535" of PI01.
TEST(UiDataFiles, LoadWSIconPic)
{
    GContent.Empty();
    for (const TCHAR* Line : {TEXT("Texture PI01.x"), TEXT("Texture PI69.y"), TEXT("Texture PI01.65535"),
                              TEXT("Texture UI05_RQ.Pabc"), TEXT("Texture UI30_RQ.Pq")})
        GContent.AddLine(Line);
    const auto Loaded = [](const TCHAR* Name)
    { return LoadObject<UTexture>(nullptr, Name, nullptr, LOAD_NoWarn); };
    FZkGUIDataMgr Data;
    const struct
    {
        BYTE Package;
        const TCHAR* Name;
        const TCHAR* Expected; // null: nothing
    } Cases[] = {{31, TEXT("x"), TEXT("PI01.x")},
                 {99, TEXT("y"), TEXT("PI69.y")},
                 {5, TEXT("abc"), TEXT("UI05_RQ.Pabc")},
                 {30, TEXT("q"), TEXT("UI30_RQ.Pq")},
                 {0, TEXT("x"), TEXT("PI01.65535")},
                 {100, TEXT("x"), TEXT("PI01.65535")},
                 {255, TEXT("abc"), TEXT("PI01.65535")},
                 {1, TEXT("x"), nullptr},
                 {32, TEXT("x"), nullptr}};
    for (const auto& C : Cases)
    {
        UTexture* Got = Data.LoadWSIconPic(C.Package, C.Name);
        if (C.Expected)
        {
            ASSERT_TRUE(Got) << int(C.Package);
            EXPECT_EQ(Got, Loaded(C.Expected)) << int(C.Package);
        }
        else
            EXPECT_FALSE(Got) << int(C.Package);
    }
    GContent.Empty();
}
} // namespace UiDataFilesTestLocal
