// The UI model with the GUI package stand-in, as the client runs them: the
// box pages answer with the operations the model stored and close, and the
// package pumps the model's timers every frame with the time since the last.
#include "../GameRig.h"
#include "../../platform/packages/StandInFixture.h"
#include "ZK_GUIController.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
class GuiStandInPagesTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        UClass* Class = ZkTest::LoadStandInClass("ZKGUI", TEXT("ZKGUI.ZK_GUIController"),
                                                 UBaseGUIController::StaticClass());
        ASSERT_NE(Class, nullptr);
        GUI = static_cast<UZK_GUIController*>(StaticConstructObject(Class));
        GUI->AddToRoot();
        GGUIController = GUI;
        AddMgr();
        Data = Mgr->m_FZkGUIDataMgr;
        Yeses = Nos = 0;
    }
    void TearDown() override
    {
        DropMgr();
        GGUIController = nullptr;
        if (GUI)
            GUI->RemoveFromRoot();
        GameRig::TearDown();
    }

    UZK_GUIController* GUI = nullptr;
    FZkGUIDataMgr* Data = nullptr;
    static inline INT Yeses = 0;
    static inline INT Nos = 0;
    static void Yes() { Yeses++; }
    static void No() { Nos++; }
    // A yes that asks the next question on the same page.
    static void AskAgain()
    {
        Yeses++;
        GZkGameMgr->m_FZkGUIDataMgr->MsgBoxYes = nullptr;
        GGUIController->eventCloseZKMenu(TEXT("ZKGUI.ZK_YNBox"));
        GZkGameMgr->m_FZkGUIDataMgr->OpenMessageBox(TEXT("and then?"), &Yes, nullptr, 0, 0, false);
    }
};

TEST_F(GuiStandInPagesTest, ABoxPageAnswersWithTheStoredOperationAndCloses)
{
    const struct
    {
        bool bYes;
        INT Yeses, Nos;
    } Cases[] = {{true, 1, 0}, {false, 0, 1}};
    for (const auto& C : Cases)
    {
        Yeses = Nos = 0;
        ASSERT_TRUE(Data->OpenMessageBox(TEXT("sure?"), &Yes, &No, 0, 4, false));
        FString Question;
        ASSERT_TRUE(GUI->OpenYesNoBox(Question));
        EXPECT_EQ(Question, FString(TEXT("sure?")));
        GUI->AnswerYesNoBox(C.bYes);
        EXPECT_EQ(Yeses, C.Yeses);
        EXPECT_EQ(Nos, C.Nos);
        EXPECT_FALSE(GUI->IsPageOpen(TEXT("ZKGUI.ZK_YNBox_Exit")));
        EXPECT_FALSE(GUI->OpenYesNoBox(Question));
    }
    // A box without an operation for the answer just closes.
    ASSERT_TRUE(Data->OpenMessageBox(TEXT("ok?"), nullptr, nullptr, 0, 0, false));
    GUI->AnswerYesNoBox(true);
    EXPECT_FALSE(GUI->IsPageOpen(TEXT("ZKGUI.ZK_YNBox")));
}

TEST_F(GuiStandInPagesTest, AnAnswerThatAsksAgainLeavesTheNewQuestion)
{
    ASSERT_TRUE(Data->OpenMessageBox(TEXT("first?"), &AskAgain, nullptr, 0, 0, false));
    GUI->AnswerYesNoBox(true);
    FString Question;
    ASSERT_TRUE(GUI->OpenYesNoBox(Question));
    EXPECT_EQ(Question, FString(TEXT("and then?")));
    EXPECT_EQ(Data->MsgBoxYes, &Yes);
}

// The chat guard's second counts what each frame's pump passed: nothing on
// the first frame, then the time since the frame before.
TEST_F(GuiStandInPagesTest, EveryFramePumpsTheTimersWithTheTimeSinceTheLast)
{
    appSetTestClock(100.0);
    GUI->eventCheckUI();
    EXPECT_FLOAT_EQ(Data->TalkSecond, 0.f);
    appAdvanceTestClock(0.25);
    GUI->eventCheckUI();
    EXPECT_FLOAT_EQ(Data->TalkSecond, 0.25f);
    appAdvanceTestClock(0.5);
    GUI->eventCheckUI();
    EXPECT_FLOAT_EQ(Data->TalkSecond, 0.75f);
}
} // namespace
