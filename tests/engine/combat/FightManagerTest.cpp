// The fight manager as a whole: the fight requests, the cast bar with its
// fades and its drawing, the team loops, the reset and the time texts.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "Canvas.h"
#include "RecordingGUI.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

namespace FightManagerTestLocal
{
using namespace FightDataFiles;

// Runs a fight manager in a game world whose network layer and GUI record what they are asked to
// do. SetUp writes the art and formula files, creates the managers and enters the world with one
// own player, whose mounted, dead and fighting flags decide which requests go out. The cast bar is
// opened and closed by SetCastBarVisible, aged by Tick and shown by Draw; DrawnAlpha reduces a
// drawn frame to one number. The time texts at the end need no world.
const WORD Prepared = 120; // an art with a 1.5-second preparation
const WORD Unprepared = 121;

class FightManagerTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        WogonDataType A = Art(Prepared);
        // Together with the formula of 1500 written below, this gives the preparation of 1.5 s
        // that the cast bar test expects. The other art keeps no preparation and opens no bar.
        A.PrepareTimeFactor = 1;
        std::strcpy(A.Name, "Fist");
        // Both files have to exist before AddMgr, which creates the fight manager that loads them.
        WriteArts({A, Art(Unprepared)});
        WriteFormulas({Formula(1, 1, 1500)});
        AddMgr();
        // The cast bar is not drawn outside this stage, so the bar tests depend on it.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Fight = Mgr->m_FZkFightMgr;
        Own = new FZkPlayer();
        Own->RoleID = 1;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Canvas = ConstructObject<UCanvas>();
    }
    // The bar's alpha as drawn on a fresh 800 × 600 frame; -1 when nothing
    // is drawn.
    INT DrawnAlpha()
    {
        Canvas->SizeX = 800;
        Canvas->SizeY = 600;
        // Without emptying the list, a hidden bar could report the alpha of the frame before.
        Canvas->Drawn.Empty();
        Fight->Draw(Canvas);
        return Canvas->Drawn.Num() ? Canvas->Drawn(0).Color.A : -1;
    }

    URecordingGUI* GUI = nullptr;
    FZkFightMgr* Fight = nullptr;
    FZkPlayer* Own = nullptr;
    UCanvas* Canvas = nullptr;
};

TEST_F(FightManagerTest, TriggerFightMapsItsKindsAndHoldsTheMoves)
{
    // The index is the kind and the entry is the command sent for it, so kind 2 sends command 6.
    // Kinds 6 and 7 send nothing.
    const INT Mapped[] = {1, 2, 6, 9, 15, 14, -1, -1};
    for (INT Kind = 0; Kind < INT(std::size(Mapped)); Kind++)
    {
        Net->Calls.clear();
        // Cleared for each kind, or the 1 left by the kind before would satisfy the check.
        Mgr->SendSuppressed = 0;
        Fight->TriggerFight(BYTE(Kind), 77);
        const std::vector<FNetCall> Expected =
            Mapped[Kind] < 0 ? std::vector<FNetCall>{}
                             : std::vector<FNetCall>{{"Send_FightCommand", {Mapped[Kind], 77, 0}}};
        EXPECT_EQ(Net->CallsTo("Send_FightCommand"), Expected) << "kind " << Kind;
        EXPECT_EQ(Mgr->SendSuppressed, 1) << "kind " << Kind << " holds the queued moves all the same";
    }
    Net->Calls.clear();
    Mgr->SendSuppressed = 0;
    // The two flags are set one at a time, so each must block the request by itself. A blocked
    // request does not hold the queued moves either.
    Own->bMounting = 1;
    Fight->TriggerFight(0, 77);
    Own->bMounting = 0;
    Own->bDead = 1;
    Fight->TriggerFight(0, 77);
    EXPECT_TRUE(Net->CallsTo("Send_FightCommand").empty()) << "not mounted, not dead";
    EXPECT_EQ(Mgr->SendSuppressed, 0);
}

