// The GUI stand-in's quest book: opened on a book by the game, it shows that
// book from its own set's files with its steps, searched NPCs and prize,
// then the other tabs' books and the reset messages; a book that is not
// there and a parameter that names none are told as such.
#include "GUIWorldFixture.h"

#include "../../engine/ManagerTables.h"
#include "EventPlotWriters.h"

#include <algorithm>
#include <filesystem>

namespace QuestBookPageTestLocal
{
using ZkTest::PlayLogLines;
using ZkTest::Utf8;

using namespace ZkEventFiles;

FPlotFiles Set(std::uint16_t PlotID, const char* Title, const char* Hint)
{
    FPlotFiles F;
    F.Books = {FPlotBook()};
    F.Steps = {FPlotStep()};
    F.SearchNPCs = {FPlotSearchNPC()};
    F.Prizes = {FPlotPrize()};
    FPlotBook Book;
    Book.PlotID = PlotID;
    Book.Title = Title;
    Book.Scheme = "scheme";
    Book.Kind = 2;
    Book.ProperLevel = 30;
    Book.FirstStep = 1;
    Book.StepCount = 2;
    F.Books.push_back(Book);
    for (int i = 1; i <= 2; i++)
    {
        FPlotStep Step;
        Step.Hint = std::string(Hint) + std::to_string(i);
        Step.EventIndex = 40 + i;
        Step.MissionDir = static_cast<std::uint16_t>(i);
        Step.Track = "track";
        F.Steps.push_back(Step);
    }
    return F;
}

class QuestBookPageTest : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The role and the guild hold a book of the same plot ID, with
        // texts of their own; only the role's has searched NPCs and a prize.
        FPlotFiles Role = Set(20, "尋劍", "問路");
        Role.SearchNPCs.push_back(FPlotSearchNPC{20, 2, {{"鐵匠", 7, 8}, {"樵夫", 9, 10}}});
        Role.Prizes.push_back(FPlotPrize{20, "銀兩100"});
        Role.Write(ManagerTables::DataPath("EventData"), EPlotSet::Role);
        Set(20, "幫會尋劍", "巡山").Write(ManagerTables::DataPath("EventData"), EPlotSet::Guild);
        FPlotFiles Ally = Set(0, "", "");
        Ally.Books.resize(1);
        Ally.Write(ManagerTables::DataPath("EventData"), EPlotSet::Alliance);
        WriteShareAndResetFiles(ManagerTables::DataPath(""), {{6, 20}}, {900});
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        GGUIController = GUI;
        LinesBefore = PlayLogLines().size();
    }
    void TearDown() override
    {
        GGUIController = nullptr;
        delete Mgr;
        GZkGameMgr = nullptr;
        // The game's boxes of the files the fixture leaves out.
        appClearShownMessages();
        for (EPlotSet S : {EPlotSet::Role, EPlotSet::Guild, EPlotSet::Alliance})
            for (int Kind = 0; Kind < 4; Kind++)
                ManagerTables::RemoveFile(("EventData/" + PlotFileName(S, Kind)).c_str());
        ManagerTables::RemoveFile("ShareEvent.dat");
        ManagerTables::RemoveFile("ResetFB.dat");
        GUIWorldFixture::TearDown();
    }
    // The quest book's lines of the play log since the test began.
    std::vector<std::string> BookLines() const
    {
        std::vector<std::string> Out;
        const std::vector<std::string> Lines = PlayLogLines();
        for (size_t i = LinesBefore; i < Lines.size(); i++)
            if (Lines[i].rfind("quest book: ", 0) == 0)
                Out.push_back(Lines[i].substr(12));
        return Out;
    }
    FZkGameMgr* Mgr = nullptr;
    size_t LinesBefore = 0;
};

TEST_F(QuestBookPageTest, TheOpenedBookIsShownWholeThenTheOtherTabs)
{
    GUI->eventOpenMenu(TEXT("ZKGUI.VORN_QuestBook"), TEXT("0:20"), TEXT("2"));
    // Without event scripts a step's state is that of no event.
    const std::vector<std::string> Expected = {
        Utf8(u8"\"尋劍\" (plot 20 of the role's books): kind 2, level 30, class 0, solvable 0 times (counter "
             u8"0), "
             u8"share value 0, shareable as index 6 (quest 20), steps: 2"),
        "scheme \"scheme\"",
        Utf8(u8"step 1 \"問路1\", track \"track\", event 41, direction 1, state 255, not yet"),
        Utf8(u8"step 2 \"問路2\", track \"track\", event 42, direction 2, state 255, not yet"),
        Utf8(u8"step 2 searches 鐵匠 (keys 7,8, record 1), found by its keys in record 1"),
        Utf8(u8"step 2 searches 樵夫 (keys 9,10, record 1), found by its keys in record 1"),
        Utf8(u8"prize \"銀兩100\""),
        "tab of the role's books: plots 20",
        "tab of the guild's books: plots 20",
        Utf8(u8"\"幫會尋劍\" (plot 20 of the guild's books): kind 2, level 30, class 0, solvable 0 times "
             u8"(counter 0), "
             u8"share value 0, not shareable, steps: 2"),
        "scheme \"scheme\"",
        Utf8(u8"step 1 \"巡山1\", track \"track\", event 41, direction 1, state 255, not yet"),
        Utf8(u8"step 2 \"巡山2\", track \"track\", event 42, direction 2, state 255, not yet"),
        "no prize",
        "tab of the alliance's books: plots none",
        "dungeon reset 1: \"\"",
    };
    EXPECT_EQ(BookLines(), Expected);
}

TEST_F(QuestBookPageTest, AMissingBookOrAParameterWithoutOneIsTold)
{
    GUI->eventOpenMenu(TEXT("ZKGUI.VORN_QuestBook"), TEXT("2:20"), TEXT("2"));
    ASSERT_FALSE(BookLines().empty());
    EXPECT_EQ(BookLines().front(), "no book 20 in the alliance's books");
    for (const char* Param : {"20", "3:20", ":5", ""})
    {
        GUI->eventOpenMenu(TEXT("ZKGUI.VORN_QuestBook"), FString(Param), TEXT("2"));
        EXPECT_EQ(BookLines().back(), std::string("opened on no book: \"") + Param + "\"");
    }
}
} // namespace QuestBookPageTestLocal
