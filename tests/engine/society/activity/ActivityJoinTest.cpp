// The player's side: attending an announced activity (the level, the entry
// NPC's hours, the questions), joining, leaving and quitting by scene and
// activity, the buttons with and without a target, the refusals and the
// rule text.
#include "ActivityPlayFixture.h"

#include "society/FXqSocietyMgr.h"

#include <cstring>

// Gives the player's tests a schedule of their own and short forms for what they compare: the
// question boxes opened and the commands sent. SetUp writes the file before making the manager
// again, because records changed later don't reach a manager that exists.
class ActivityJoin : public ActivityPlay
{
protected:
    // Today (Sunday) the shooting game, level 20, and the king alliance; on
    // Monday the bottle game with its rule.
    void SetUp() override
    {
        ActivityPlay::SetUp();
        // The qualified name picks the builder of schedule records; the unqualified one is used in
        // the games' tests to send an action message.
        _Action_Read Shoot = ActivityWorld::Action(9, 7, 2130, 0, "射擊");
        Shoot.MinLevel = 20;
        _Action_Read King = ActivityWorld::Action(4, 7, 2200, 0, "王者");
        _Action_Read Bottle = ActivityWorld::Action(10, 1, 2000, 0, "瓶子");
        // Two bytes that aren't plain text, so the rule test can see whether they are widened one
        // by one or decoded.
        std::strcpy(Bottle.Rule, "Hit\xE9\x01");
        WriteRecords("XQ_Actions1.DAT", std::vector<_Action_Read>{Shoot, King, Bottle, Entry});
        Remake();
        Mgr->GetMyRoleData()->Lobby.Level = 20;
        Clear();
    }
    void TearDown() override
    {
        ManagerTables::RemoveFile("XQ_Actions1.DAT");
        ActivityPlay::TearDown();
    }
    // Sunday's activity 35 with an entry NPC at (120, 80) of scene 1001,
    // open 19:30 to 21:15.
    _Action_Read Entry = []
    {
        // Built anew for each test object before SetUp runs, so a test may change the hours and
        // write the record again without affecting others.
        _Action_Read Record = ActivityWorld::Action(35, 7, 2000, 1001, "咬咬");
        Record.EntryX = 120;
        Record.EntryY = 80;
        Record.EntryOpenHour = 19;
        Record.EntryOpenMinute = 30;
        Record.EntryCloseHour = 21;
        Record.EntryCloseMinute = 15;
        return Record;
    }();
    Lines Boxes() const { return GUI->Of("open ZKGUI.ZK_YNBox"); }
    std::vector<FNetCall> Commands() const { return Net->CallsTo("Send_ActivityCommand"); }
    static FNetCall Command(int Action, int ID, int Param = 0, int Target = 0, int Button = 0)
    {
        // The sender takes eight values. These tests vary only the first five, and the last three
        // are expected to be 0.
        return {"Send_ActivityCommand", {Action, ID, Param, Target, Button, 0, 0, 0}};
    }
};

TEST_F(ActivityJoin, AttendingAsksAndTheYesJoins)
{
    // Attend only opens the question. The join command must not leave before the yes, which is why
    // the commands are checked on both sides of it.
    Act->Attend(9);
    EXPECT_EQ(Boxes(), (Lines{"open ZKGUI.ZK_YNBox 確定要參加 射擊？ "}));
    EXPECT_TRUE(Commands().empty());
    AnswerYes();
    EXPECT_EQ(Commands(), (std::vector<FNetCall>{Command(1, 9)}));

    Clear();
    Act->Attend(4);
    EXPECT_EQ(
        Boxes(),
        (Lines{"open ZKGUI.ZK_YNBox 確定要參加 王者？||(報名參加活動後，將把所有聯盟成員傳回起始點。) "}));
}