TEST_F(FightManagerTest, StopFightAndPowerUpAskOnlyWhenThereIsSomethingToAsk)
{
    Fight->StopFight();
    Fight->PowerUpKungfu();
    EXPECT_TRUE(Net->Calls.empty()) << "not fighting, no charged art";
    Own->bFighting = 1;
    Fight->StopFight();
    Fight->KungfuID = 201;
    Fight->PowerUpKungfu();
    EXPECT_EQ(Net->CallsTo("Send_FightCommand"), (std::vector<FNetCall>{{"Send_FightCommand", {3, 0, 0}}}));
    EXPECT_EQ(Net->CallsTo("Send_PowerUpKungfu"), (std::vector<FNetCall>{{"Send_PowerUpKungfu", {3, 0}}}));
    Own->bDead = 1;
    Fight->PowerUpKungfu();
    // The calls were not cleared, so the 1 is the request made while alive.
    EXPECT_EQ(Net->CallsTo("Send_PowerUpKungfu").size(), 1u) << "the dead charge nothing";
}

TEST_F(FightManagerTest, TheCastBarOpensForItsTimeAndFadesOut)
{
    Fight->SetCastBarVisible(true, Unprepared, 0.f, false, ECBT_Kungfu);
    EXPECT_FALSE(Fight->GetBarState()) << "no preparation time: the bar stays as it was";
    Fight->SetCastBarVisible(true, Unprepared, 0.f, false, ECBT_None);
    EXPECT_FALSE(Fight->GetBarState()) << "no channel time either";

    // With a time of 0 the preparation time comes from the art. Further down, art 0 with a time of
    // 3 s opens the bar as well.
    Fight->SetCastBarVisible(true, Prepared, 0.f, false, ECBT_Kungfu);
    ASSERT_TRUE(Fight->GetBarState());
    EXPECT_FLOAT_EQ(Fight->BarTotal, 1.5f);
    EXPECT_EQ(ZkTest::Big5(Fight->BarCaption), "Fist");

    // Alpha by time: fading in over 0.2 s, then 255; a bar that is not an
    // event bar stays when its time is over.
    struct FStep
    {
        FLOAT Delta;
        INT Alpha;
    };
    // The elapsed times are 0, 0.1, 0.2 and 2.2 s. At 0.1 s the alpha is 255 × 0.1 / 0.2 = 127.5,
    // hence the tolerance of 1. At 2.2 s the 1.5 s are over, yet the bar is still drawn.
    const FStep Showing[] = {{0.f, 0}, {0.1f, 127}, {0.1f, 255}, {2.f, 255}};
    for (const FStep& S : Showing)
    {
        Fight->Tick(S.Delta);
        EXPECT_NEAR(DrawnAlpha(), S.Alpha, 1) << Fight->BarElapsed;
    }
    EXPECT_TRUE(Fight->IsTimeOut());

    // Hidden during its first 0.2 s, the bar still fades from 255 over 0.4 s.
    Fight->SetCastBarVisible(true, 0, 3.f, false, ECBT_Kungfu);
    Fight->Tick(0.05f);
    Fight->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
    // At 0.05 s the fade-in had reached about 64, so the 255 in the first step shows that closing
    // does not start from the current alpha. After 0.39 s, 255 × 0.01 / 0.4, about 6, is left.
    const FStep Closing[] = {{0.f, 255}, {0.2f, 127}, {0.19f, 6}};
    for (const FStep& S : Closing)
    {
        Fight->Tick(S.Delta);
        EXPECT_NEAR(DrawnAlpha(), S.Alpha, 1) << Fight->BarElapsed;
    }
    EXPECT_TRUE(Fight->GetBarState());
    Fight->Tick(0.02f);
    EXPECT_FALSE(Fight->GetBarState()) << "gone after 0.4 s";
    EXPECT_EQ(DrawnAlpha(), -1);
}

TEST_F(FightManagerTest, AnEventBarEndsWithItsTimeAndTheEventBar)
{
    Fight->SetCastBarVisible(true, 0, 1.f, true, ECBT_Kungfu);
    Fight->Tick(0.5f);
    EXPECT_TRUE(Fight->GetBarState());
    // Two halves add up to exactly 1 in floating point, so the event bar ends on reaching its
    // time, not after passing it.
    Fight->Tick(0.5f);
    EXPECT_FALSE(Fight->GetBarState());
    EXPECT_FALSE(Fight->bBarEventBar);
}

