// What the activity shows on the screen: the main menu's buttons, the board
// refreshes of each activity's page, the count-down and its digits on the
// recording canvas, and the explanation texts' colour markers.
#include "../../GameRig.h"
#include "NumberTextures.h"
#include "RecordingGUI.h"

#include "Canvas.h"
#include "Content.h"
#include "Material.h"
#include "combat/CI_ZkEffectMgr.h"
#include "society/activity/FTzActivity.h"
#include "society/games/FXqQAGameMgr.h"

#include <string>
#include <vector>

namespace
{
// Digits 64 × 128, as the count-down's layout expects them.
constexpr INT DigitW = 64, DigitH = 128, ScreenW = 800, ScreenH = 600;

// An item without a material gives an empty name, so a comparison fails instead of reading through
// null.
std::string TileName(const FCanvasItem& Item)
{
    return Item.Material ? appToAnsi(Item.Material->GetName()) : std::string();
}

// The activity runs inside real managers, while the GUI and the canvas just record. Tests set the
// fields of Act directly, call one method and compare the recorded updates or tiles.
class ActivityUITest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        // The textures are declared before AddMgr, because the activity loads its life icon and
        // start picture while the managers are set up.
        ZkTest::AddNumberTextures(DigitW, 100, DigitH);
        GContent.AddLine(TEXT("Texture UI01_RQ.act_004g USize=80 VSize=60"));
        GContent.AddLine(TEXT("Texture UI04_RQ.active_start_002b USize=256 VSize=128"));
        GUI = AddGUI<URecordingGUI>();
        GUI->ScreenWidth = ScreenW;
        GUI->ScreenHeight = ScreenH;
        AddMgr();
        // Drops what the set-up itself sent to the GUI, so a test sees only its own updates.
        GUI->Log.clear();
        Act = Mgr->m_FTzActivity;
        ASSERT_NE(Act, nullptr);
        Canvas = ConstructObject<UCanvas>();
        // The fixture holds a raw pointer, which the garbage collector does not know about; the
        // root set keeps the canvas alive until TearDown takes it out again.
        Canvas->AddToRoot();
    }
    void TearDown() override
    {
        Canvas->RemoveFromRoot();
        GameRig::TearDown();
    }
    // The tiles Play draws on a fresh frame.
    const TArray<FCanvasItem>& Play()
    {
        // The list belongs to the canvas and is returned by reference, so the next Play empties
        // and refills what an earlier call returned.
        Canvas->Drawn.Empty();
        Act->Play(Canvas);
        return Canvas->Drawn;
    }
    std::vector<std::string> Updates() const { return GUI->Of("update"); }

    URecordingGUI* GUI = nullptr;
    FTzActivity* Act = nullptr;
    UCanvas* Canvas = nullptr;
};

// ---- Buttons

TEST_F(ActivityUITest, ButtonsFillTheFiveSlotsInOrderAndASixthIsDropped)
{
    // Six commands for five slots. Command 2 alone asks for a target, which shows that the flag is
    // kept per slot.
    for (WORD Command = 1; Command <= 6; Command++)
        Act->AddButt(Command, TEXT("p100"), FString::Printf(TEXT("b%d"), Command), true, Command == 2);
    for (INT i = 0; i < FTzActivity::ButtonCount; i++)
        EXPECT_EQ(Act->Buttons[i].Command, i + 1);
    EXPECT_TRUE(Act->Buttons[1].bNeedsTarget);
    EXPECT_EQ(appToAnsi(*Act->Buttons[4].Label), "b5");
    EXPECT_TRUE(Updates().empty()) << "adding does not refresh the menu";

    // A slot emptied by a clear is filled again from the first.
    Act->ClearButt();
    EXPECT_EQ(Updates(), std::vector<std::string>{"update ZKGUI.ZK_MainMenu 400"});
    // A cleared slot has every field reset, not just the command, so nothing of an old button can
    // show up in a new one.
    for (const FActButton& B : Act->Buttons)
        EXPECT_TRUE(B.Command == 0 && B.Icon.Len() == 0 && B.Label.Len() == 0 && !B.bEnabled &&
                    !B.bNeedsTarget);
    Act->AddButt(9, TEXT("p101"), TEXT("x"), false, false);
    EXPECT_EQ(Act->Buttons[0].Command, 9);
}