TEST_F(ActivityJoin, AttendingNeedsTheLevelAndTodaysRecord)
{
    // One below the required level: the player gets the notice and no question.
    Mgr->GetMyRoleData()->Lobby.Level = 19;
    Act->Attend(9);
    EXPECT_EQ(Huds(), (Lines{"hud 須等級20以上方可進入 5"}));
    EXPECT_TRUE(Boxes().empty());
    Clear();
    // Activity 10 is in the schedule but for Monday, and 77 isn't there at all. Both are passed
    // over without a notice.
    Act->Attend(10); // Monday's
    Act->Attend(77);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(ActivityJoin, TheEntryNPCsHoursDecideBetweenTheTravelAndNotYet)
{
    // Both ends of the window belong to it, to the minute: 19:30 and 21:15 are open, 19:29 and
    // 21:16 are not.
    const struct
    {
        BYTE OpenHour, CloseHour;
        BYTE Hour, Minute;
        bool bOpen;
    } Cases[] = {
        {19, 21, 19, 29, false},
        {19, 21, 19, 30, true},
        {19, 21, 21, 15, true},
        {19, 21, 21, 16, false},
        {19, 21, 18, 59, false},
        {19, 21, 22, 0, false},
        // Both hours 0: no window at all.
        {0, 0, 23, 59, true},
    };
    for (const auto& Case : Cases)
    {
        Entry.EntryOpenHour = Case.OpenHour;
        Entry.EntryCloseHour = Case.CloseHour;
        // The minutes are zeroed together with the hours, so the last case has no window left at
        // all.
        Entry.EntryOpenMinute = Case.OpenHour ? 30 : 0;
        Entry.EntryCloseMinute = Case.CloseHour ? 15 : 0;
        WriteRecords("XQ_Actions1.DAT", std::vector<_Action_Read>{Entry});
        Remake();
        // The answer waiting from the previous case is dropped, so each case starts without a
        // pending question.
        Mgr->m_FZkGUIDataMgr->MsgBoxYes = nullptr;
        SetClock(Case.Hour, Case.Minute);
        Clear();
        Act->Attend(35);
        const int When = Case.Hour * 100 + Case.Minute;
        if (Case.bOpen)
            EXPECT_EQ(Boxes(), (Lines{"open ZKGUI.ZK_YNBox 是否要移動至入口ＮＰＣ處？ "})) << When;
        else
            EXPECT_EQ(GUI->Log, (Lines{"latest 活動尚未開始 3"})) << When;
        // Even an open entry sends no command, since the question is about travelling to the NPC
        // and not about joining.
        EXPECT_TRUE(Commands().empty()) << When;
    }
}

TEST_F(ActivityJoin, JoiningIsRefusedWhileGatheringAndToAllianceMembersBelowTheirCouncil)
{
    // Gathering stops the join of an activity that has no alliance condition. The state is put
    // back to 0 below, or it would stop the alliance cases as well.
    Own->RoleState = FZkPlayer::STATE_CollectA;
    Act->Join(9);
    EXPECT_EQ(GUI->Of("open"), (Lines{"open ZKGUI.ZK_MessageBox 採集中，不可參加活動  "}));
    Own->RoleState = 0;

    FXqSocietyMgr& Society = *Mgr->m_FXqSocietyMgr;
    // Without an alliance the join is refused whatever the rank, as the leader in the first case
    // shows. With one, a general is refused and a strategist is let through.
    const struct
    {
        WORD AllyID;
        EAllyRank Rank;
        const char* Box; // null: the join is sent
    } Cases[] = {
        {0, ALLY_RANK_Leader, "尚未加入聯盟，無法參加此活動"},
        {3, ALLY_RANK_General, "您不是聯盟的盟主、副盟主及軍師，無法報名參加！"},
        {3, ALLY_RANK_Strategist, nullptr},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        // The own role is the master of the alliance's first guild, whose
        // rank in the alliance the case gives.
        FXQ_RoleAllyDatum& Ally = Society.GetRoleAllyDatum();
        Ally.AllyID = Case.AllyID;
        Ally.Guild[1].AllyRank = Case.Rank;
        Ally.Guild[1].Member[1].RoleID = OWN;
        Ally.Guild[1].Member[1].GuildRank = 1;
        Act->Join(4);
        if (Case.Box)
        {
            EXPECT_EQ(GUI->Of("open"), (Lines{std::string("open ZKGUI.ZK_MessageBox ") + Case.Box + " "}));
            EXPECT_TRUE(Commands().empty());
        }
        else
            EXPECT_EQ(Commands(), (std::vector<FNetCall>{Command(1, 4)}));
    }
    Clear();
    Act->Join(0);
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(ActivityJoin, LeavingAndQuittingByValueSceneAndActivity)
{
    // Scene 1020 outweighs the value: 3 is sent along from scene 1001 but not from 1020. The
    // activity in turn outweighs the scene, so quitting 141 in scene 1020 sends its own message.
    const struct
    {
        const char* Name;
        WORD ID;
        WORD Scene;
        BYTE Value;
        FNetCall Sent;
    } Cases[] = {
        {"a value elsewhere", 9, 1001, 3, {"Send_LeaveActivity", {3}}},
        {"a value in the getaway", 9, 1020, 3, {"Send_LeaveActivityScene", {}}},
        {"quitting in the getaway", 9, 1020, 0, {"Send_LeaveActivityScene", {}}},
        {"quitting in the bomber's scene", 9, 1019, 0, {"Send_LeaveActivityScene", {}}},
        {"quitting elsewhere", 9, 1001, 0, Command(3, 9)},
        {"quitting the massacre", 141, 1020, 0, {"Send_QuitMassacre", {}}},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        Act->ActivityID = Case.ID;
        Mgr->m_SceneNo = Case.Scene;
        Act->Leave(Case.Value);
        EXPECT_EQ(Boxes(), (Lines{"open ZKGUI.ZK_YNBox 確定要離開此活動？ "})) << Case.Name;
        // Nothing may be sent before the yes, whichever message the case ends in.
        EXPECT_TRUE(Net->Calls.empty()) << Case.Name;
        AnswerYes();
        EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{Case.Sent})) << Case.Name;
        // The answer and the open pages are dropped, so the next case's box is opened and logged
        // as a new one.
        Mgr->m_FZkGUIDataMgr->MsgBoxYes = nullptr;
        GUI->OpenPages.clear();
    }
}

