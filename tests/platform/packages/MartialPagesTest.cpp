// The GUI stand-in's skill bar and tooltips: an art that starts cooling is
// told once per cool-down on the frames' HUD pass; the martial-art window's
// tooltip of an art is its record's template filled with its values, and
// while it cools it tells the time left.
#include "GUIWorldFixture.h"

#include "../../engine/FightDataFiles.h"
#include "../../engine/ManagerTables.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstring>

namespace MartialPagesTestLocal
{
using ZkTest::PlayLogLines;
using ZkTest::Utf8;

constexpr WORD Palm = 7;
constexpr WORD Reach = 3; // the formula of the art's reach: 450

class MartialPagesTest : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        WogonDataType Art = FightDataFiles::Art(Palm);
        std::strcpy(Art.Name, "開山掌");
        std::strcpy(Art.Text, "^Z1開山掌^Z4 距離^0$隱$");
        Art.MaxDistanceFactor = Reach;
        Art.DescParams[0] = 25; // the reach's column
        FightDataFiles::WriteArts({Art});
        FightDataFiles::WriteFormulas({FightDataFiles::Formula(Reach, 1, 450)});
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        GGUIController = GUI;
        GUI->MartialPages.BarArts = {Palm};
        LinesBefore = PlayLogLines().size();
    }
    void TearDown() override
    {
        GGUIController = nullptr;
        delete Mgr;
        GZkGameMgr = nullptr;
        // The game's boxes of the files the fixture leaves out.
        appClearShownMessages();
        ManagerTables::RemoveFile("wogon1.DAT");
        ManagerTables::RemoveFile("Wogon2.dat");
        GUIWorldFixture::TearDown();
    }
    // A frame's HUD pass, without a canvas.
    void Frame()
    {
        UCanvas* Canvas = nullptr;
        GUI->ProcessEvent(FName(TEXT("PostRender")), &Canvas);
    }
    // The skill bar's lines since the test began.
    std::vector<std::string> NewLines() const
    {
        const std::vector<std::string> Lines = PlayLogLines();
        std::vector<std::string> Out;
        for (size_t i = LinesBefore; i < Lines.size(); i++)
            if (Lines[i].rfind("skill bar: ", 0) == 0)
                Out.push_back(Lines[i]);
        return Out;
    }
    void Cool(FLOAT Seconds)
    {
        Mgr->m_FZkGUIDataMgr->AddCDTime(CDStruct{CDTIME_Wugon, Palm, 59, Seconds, Seconds});
    }
    FZkGameMgr* Mgr = nullptr;
    size_t LinesBefore = 0;
};

TEST_F(MartialPagesTest, EachCoolDownIsToldOnceAsItStarts)
{
    Frame();
    EXPECT_TRUE(NewLines().empty()) << "nothing cools yet";
    Cool(30.f);
    for (int i = 0; i < 3; i++)
        Frame();
    Mgr->m_FZkGUIDataMgr->RemoveCDTimeByID(CDTIME_Wugon, Palm);
    Frame();
    Cool(12.f);
    Frame();
    const std::string Told = Utf8(u8"skill bar: 開山掌 cools down for ");
    const std::vector<std::string> Expected = {Told + "30 s: the sweep runs over its icon",
                                               Told + "12 s: the sweep runs over its icon"};
    EXPECT_EQ(NewLines(), Expected);
}

TEST_F(MartialPagesTest, TheTooltipFillsTheRecordsTemplateAndTellsTheCoolDown)
{
    GUI->eventOpenMenu(TEXT("ZKGUI.VORN_MartialUI"), TEXT(""), TEXT(""));
    Cool(90.f);
    GUI->eventOpenMenu(TEXT("ZKGUI.VORN_MartialUI"), TEXT(""), TEXT(""));
    const std::string Tip =
        Utf8(u8"skill bar: tooltip of 開山掌: \"{255,255,1}開山掌{255,255,255} 距離450\" (values 450)");
    const std::vector<std::string> Expected = {
        Tip, Tip, Utf8(u8"skill bar: tooltip of 開山掌 while it cools down: \"冷卻中，剩餘1分30.00秒\"")};
    EXPECT_EQ(NewLines(), Expected);
}
} // namespace MartialPagesTestLocal