// Two slots may hold the same command, and the search stops at the first. Command 7 has no slot at
// all, yet its call refreshes the menu like the others: three calls, three updates.
TEST_F(ActivityUITest, EnablingTakesTheFirstSlotOfTheCommandAndAlwaysRefreshesTheMenu)
{
    Act->AddButt(3, TEXT("a"), TEXT("a"), false, false);
    Act->AddButt(3, TEXT("b"), TEXT("b"), false, false);
    Act->EnableButt(3);
    EXPECT_TRUE(Act->Buttons[0].bEnabled);
    EXPECT_FALSE(Act->Buttons[1].bEnabled);
    Act->EnableButt(7);
    Act->DisableButt(3);
    EXPECT_FALSE(Act->Buttons[0].bEnabled);
    EXPECT_EQ(Updates(), std::vector<std::string>(3, "update ZKGUI.ZK_MainMenu 400"))
        << "a command without a slot still refreshes";
}

// ---- Boards

TEST_F(ActivityUITest, EachActivityRefreshesItsOwnPage)
{
    const struct
    {
        WORD Activity;
        BYTE Type;
        std::vector<std::string> Updates;
    } Cases[] = {
        {2,
         1,
         {"update ZKGUI.XQ_Activity_Standing 255", "update ZKGUI.XQ_Activity_GuildStanding 255",
          "update ZKGUI.XQ_Activity_PlayerStanding 255"}},
        {3, 3, {"update ZKGUI.XQ_QAGame 21"}},
        {6, 1, {}}, // the connect game's page is not open
        {9, 1, {"update ZKGUI.XQ_Shoot 401"}},
        {10, 2, {"update ZKGUI.XQ_ShootB 401"}},
        {35, 1, {"update ZKGUI.XQ_Bite 401"}},
        {41, 1, {"update ZKGUI.XQ_Flip 501"}},
        {81, 3, {"update ZKGUI.XQ_Same 501"}},
        {91, 1, {"update ZKGUI.JQ_Activity_Blocky 501"}},
        {0, 1, {}},
        {5, 1, {}},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        // The ID is set without a start, so no page has been opened. The other pages get their
        // update anyway; the connect game alone depends on its page being open.
        Act->ActivityID = C.Activity;
        Act->refreshScore(C.Type);
        EXPECT_EQ(Updates(), C.Updates) << "activity " << C.Activity;
    }
    GUI->Log.clear();
    // With the page listed as open, the same call for activity 6 now sends its update.
    GUI->OpenPages.push_back("ZKGUI.XQ_ConnectGame");
    Act->ActivityID = 6;
    Act->refreshScore(1);
    EXPECT_EQ(Updates(), std::vector<std::string>{"update ZKGUI.XQ_ConnectGame 2"});
}

