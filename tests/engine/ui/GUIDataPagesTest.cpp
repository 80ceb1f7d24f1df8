// The pages the UI data model opens: menus by number, message boxes by kind
// with their texts and answers, each only when it is not open already.
#include "GuiRecorder.h"

#include "TestEnv.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/Marquee.h"

#include <gtest/gtest.h>

namespace
{
class GUIDataPagesTest : public ::testing::Test
{
protected:
    void SetUp() override { GUI = UGuiRecorder::Start(); }
    void TearDown() override { UGuiRecorder::Stop(GUI); }

    UGuiRecorder* GUI = nullptr;
    FZkGUIDataMgr Data;
};

INT YesAnswers = 0;
INT NoAnswers = 0;
void Yes()
{
    YesAnswers++;
}
void No()
{
    NoAnswers++;
}
} // namespace

TEST_F(GUIDataPagesTest, MenusOpenByNumberOnce)
{
    const struct
    {
        INT Menu;
        const char* Page;
    } Cases[] = {{1, "ZKGUI.ZK_TargetMenu"}, {2, "ZKGUI.ZK_MainMenu"},  {3, "ZKGUI.XQ_Item"},
                 {4, "ZKGUI.XQ_Bank"},       {5, "ZKGUI.XQ_SafeTrade"}, {99, "ZKGUI.DebugListBox"}};
    for (const auto& C : Cases)
    {
        Data.OpenMenu(C.Menu);
        ASSERT_TRUE(GUI->IsOpen(C.Page)) << C.Menu;
        EXPECT_EQ(GUI->Find(C.Page)->Text, "");
    }
    EXPECT_EQ(GUI->Opened, 6);
    Data.OpenMenu(2);
    Data.OpenMenu(0);
    Data.OpenMenu(6);
    EXPECT_EQ(GUI->Opened, 6) << "an open page or an unknown number opens nothing";
}

TEST_F(GUIDataPagesTest, MessageBoxesByKind)
{
    const struct
    {
        INT Kind;
        const char* Page;
    } Cases[] = {{0, "ZKGUI.ZK_YNBox"},       {1, "ZKGUI.ZK_YNBox"},      {2, "ZKGUI.ZK_YNBox"},
                 {3, "ZKGUI.ZK_YNBox_Wogon"}, {4, "ZKGUI.ZK_YNBox_Exit"}, {77, "ZKGUI.UI_InstanceMsgBox"}};
    for (const auto& C : Cases)
    {
        GUI->Pages.clear();
        EXPECT_TRUE(Data.OpenMessageBox(TEXT("Q"), nullptr, nullptr, 0, C.Kind, false)) << C.Kind;
        EXPECT_TRUE(GUI->IsOpen(C.Page)) << C.Kind;
    }
    GUI->Pages.clear();
    EXPECT_FALSE(Data.OpenMessageBox(TEXT("Q"), nullptr, nullptr, 0, 5, false));
    EXPECT_TRUE(GUI->Pages.empty());
}

TEST_F(GUIDataPagesTest, AMessageBoxCarriesItsSecondsAndItsAnswers)
{
    const FString Text = appBig5ToString("是否要離開遊戲?");
    ASSERT_TRUE(Data.OpenMessageBox(Text, &Yes, &No, 15, 4, false));
    EXPECT_EQ(GUI->Find("ZKGUI.ZK_YNBox_Exit")->Text, appToUtf8(*Text) + "|15");

    // While it is open a second one is refused and the answers stay.
    EXPECT_FALSE(Data.OpenMessageBox(TEXT("other"), nullptr, nullptr, 0, 4, false));
    EXPECT_EQ(GUI->Opened, 1);

    YesAnswers = NoAnswers = 0;
    Data.AnswerMessageBox(true);
    Data.AnswerMessageBox(true);
    EXPECT_EQ(YesAnswers, 1) << "an answer is given once";
    EXPECT_EQ(NoAnswers, 0);
}

TEST_F(GUIDataPagesTest, CloseFirstReopensTheBox)
{
    ASSERT_TRUE(Data.OpenMessageBox(TEXT("first"), nullptr, &No, 0, 0, false));
    ASSERT_TRUE(Data.OpenMessageBox(TEXT("second"), &Yes, nullptr, 0, 0, true));
    ASSERT_EQ(GUI->Pages.size(), 1u);
    EXPECT_EQ(GUI->Pages[0].Text, "second");
    YesAnswers = NoAnswers = 0;
    Data.AnswerMessageBox(false);
    EXPECT_EQ(NoAnswers, 0) << "the first box's answers were replaced";
}

TEST_F(GUIDataPagesTest, NothingOpensWithoutAController)
{
    UGuiRecorder::Stop(GUI);
    Data.OpenMenu(1);
    EXPECT_FALSE(Data.OpenMessageBox(TEXT("Q"), nullptr, nullptr, 0, 0, false));
    GUI = UGuiRecorder::Start();
    EXPECT_TRUE(GUI->Pages.empty());
}

TEST_F(GUIDataPagesTest, ResetSystemAskReleasesTheQuestion)
{
    UObject* Ask = ConstructObject<UObject>(UObject::StaticClass());
    Ask->AddToRoot();
    Data.SystemAsk = Ask;
    Data.ResetSystemAsk();
    EXPECT_EQ(Data.SystemAsk, nullptr);
    EXPECT_EQ(Data.bSystemAsk, 1);
    EXPECT_EQ(Data.SystemAskJailTime, -1.0);
    EXPECT_EQ(Ask->GetFlags() & RF_RootSet, 0u);
}

TEST(MarqueeTexts, TenSlotsFreedByClear)
{
    Marquee Banner;
    for (INT i = 0; i < Marquee::MAX_TEXTS; i++)
        EXPECT_TRUE(Banner.AddMarquee(TEXT("news")));
    EXPECT_FALSE(Banner.AddMarquee(TEXT("one too many")));
    Banner.ClearMarquee();
    for (TCHAR* Text : Banner.Texts)
        EXPECT_EQ(Text, nullptr);
    EXPECT_TRUE(Banner.AddMarquee(TEXT("again")));
}
