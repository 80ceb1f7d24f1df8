// The pages the UI data model opens: menus by number, message boxes by kind
// with their texts and answers, each only when it is not open already; the
// text box; the exclusive pages in use; the system question's picture.
#include "GuiRecorder.h"

#include "Material.h"
#include "TestEnv.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/Marquee.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

// A copy would free the heap lists twice.
static_assert(!std::is_copy_constructible_v<FZkGUIDataMgr> && !std::is_copy_assignable_v<FZkGUIDataMgr>);
// One glyph entry for every 16-bit character code.
static_assert(sizeof(FZkGUIDataMgr::GlyphCache) / sizeof(DWORD) == 65536);

namespace
{
// Runs the UI data model against a recorder in place of the page controller and compares the
// pages, refreshes and HUD lines it caught with the model's own fields. The answers are plain
// function pointers, so what they count has to be static; SetUp resets it, since it outlives a
// single test, and starts the recorder that TearDown stops. Data is a member, so each test begins
// with a fresh model.
class GUIDataPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI = UGuiRecorder::Start();
        YesAnswers = NoAnswers = 0;
        EditTexts.clear();
    }
    void TearDown() override { UGuiRecorder::Stop(GUI); }

    UGuiRecorder* GUI = nullptr;
    FZkGUIDataMgr Data;

    static inline INT YesAnswers = 0;
    static inline INT NoAnswers = 0;
    static inline std::vector<std::string> EditTexts;
    static void Yes() { YesAnswers++; }
    static void No() { NoAnswers++; }
    // The prefix tells which answer ran, and the text it was given follows.
    static void EditOk(FString Text) { EditTexts.push_back("ok:" + appToUtf8(*Text)); }
    static void EditCancel(FString Text) { EditTexts.push_back("cancel:" + appToUtf8(*Text)); }
};

TEST_F(GUIDataPagesTest, MenusOpenAndCloseByNumberOnce)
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
    // Opened counts openings and does not fall when a page closes, so an unchanged 6 further down
    // proves that nothing was opened again.
    EXPECT_EQ(GUI->Opened, 6);
    Data.OpenMenu(2);
    Data.OpenMenu(0);
    Data.OpenMenu(6);
    EXPECT_EQ(GUI->Opened, 6) << "an open page or a number without a page opens nothing";
    for (const auto& C : Cases)
        Data.CloseMenu(C.Menu);
    EXPECT_TRUE(GUI->Pages.empty());
}

// Numbers past the table are refused, not read past its end.
TEST_F(GUIDataPagesTest, MenuNumbersOutsideTheTableDoNothing)
{
    // One page is open beforehand so that a stray close would show as well as a stray open.
    Data.OpenMenu(2);
    for (INT Menu : {-1, 100, 1000, -100000})
    {
        Data.OpenMenu(Menu);
        Data.CloseMenu(Menu);
    }
    ASSERT_EQ(GUI->Pages.size(), 1u);
    EXPECT_EQ(GUI->Pages[0].Name, "ZKGUI.ZK_MainMenu");
}

// Unlike a question box, which is refused while its page is open, a message carries no answers
// that could be lost, so the newer text simply takes over.
TEST_F(GUIDataPagesTest, AMessageReplacesTheOneShownBefore)
{
    Data.OpenMessage(TEXT("first"));
    Data.OpenMessage(TEXT("second"));
    ASSERT_EQ(GUI->Pages.size(), 1u);
    EXPECT_EQ(GUI->Pages[0].Name, "ZKGUI.ZK_MessageBox");
    EXPECT_EQ(GUI->Pages[0].Text, "second");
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
        // Kinds 0, 1 and 2 share one page. Without this clearing, kinds 1 and 2 would be refused
        // because the page is still open.
        GUI->Pages.clear();
        EXPECT_TRUE(Data.OpenMessageBox(TEXT("Q"), nullptr, nullptr, 0, C.Kind, false)) << C.Kind;
        EXPECT_TRUE(GUI->IsOpen(C.Page)) << C.Kind;
    }
    GUI->Pages.clear();
    // Kind 5 has no page, so the call answers false and opens nothing.
    EXPECT_FALSE(Data.OpenMessageBox(TEXT("Q"), nullptr, nullptr, 0, 5, false));
    EXPECT_TRUE(GUI->Pages.empty());
}