// The question game has boards of its own, so each refresh copies the entries of one type there.
// Type 1 moves the player board and type 2 the group board, and neither touches the other.
TEST_F(ActivityUITest, TheQuestionGameGetsEachBoardEntryWidenedWithARefreshAfterEach)
{
    Act->ActivityID = 3;
    Act->PlayerScoreBoard[0] = FPlayerScoreEntry{7, 0x01020304, 0xFFFF};
    // Index 14 is the last of the 15 entries, so this catches a copy that stops too early.
    Act->PlayerScoreBoard[14] = FPlayerScoreEntry{1, 99, 5};
    Act->GroupScoreBoard[1] = FGroupScoreEntry{2, 0xABCD, 0x12345678};
    Act->refreshScore(1);
    const FXqQAGameMgr& QA = *Mgr->m_FXqQAGameMgr;
    EXPECT_EQ(QA.PlayerBoard[0].Kind, 7);
    EXPECT_EQ(QA.PlayerBoard[0].ID, 0x01020304u);
    EXPECT_EQ(QA.PlayerBoard[0].Score, 0xFFFFu) << "the 16-bit score widened, not sign-extended";
    EXPECT_EQ(QA.PlayerBoard[14].ID, 99u);
    EXPECT_EQ(QA.GroupBoard[1].ID, 0u) << "the group board waits for its own refresh";
    std::vector<std::string> Expected;
    // Every entry sends a pair of updates, the empty ones included, so the expected list is the
    // same pair repeated BoardSize times.
    for (INT i = 0; i < FTzActivity::BoardSize; i++)
        Expected.insert(Expected.end(), {"update ZKGUI.XQ_QAGame 4", "update ZKGUI.XQ_QAGame 22"});
    EXPECT_EQ(Updates(), Expected);

    GUI->Log.clear();
    Act->refreshScore(2);
    EXPECT_EQ(QA.GroupBoard[1].Kind, 2);
    EXPECT_EQ(QA.GroupBoard[1].ID, 0xABCDu);
    EXPECT_EQ(QA.GroupBoard[1].Score, 0x12345678u);
    // 15 entries with two updates each make 30. The second of a pair tells the boards apart: 22
    // for the player board, 23 for the group board. The check is fatal because the next line reads
    // an index.
    ASSERT_EQ(Updates().size(), 30u);
    EXPECT_EQ(Updates()[1], "update ZKGUI.XQ_QAGame 23");
}

TEST_F(ActivityUITest, TheFinalScoreShowsTheEndPictureOfTheBlockGame)
{
    CI_ZkEffectMgr* Effects = Mgr->m_CI_ZkEffectMgr;
    Act->ActivityID = 91;
    Act->ShowScore();
    EXPECT_EQ(Effects->BannerState, CI_ZkEffectMgr::BANNER_End);
    // The banner timer is 0 or more while a picture is showing and negative when there is none.
    EXPECT_GE(Effects->BannerTimer, 0.f);

    // Takes the first picture away, so the negative timer below proves that no new one was
    // started.
    Effects->Reset();
    Act->ActivityID = 0;
    Act->ShowScore();
    EXPECT_LT(Effects->BannerTimer, 0.f) << "no activity runs: no page, no picture";

    // The connect game's board is told only while its page is open.
    Act->ActivityID = 6;
    Act->ShowScore();
    EXPECT_TRUE(Updates().empty());
    GUI->OpenPages.push_back("ZKGUI.XQ_ConnectGame");
    Act->ShowScore();
    EXPECT_EQ(Updates(), std::vector<std::string>{"update ZKGUI.XQ_ConnectGame 3"});
}

// ---- Count-down

TEST_F(ActivityUITest, ACountDownWithThePictureRunsAFullFirstSecondLonger)
{
    const struct
    {
        FLOAT Seconds;
        bool bPicture;
        FLOAT Total;
        FLOAT Left, WantTotal;
    } Cases[] = {
        {5.f, true, 0.f, 5.9f, 5.9f},   {5.f, false, 0.f, 5.f, 5.f},   {5.f, false, 10.f, 5.f, 10.f},
        {5.f, true, 10.f, 5.9f, 10.9f}, {5.f, false, 0.99f, 5.f, 5.f},
    };
    for (const auto& C : Cases)
    {
        Act->CountDown(C.Seconds, C.bPicture, C.Total);
        EXPECT_FLOAT_EQ(Act->CountDownLeft, C.Left) << C.Seconds << " " << C.bPicture << " " << C.Total;
        EXPECT_FLOAT_EQ(Act->CountDownTotal, C.WantTotal) << C.Seconds << " " << C.bPicture << " " << C.Total;
        EXPECT_EQ(Act->bCountDownPicture, C.bPicture);
        EXPECT_FLOAT_EQ(Act->CountDownScale, 0.5f);
        EXPECT_EQ(Act->CountDownSecond, 5);
    }
    // The values expected here are those of the last case above, 5 and 5. A length of 0 or less
    // must return before it touches anything, even with a picture and a total given.
    for (FLOAT Seconds : {0.f, -3.f})
    {
        Act->CountDown(Seconds, true, 30.f);
        EXPECT_FLOAT_EQ(Act->CountDownLeft, 5.f) << "a count-down of " << Seconds << " changes nothing";
        EXPECT_FLOAT_EQ(Act->CountDownTotal, 5.f);
    }
}