TEST_F(ActivityJoin, ButtonsSendTheirCommandWithTheClickedPlayer)
{
    Act->ActivityID = 9;
    // The last argument makes the button need a target. This one is refused until a player is
    // clicked, while the button below is sent with target 0.
    Act->AddButt(12, TEXT("p1"), TEXT("Aim"), true, true);
    Act->AddButt(13, TEXT("p2"), TEXT("Cheer"), true, false);

    EXPECT_FALSE(Act->CheckButt(2)) << "an empty slot";
    EXPECT_FALSE(Act->CheckButt(5));
    EXPECT_FALSE(Act->CheckButt(0)) << "no target";
    // Three presses were refused but only one notice is expected: slots without a button stay
    // silent.
    EXPECT_EQ(Huds(), (Lines{"hud 請先選擇目標 5"}));
    EXPECT_TRUE(Net->Calls.empty());

    EXPECT_TRUE(Act->CheckButt(1));
    Mgr->LClickActor = Fox->Pawn;
    EXPECT_TRUE(Act->CheckButt(0));
    EXPECT_EQ(Commands(), (std::vector<FNetCall>{Command(2, 9, 1, 0, 13), Command(2, 9, 1, FOX, 12)}));
    Mgr->LClickActor = nullptr;
}

TEST_F(ActivityJoin, TheBombThrowTurnsTheOwnPawnToItsTarget)
{
    Act->Start(2);
    // EnableButt goes by the effect, 1, while Attack goes by the slot, 0; the command sent carries
    // the effect.
    Act->EnableButt(1);
    // A known heading, so that the refused throw can be seen to leave it alone.
    Own->Pawn->SetRotation(FRotator(0, 0, 0));
    Act->Attack(0);
    EXPECT_EQ(Own->Pawn->Rotation.Yaw, 0) << "no target, no throw";
    Mgr->LClickActor = Fox->Pawn;
    Act->Attack(0);
    EXPECT_EQ(Commands().back(), Command(2, 2, 1, FOX, 1));
    // The expected heading is that of the offset (300, 400, 0), about 53 degrees. It is computed
    // by the engine's own function, so both sides round alike.
    EXPECT_EQ(Own->Pawn->Rotation.Yaw, FVector(300, 400, 0).Rotation().Yaw);

    // Outside the bomb battle the button is pressed but nobody turns.
    Act->ActivityID = 9;
    // The command must name the new target, while the heading stays the one from the earlier
    // throw.
    Mgr->LClickActor = Elk->Pawn;
    Act->Attack(0);
    EXPECT_EQ(Commands().back(), Command(2, 9, 1, ELK, 1));
    EXPECT_EQ(Own->Pawn->Rotation.Yaw, FVector(300, 400, 0).Rotation().Yaw);
    Mgr->LClickActor = nullptr;
}

TEST_F(ActivityJoin, RefusalsAndTheRuleText)
{
    // Four codes give two notices; the others pass without one.
    for (BYTE Code : {1, 2, 3, 0})
        Act->ErrorMessage(Code);
    EXPECT_EQ(Huds(), (Lines{"hud 此功能已經使用過 5", "hud 身上無物品，無法使用此效果 5"}));

    Clear();
    // Activity 10 is Monday's, yet its rule is found on a Sunday. The unknown 77 adds nothing, so
    // the three lines are all from the first call, and the list is closed before it is opened with
    // the new text.
    Act->showActivityRule(10); // any weekday's record
    Act->showActivityRule(77);
    ASSERT_EQ(GUI->Log.size(), 3u);
    EXPECT_EQ(GUI->Log[0], "close ZKGUI.XQ_ListBoxMsg");
    EXPECT_EQ(GUI->Log[2], "update ZKGUI.XQ_ListBoxMsg 2");
    // The rule's bytes are widened one by one, without the code page.
    const FString Rule = TEXT("Hit\u00E9\u0001");
    // Byte 0xE9 must arrive as the character U+00E9. The code page conversion here is applied only
    // to compare with the recorded text.
    EXPECT_EQ(GUI->Log[1], "open ZKGUI.XQ_ListBoxMsg 活動規則 " + ZkTest::Big5(Rule));
}