TEST_F(GUIDataPagesTest, AMessageBoxCarriesItsCountAndKeepsItsAnswersWhileOpen)
{
    const FString Text = appBig5ToString("是否要離開遊戲?");
    ASSERT_TRUE(Data.OpenMessageBox(Text, &Yes, &No, 15, 4, false));
    // A count above zero is appended to the text after a "|", here as "|15".
    EXPECT_EQ(GUI->Find("ZKGUI.ZK_YNBox_Exit")->Text, appToUtf8(*Text) + "|15");
    EXPECT_EQ(GUI->Find("ZKGUI.ZK_YNBox_Exit")->Extra, "");

    // While it is open a second one is refused and the answers stay.
    EXPECT_FALSE(Data.OpenMessageBox(TEXT("other"), nullptr, nullptr, 0, 4, false));
    EXPECT_EQ(GUI->Opened, 1);
    EXPECT_EQ(Data.MsgBoxYes, &Yes);
    EXPECT_EQ(Data.MsgBoxNo, &No);

    // Removing the page from the recorder is enough to close the box for the model, which goes by
    // the controller and not by a flag of its own.
    GUI->Pages.clear();
    ASSERT_TRUE(Data.OpenMessageBox(Text, nullptr, nullptr, 0, 4, false));
    EXPECT_EQ(GUI->Find("ZKGUI.ZK_YNBox_Exit")->Text, appToUtf8(*Text)) << "no count, no \"|\"";
}

// The refresh goes to the page whether it is open or not; an open box still
// keeps its question.
TEST_F(GUIDataPagesTest, ARefreshOfAnOpenBoxAnswersFalse)
{
    ASSERT_TRUE(Data.OpenMessageBox(TEXT("first"), nullptr, &No, 0, 0, true));
    // The refresh is sent once a call, on the opening one too, so the refused second call still
    // brings the number to two.
    ASSERT_EQ(GUI->Updates.size(), 1u);
    EXPECT_FALSE(Data.OpenMessageBox(TEXT("second"), &Yes, nullptr, 0, 0, true));
    ASSERT_EQ(GUI->Updates.size(), 2u);
    for (const UGuiRecorder::FUpdate& Update : GUI->Updates)
    {
        EXPECT_EQ(Update.Page, "ZKGUI.ZK_YNBox");
        EXPECT_EQ(Update.Action, 1);
    }
    ASSERT_EQ(GUI->Pages.size(), 1u);
    EXPECT_EQ(GUI->Pages[0].Text, "first");
    // Yes came with the refused call and must not slip in; the open box keeps the null and the &No
    // it was opened with.
    EXPECT_EQ(Data.MsgBoxYes, nullptr);
    EXPECT_EQ(Data.MsgBoxNo, &No);
}

// Boxes of two kinds show side by side; the answers are those of the one
// asked last.
TEST_F(GUIDataPagesTest, TwoKindsOfBoxOpenAtOnce)
{
    ASSERT_TRUE(Data.OpenMessageBox(TEXT("plain"), &Yes, nullptr, 0, 0, false));
    ASSERT_TRUE(Data.OpenMessageBox(TEXT("leave"), nullptr, &No, 10, 4, false));
    EXPECT_TRUE(GUI->IsOpen("ZKGUI.ZK_YNBox"));
    EXPECT_TRUE(GUI->IsOpen("ZKGUI.ZK_YNBox_Exit"));
    // The model holds a single pair of answers for all kinds, so the null of the second call
    // replaces &Yes even though the first box is still showing.
    EXPECT_EQ(Data.MsgBoxYes, nullptr);
    EXPECT_EQ(Data.MsgBoxNo, &No);
}

TEST_F(GUIDataPagesTest, ATextBoxOpenedAgainCancelsThePendingOne)
{
    EXPECT_TRUE(Data.OpenMessageBox_Edit(TEXT("name?"), &EditOk, &EditCancel, 1));
    const UGuiRecorder::FPage* Page = GUI->Find("ZKGUI.ZK_MessageBox_Edit");
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->Text, "name?");
    EXPECT_EQ(Page->Extra, "1");
    // Here a second call is not refused: it first runs the pending cancel answer with an empty
    // text, then puts its own question and answers in place. The number given last reaches the
    // page as its extra text.
    EXPECT_TRUE(Data.OpenMessageBox_Edit(TEXT("again?"), &EditOk, nullptr, 12));
    EXPECT_EQ(EditTexts, std::vector<std::string>{"cancel:"});
    ASSERT_EQ(GUI->Pages.size(), 1u);
    EXPECT_EQ(GUI->Pages[0].Extra, "12");
    EXPECT_EQ(Data.EditBoxOk, &EditOk);
    EXPECT_EQ(Data.EditBoxCancel, nullptr);
}

TEST_F(GUIDataPagesTest, NothingOpensWithoutAController)
{
    UGuiRecorder::Stop(GUI);
    Data.OpenMenu(1);
    Data.OpenMessage(TEXT("M"));
    EXPECT_FALSE(Data.OpenMessageBox(TEXT("Q"), nullptr, nullptr, 0, 0, false));
    EXPECT_FALSE(Data.OpenMessageBox_Edit(TEXT("Q"), nullptr, nullptr, 0));
    // TearDown stops the recorder held in GUI, so one has to be running again by the end.
    GUI = UGuiRecorder::Start();
    EXPECT_TRUE(GUI->Pages.empty());
}