TEST_F(FightManagerTest, TheBarIsDrawnBelowTheMiddleAndHiddenOutsideTheWorld)
{
    Fight->SetCastBarVisible(true, 0, 2.f, false, ECBT_Kungfu);
    Fight->Tick(1.f);
    Canvas->DrawColor = FColor(1, 2, 3, 4);
    DrawnAlpha();
    ASSERT_EQ(Canvas->Drawn.Num(), 3) << "background, fill and head; no icon";
    EXPECT_EQ(Canvas->Drawn(0).X, 400 - 128);
    EXPECT_EQ(Canvas->Drawn(0).Y, 450);
    EXPECT_EQ(Canvas->Drawn(0).XL, 256);
    // After 1 of 2 s the fill is 211 × 0.5 = 105.5, cut to 105. The head follows the end of the
    // fill, at 272 + 105 - 8 + 5 = 374.
    EXPECT_EQ(Canvas->Drawn(1).XL, 105) << "half of 211";
    EXPECT_EQ(Canvas->Drawn(2).X, 272 + 105 - 8 + 5);
    EXPECT_EQ(Canvas->DrawColor, FColor(1, 2, 3, 4)) << "the canvas is given back as it was";

    Mgr->m_eZkGameStage = 4;
    // No Tick runs after the change of stage, so the bar goes without one.
    EXPECT_EQ(DrawnAlpha(), -1);
    EXPECT_FALSE(Fight->GetBarState()) << "leaving the world hides a showing bar";
}

TEST_F(FightManagerTest, TeamLoopsStayWithinTheSixPlaces)
{
    // The count goes far beyond the array, so the loops must stop at the sixth place. The member
    // sits in the last place, index 5, to show that this place is still reached.
    Fight->PartyMemberCount = 200; // as a corrupted message may leave it
    Fight->TeamMembers[5].RoleID = 16;
    Fight->Tick(1.f);
    EXPECT_EQ(Fight->SearchTeammateIndex(16), 5);
    EXPECT_EQ(Fight->SearchTeammateIndex(17), -1);
    // Offline time grows with each tick while the member is not online and returns to 0 on the
    // first tick after the member is back.
    EXPECT_FLOAT_EQ(Fight->TeamMembers[5].OfflineTime, 1.f);
    Fight->TeamMembers[5].bOnline = 1;
    Fight->Tick(1.f);
    EXPECT_EQ(Fight->TeamMembers[5].OfflineTime, 0.f);
}

TEST_F(FightManagerTest, ResetClearsThePerLoginStateAndKeepsTheData)
{
    Fight->KungfuID = 201;
    Fight->PartyMemberCount = 3;
    Fight->SetCastBarVisible(true, 0, 2.f, true, ECBT_Kungfu);
    Fight->MarkedNpcID = 19162;
    Fight->Reset();
    EXPECT_EQ(Fight->GetKungfuID(), 0);
    EXPECT_EQ(Fight->GetTeamMemberCount(), 0);
    EXPECT_FALSE(Fight->GetBarState());
    EXPECT_EQ(Fight->MarkedNpcID, 0u);
    // The art data comes from files read at creation, so a reset that dropped it would leave later
    // lookups empty.
    EXPECT_NE(Fight->GetWogonData(Prepared), nullptr);
}

TEST(FightTimeText, FromTheLargestUnitThatIsNotZero)
{
    struct FCase
    {
        double Seconds;
        bool bFraction;
        const char* Expected;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Leading units that are zero are left out,
    // but those after the first one shown appear even at zero, as 3600 shows. Without the fraction
    // the seconds are cut, not rounded: 59.5 gives 59.
    const FCase Cases[] = {
        {59.5, true, "59.50秒"},
        {59.5, false, "59秒"},
        {3600, false, "1時0分0秒"},
        {3725.25, true, "1時2分5.25秒"},
        {90061, false, "1天1時1分1秒"},
        {61, false, "1分1秒"},
        {0, false, "0秒"},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(ZkTest::Big5(FZkFightMgr::SecondsToDayHourMinSec(C.Seconds, C.bFraction)), C.Expected)
            << C.Seconds;
}
} // namespace FightManagerTestLocal