TEST_F(ActivityUITest, ThePictureIsLoadedAgainByEachCountDownWithIt)
{
    // Taken out of the root set before the pointer is dropped, so the old picture does not stay
    // pinned with nobody to release it.
    Act->StartMaterial->RemoveFromRoot();
    Act->StartMaterial = nullptr;
    Act->CountDown(3.f, false, 0.f);
    // A count-down without the picture does not load it, so the pointer stays null until one asks
    // for it.
    EXPECT_EQ(Act->StartMaterial, nullptr);
    Act->CountDown(3.f, true, 0.f);
    ASSERT_NE(Act->StartMaterial, nullptr);
    EXPECT_EQ(appToAnsi(Act->StartMaterial->GetName()), "active_start_002b");
}

// With the picture, digits keep their size and sit in the upper half of the screen: one digit is
// at x = (800 - 64) / 2 = 368 and y = (300 - 128) / 2 = 86, and the picture begins where the
// digits end, at 432 or 464. Without it they are scaled and centred on the whole screen: at 1.3 a
// digit is 83.2 wide, so a single one starts at 358.4 and a pair at 316.8.
TEST_F(ActivityUITest, PlayDrawsTheDigitsWhereTheLayoutPutsThem)
{
    const FLOAT s = 1.3f;
    const struct
    {
        const char* Case;
        bool bPicture;
        // The fraction is cut off, not rounded: 7.5 shows 7 and 59.2 shows 5 and 9. Below 1 there
        // is no digit left to show, and not even the picture is drawn.
        FLOAT Left;
        std::vector<std::tuple<std::string, FLOAT, FLOAT, FLOAT>> Tiles; // name, x, y, width
    } Cases[] = {
        {"picture, one digit",
         true,
         7.5f,
         {{"omon_a_007b", (800 - 64) / 2, (300 - 128) / 2, 64.f},
          {"active_start_002b", (800 + 64) / 2, (300 - 4) / 2, 128.f}}},
        {"picture, two digits",
         true,
         59.2f,
         {{"omon_a_005b", 400 - 64, 86, 64.f},
          {"omon_a_009b", 400, 86, 64.f},
          {"active_start_002b", 464, 148, 128.f}}},
        {"swelling, one digit",
         false,
         3.f,
         {{"omon_a_003b", (800 - 64 * s) / 2, (600 - 128 * s) / 2, 64 * s}}},
        {"swelling, two digits",
         false,
         42.f,
         {{"omon_a_004b", 400 - 64 * s, (600 - 128 * s) / 2, 64 * s},
          {"omon_a_002b", 400, (600 - 128 * s) / 2, 64 * s}}},
        {"three digits are not drawn", false, 120.f, {}},
        {"below a second", true, 0.95f, {}},
    };
    for (const auto& C : Cases)
    {
        // Larger than every time in the table, because Play draws nothing when more is left than
        // the total.
        Act->CountDownTotal = 200.f;
        Act->CountDownLeft = C.Left;
        Act->bCountDownPicture = C.bPicture;
        // Set in the picture cases as well, where the width of 64 shows that the scale is not
        // applied.
        Act->CountDownScale = s;
        const TArray<FCanvasItem>& Drawn = Play();
        // Fatal, because the loop below reads the expected tiles by the index of the drawn ones.
        ASSERT_EQ(Drawn.Num(), static_cast<INT>(C.Tiles.size())) << C.Case;
        for (INT i = 0; i < Drawn.Num(); i++)
        {
            const auto& [Name, X, Y, Width] = C.Tiles[i];
            EXPECT_EQ(TileName(Drawn(i)), Name) << C.Case << " tile " << i;
            EXPECT_FLOAT_EQ(Drawn(i).X, X) << C.Case << " tile " << i;
            EXPECT_FLOAT_EQ(Drawn(i).Y, Y) << C.Case << " tile " << i;
            EXPECT_FLOAT_EQ(Drawn(i).XL, Width) << C.Case << " tile " << i;
        }
    }
}