// Each set bit but the one of the page opened last closes its page, in the
// table's order; the bits stay for the pages to clear.
TEST_F(GUIDataPagesTest, CheckUIUsingStateClosesTheOthersButTheLast)
{
    for (const char* Page : {"ZKGUI.JQ_Ally_Warehouse", "ZKGUI.ZK_Synthesize", "ZKGUI.XQ_Extract",
                             "ZKGUI.XQ_Extract_List", "ZKGUI.JQ_Fate_Skill_Sell"})
        GUI->Pages.push_back({Page, "", ""});
    // 0x1 belongs to the warehouse and 0x8 to the synthesis page. As 0x8 is set last, only the
    // warehouse is closed, and the flags still read 0x1 + 0x8 = 0x9.
    Data.SetUIUsingState(0x1);
    Data.SetUIUsingState(0x8);
    Data.CheckUIUsingState();
    EXPECT_FALSE(GUI->IsOpen("ZKGUI.JQ_Ally_Warehouse"));
    EXPECT_TRUE(GUI->IsOpen("ZKGUI.ZK_Synthesize"));
    EXPECT_EQ(Data.UIUsingFlags, 0x9u);
    EXPECT_EQ(Data.UIUsingLast, 0x8u);
    EXPECT_TRUE(GUI->HUDLines.empty());

    // The extraction page takes its list with it; the fate trade route says
    // why it closes.
    Data.SetUIUsingState(0x40);
    Data.SetUIUsingState(0x100);
    // 0x2 is now the last one set, so 0x8 loses its protection and the synthesis page closes with
    // the others. Only the fate page leaves a HUD line.
    Data.SetUIUsingState(0x2);
    Data.CheckUIUsingState();
    EXPECT_FALSE(GUI->IsOpen("ZKGUI.XQ_Extract"));
    EXPECT_FALSE(GUI->IsOpen("ZKGUI.XQ_Extract_List"));
    EXPECT_FALSE(GUI->IsOpen("ZKGUI.JQ_Fate_Skill_Sell"));
    EXPECT_FALSE(GUI->IsOpen("ZKGUI.ZK_Synthesize"));
    ASSERT_EQ(GUI->HUDLines.size(), 1u);
    EXPECT_EQ(GUI->HUDLines[0], appToUtf8(*appBig5ToString("忙碌中，無法使用緣定商道")));
    EXPECT_EQ(GUI->HUDColours[0], FColor(255, 255, 0, 255));
}

TEST_F(GUIDataPagesTest, UsingBitsAreSetAndClearedWhole)
{
    // The steps run on one model, so each row starts from the flags left by the row above and the
    // order cannot be changed. Setting does something only if a bit is new, and then the last
    // value becomes the whole argument: 0x30 after 0x10 gives 0x30, not 0x20. Closing needs all
    // its bits set, so 0x14 against 0x30 does nothing, and it clears the last value only when
    // equal to it.
    const struct
    {
        const char* Step;
        bool bSet; // else closed
        INT Bits;
        DWORD Flags, Last;
    } Steps[] = {
        {"set 0x10", true, 0x10, 0x10, 0x10},
        {"set 0x10 again keeps the last", true, 0x30, 0x30, 0x30},
        {"a set bit again changes nothing", true, 0x10, 0x30, 0x30},
        {"closing a bit that is not set changes nothing", false, 0x4, 0x30, 0x30},
        {"closing one of two not all set changes nothing", false, 0x14, 0x30, 0x30},
        {"closing another than the last keeps the last", false, 0x10, 0x20, 0x30},
        {"closing a part of the last keeps it", false, 0x20, 0x0, 0x30},
        {"set 0x40", true, 0x40, 0x40, 0x40},
        {"closing the last clears it", false, 0x40, 0x0, 0x0},
    };
    for (const auto& S : Steps)
    {
        if (S.bSet)
            Data.SetUIUsingState(S.Bits);
        else
            Data.CloseUIUsingState(S.Bits);
        EXPECT_EQ(Data.UIUsingFlags, S.Flags) << S.Step;
        EXPECT_EQ(Data.UIUsingLast, S.Last) << S.Step;
    }
}

