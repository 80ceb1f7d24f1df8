// The activity in the play log: the count-down's number as its digits show
// it on the HUD, told when it changes, and the player board when an
// activity page is told it was written.
#include "GUIWorldFixture.h"
#include "NumberTextures.h"

#include "Canvas.h"
#include "Content.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/RoleLobbyRecord.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

namespace ActivityWatchTestLocal
{
using ZkTest::PlayLogLines;

// Draws HUD passes by hand: Frame sends PostRender to the GUI with a canvas the fixture owns, and
// NewLines turns the growing play log into differences, so a test sees what its own step added and
// nothing from set-up or an earlier step.
class ActivityWatchTest : public GUIGameFixture
{
protected:
    void SetUp() override
    {
        ZkTest::AddNumberTextures(64, 100, 128);
        GContent.AddLine(TEXT("Texture UI04_RQ.active_start_002b USize=256 VSize=128"));
        GContent.AddLine(TEXT("Texture UI02_RQ.active_no_001b USize=64 VSize=128"));
        GContent.AddLine(TEXT("Texture UI02_RQ.active_no_002b USize=256 VSize=128"));
        GUIGameFixture::SetUp();
        // A fatal failure in the base SetUp ends only that function, so without this check the
        // lines below would run on with a fixture that is not set up.
        if (HasFatalFailure())
            return;
        GGUIController = GUI;
        GUI->ScreenWidth = 800;
        GUI->ScreenHeight = 600;
        Act = Mgr->m_FTzActivity;
        Canvas = ConstructObject<UCanvas>();
        // The fixture's plain pointer is not a reference the garbage collector follows; the root
        // keeps the canvas alive until TearDown lets it go.
        Canvas->AddToRoot();
        Canvas->SizeX = 800;
        Canvas->SizeY = 600;
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp returned early, and then no canvas was made.
        if (Canvas)
            Canvas->RemoveFromRoot();
        GGUIController = nullptr;
        GUIGameFixture::TearDown();
    }
    // The play log's lines since the last call.
    std::vector<std::string> NewLines()
    {
        const std::vector<std::string> Lines = PlayLogLines();
        // The log must only grow between two calls, as Seen is used as an offset into it: with 10
        // lines seen and 12 in the log, the last two are returned.
        const std::vector<std::string> New(Lines.begin() + static_cast<long>(Seen), Lines.end());
        Seen = Lines.size();
        return New;
    }
    // One HUD pass; the play log's lines it added.
    std::vector<std::string> Frame()
    {
        // Drops what was written since the last call, so the result holds this pass alone.
        NewLines();
        Canvas->Update();
        // ProcessEvent takes the address of the event's parameter block; with one object
        // parameter, that block is just the pointer.
        UCanvas* Drawn = Canvas;
        GUI->ProcessEvent(FName(TEXT("PostRender")), &Drawn);
        return NewLines();
    }
    FTzActivity* Act = nullptr;
    UCanvas* Canvas = nullptr;
    size_t Seen = 0;
};

// Keeps the lines that start with the prefix, in their order, so other lines of the same pass do
// not disturb a comparison.
std::vector<std::string> CountDownLines(const std::vector<std::string>& Lines)
{
    std::vector<std::string> Out;
    for (const std::string& Line : Lines)
        if (Line.rfind("count-down: ", 0) == 0)
            Out.push_back(Line);
    return Out;
}

TEST_F(ActivityWatchTest, TheCountDownIsToldWhenItsDigitsChange)
{
    Act->CountDown(59.f, true, 0.f);
    EXPECT_EQ(CountDownLines(Frame()), std::vector<std::string>{"count-down: 59"});
    Act->CountDownLeft = 59.3f;
    EXPECT_TRUE(CountDownLines(Frame()).empty()) << "the same digits";
    // The digits are whole seconds rounded down: 59.3 still showed 59, while 58.9 already shows
    // 58.
    Act->CountDownLeft = 58.9f;
    EXPECT_EQ(CountDownLines(Frame()), std::vector<std::string>{"count-down: 58"});
    Act->CountDownLeft = 7.5f;
    EXPECT_EQ(CountDownLines(Frame()), std::vector<std::string>{"count-down: 7"});

    // Below a second the digits go; a new count-down of the same number is
    // told again.
    Act->CountDownLeft = 0.5f;
    // This pass without digits matters: the number told last was 7, and the next count-down starts
    // at 7 too.
    EXPECT_TRUE(CountDownLines(Frame()).empty());
    Act->CountDown(7.f, false, 0.f);
    EXPECT_EQ(CountDownLines(Frame()), std::vector<std::string>{"count-down: 7"});
}

TEST_F(ActivityWatchTest, OtherDigitsOnTheHUDAreNoCountDown)
{
    CI_ZkEffectMgr* Effects = Mgr->m_CI_ZkEffectMgr;
    Effects->InitActivityTexture();
    // Stage 12 puts two digits on the HUD in the same pass, which must not be told as a count-down
    // of 12.
    Effects->ShowActivityStage(12);
    const std::vector<std::string> Lines = Frame();
    EXPECT_TRUE(CountDownLines(Lines).empty()) << "the stage banner's digits are the effect manager's";
    EXPECT_NE(std::find(Lines.begin(), Lines.end(), "banner: activity stage 12"), Lines.end());
    Act->CountDown(120.f, false, 0.f);
    EXPECT_TRUE(CountDownLines(Frame()).empty()) << "three digits are not drawn";
}

TEST_F(ActivityWatchTest, ThePlayerBoardIsToldWhenTheGamesPageIsToldOfIt)
{
    Mgr->GetMyRoleLobbyData()->RoleID = 5;
    std::strcpy(Mgr->GetMyRoleLobbyData()->Name, "Own");
    Act->ActivityID = 9;
    Act->PlayerScoreBoard[0] = FPlayerScoreEntry{0, 77, 120};
    // The entry's role 5 is the player's own RoleID set above, so the line can name it, unlike
    // role 77.
    Act->PlayerScoreBoard[1] = FPlayerScoreEntry{0, 5, 80};
    NewLines();
    Act->refreshScore(1);
    EXPECT_EQ(NewLines(), std::vector<std::string>{"board: 1. role 77 120, 2. Own 80"})
        << "a role out of sight is told by its ID";
    Act->refreshScore(1);
    EXPECT_TRUE(NewLines().empty()) << "the same board";

    Act->PlayerScoreBoard[1].Score = 130;
    // The score is already 130 here, so the silence comes from the page and part asked for and not
    // from an unchanged board.
    GUI->UpDateUI(TEXT("ZKGUI.XQ_Shoot"), 400);
    GUI->UpDateUI(TEXT("ZKGUI.ZK_MainMenu"), 401);
    EXPECT_TRUE(NewLines().empty()) << "refreshes of other parts or pages";
    Act->refreshScore(1);
    EXPECT_EQ(NewLines(), std::vector<std::string>{"board: 1. role 77 120, 2. Own 130"});
}
} // namespace ActivityWatchTestLocal