// The digits fade as they swell: alpha is 255 less 40 times the scale, so 175 at a scale of 2. The
// subtraction has to stop at 0, or a scale of 6.4 would wrap round to a visible digit.
TEST_F(ActivityUITest, SwellingDigitsFadeAndTheCanvasColourComesBack)
{
    Canvas->DrawColor = FColor(10, 20, 30, 40);
    Act->CountDown(9.f, false, 0.f);
    Act->CountDownScale = 2.f;
    const TArray<FCanvasItem>& Drawn = Play();
    ASSERT_EQ(Drawn.Num(), 1);
    EXPECT_EQ(Drawn(0).Color, FColor(255, 255, 255, 255 - 80));
    // Play changes the draw colour for its digits and must put it back, since whoever draws next
    // on the canvas would inherit it.
    EXPECT_EQ(Canvas->DrawColor, FColor(10, 20, 30, 40));

    Act->CountDownScale = 6.4f; // 40 s = 256: past the last alpha
    EXPECT_EQ(Play()(0).Color.A, 0);

    Act->CountDownTotal = 8.f; // more left than the total: not drawn
    EXPECT_EQ(Play().Num(), 0);
}

// No count-down is running, so the tiles are the life icons alone. They stand 80 apart from x =
// 100, at 100, 180 and 260, each drawn at a quarter of the texture's 80 by 60.
TEST_F(ActivityUITest, PlayDrawsOneLifeIconPerLifePoint)
{
    Act->setMyLifePoint(3);
    const TArray<FCanvasItem>& Drawn = Play();
    ASSERT_EQ(Drawn.Num(), 3);
    for (INT i = 0; i < 3; i++)
    {
        EXPECT_EQ(TileName(Drawn(i)), "act_004g");
        EXPECT_FLOAT_EQ(Drawn(i).X, 100.f + 80.f * i);
        EXPECT_FLOAT_EQ(Drawn(i).Y, 150.f);
        EXPECT_FLOAT_EQ(Drawn(i).XL, 20.f);
        EXPECT_FLOAT_EQ(Drawn(i).YL, 15.f);
    }
    // The three life points remain; the missing material alone must be enough to draw nothing.
    Act->LifeMaterial = nullptr;
    EXPECT_EQ(Play().Num(), 0) << "no icon without its picture";
}

// ---- Explanation colours

TEST_F(ActivityUITest, ColourMarkersBecomeTheLettersCodes)
{
    const struct
    {
        const char* In;
        const char* Out;
    } Cases[] = {
        {"A~bB~zC", "A<0,228,255>B<0,0,255>C"},
        {"A~9B", "AB"},
        {"A~", "A"},
        {"no marker", "no marker"},
        {"~aX~yY", "<255,240,0>X<0,0,0>Y"},
        {"A~~iB", "AiB"}, // the second "~" is the marker's character, dropped
        {"A~ZB", "AB"},   // capitals are no letters of the table
        {"", ""},
    };
    for (const auto& C : Cases)
    {
        // MarkExplainColor rewrites the string it is given, so each case works on a copy of its
        // own.
        FString Text(C.In);
        Act->MarkExplainColor(Text);
        EXPECT_EQ(appToAnsi(*Text), C.Out) << C.In;
    }
}
} // namespace