// The question's picture: 48 rows of 192 pixels of 5-6-5 colour, written
// opaque into the top left of a 256 x 64 texture that stays rooted until the
// question ends.
TEST_F(GUIDataPagesTest, TheSystemQuestionShowsItsPicture)
{
    // 192 x 48 pixels of two bytes each make 18432 bytes.
    std::vector<char> Pixels(18432, 0);
    // Writes a pixel with its low byte first, the order in which the picture is read.
    const auto Put = [&](INT X, INT Y, WORD P)
    {
        Pixels[2 * (Y * 192 + X)] = static_cast<char>(P & 0xFF);
        Pixels[2 * (Y * 192 + X) + 1] = static_cast<char>(P >> 8);
    };
    Put(0, 0, 0xFFFF);
    Put(191, 47, 0xF800);
    Put(5, 1, 0x07E0);
    Put(6, 1, 0x001F);
    // Byte 99 is read as the mark, yet it lies within the picture, as the high byte of pixel 49 in
    // the first row. No texel checked below depends on it.
    Pixels[99] = 7;
    const DOUBLE Before = appSeconds();
    Data.SetSystemAskData(3, 0, Pixels.data());

    UTexture* T = Data.SystemAskTexture;
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(Data.SystemAskKind, 3);
    EXPECT_EQ(Data.SystemAskMark, 7);
    EXPECT_EQ(Data.bSystemAskIdle, 0);
    EXPECT_GE(Data.SystemAskStart, Before);
    EXPECT_TRUE(GUI->IsOpen("ZKGUI.XQ_SystemAsk"));
    EXPECT_EQ(T->Format, TEXF_RGBA8);
    EXPECT_EQ(T->USize, 256);
    EXPECT_EQ(T->VSize, 64);
    EXPECT_TRUE(T->bPostLoaded);
    // The root flag keeps the garbage collector from taking the texture while the question is
    // shown.
    EXPECT_NE(T->GetFlags() & RF_RootSet, 0u);
    EXPECT_EQ(T->GetOuter(), GetTransientPackage());

    // Five-bit channels are shifted up by 3 and the six-bit green by 2, with the low bits left at
    // zero, so full white gives 31 * 8 = 248 and 63 * 4 = 252 rather than 255. A black pixel of
    // the picture is opaque; texels right of column 191 or below row 47 stay wholly transparent.
    const struct
    {
        INT X, Y;
        FColor Colour;
    } Texels[] = {
        {0, 0, FColor(248, 252, 248, 255)}, {191, 47, FColor(248, 0, 0, 255)}, {5, 1, FColor(0, 252, 0, 255)},
        {6, 1, FColor(0, 0, 248, 255)},     {1, 0, FColor(0, 0, 0, 255)},      {192, 0, FColor(0, 0, 0, 0)},
        {0, 48, FColor(0, 0, 0, 0)},        {255, 63, FColor(0, 0, 0, 0)},
    };
    for (const auto& E : Texels)
        EXPECT_EQ(T->GetTexel(E.X, E.Y), E.Colour) << E.X << "," << E.Y;

    // A new question drops the old picture.
    Data.SetSystemAskData(1, 0, Pixels.data());
    EXPECT_NE(Data.SystemAskTexture, T);
    // The replaced texture must lose its root flag, or every past picture would stay in memory.
    EXPECT_EQ(T->GetFlags() & RF_RootSet, 0u);
}

TEST_F(GUIDataPagesTest, ResetSystemAskReleasesTheQuestion)
{
    std::vector<char> Pixels(18432, 0);
    Data.SetSystemAskData(1, 0, Pixels.data());
    // Kept aside because the reset clears the model's pointer, and the flag of the old texture is
    // still to be checked.
    UTexture* Ask = Data.SystemAskTexture;
    ASSERT_NE(Ask, nullptr);
    // A value other than zero, so that a reset reaching too far would show.
    Data.JailTime = 30.0;
    Data.ResetSystemAsk();
    EXPECT_EQ(Data.SystemAskTexture, nullptr);
    EXPECT_EQ(Data.bSystemAskIdle, 1);
    EXPECT_EQ(Data.SystemAskStart, 0.0);
    EXPECT_EQ(Data.JailTime, 30.0) << "the jail time is the handler's";
    EXPECT_EQ(Ask->GetFlags() & RF_RootSet, 0u);
}
} // namespace

TEST(MarqueeTexts, TenSlotsFreedByClear)
{
    Marquee Banner;
    for (INT i = 0; i < Marquee::GENERAL; i++)
        EXPECT_TRUE(Banner.AddMarquee(TEXT("news")));
    EXPECT_FALSE(Banner.AddMarquee(TEXT("one too many")));
    // Clearing must leave null in the slots as well as free the tickers; a pointer left behind
    // would dangle, and the next text needs a free slot.
    Banner.ClearMarquee();
    for (MTicker* Ticker : Banner.General)
        EXPECT_EQ(Ticker, nullptr);
    EXPECT_TRUE(Banner.AddMarquee(TEXT("again")));
}
