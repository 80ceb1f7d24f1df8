// Automatic play's control: switching on (forbidden scenes, a strong monster
// in view), the settings record's split skill lists, the danger watch and
// its cooldowns, the exit actions, leaving with its messages, the long-cast
// limits, idling, the assisted teammate's messages, an open quest talk, and
// an actor removed while automatic play still points at it.
#include "SimulatorFixture.h"
#include "roles/managers/NpcRecords.h"

#include "combat/FZkFightMgr.h"
#include "events/FZkEventMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
using Rule = SimulatorCondition::EExitRule;

// A refusal sets the state to SIM_Off but leaves bIsOn as it was, which is why the third case
// still reports on. The server is told of the switch only when it is accepted.
TEST_F(SimulatorTest, SwitchingOnIsRefusedInAForbiddenSceneAndTakesTheCentreElsewhere)
{
    const struct
    {
        const char* Name;
        BYTE bForbidden;
        BYTE bWasOn;
        bool bOnAfter;
        EZkSimState StateAfter;
    } Cases[] = {
        {"allowed", 0, 0, true, SIM_Hunt},
        {"forbidden", 1, 0, false, SIM_Off},
        {"forbidden while on", 1, 1, true, SIM_Off},
    };
    for (const auto& Case : Cases)
    {
        Scene.NoSimulator = Case.bForbidden;
        // The field is set directly, not through SetOn, so that the case starts from the wanted
        // value without a message of its own.
        Sim->bIsOn = Case.bWasOn;
        Sim->State = SIM_Off;
        Own->Pawn->Location = FVector(30, 40, 5);
        Clear();
        Sim->SetOn(true);
        EXPECT_EQ(Sim->IsOn(), Case.bOnAfter) << Case.Name;
        EXPECT_EQ(Sim->State, Case.StateAfter) << Case.Name;
        if (Case.bForbidden)
        {
            EXPECT_EQ(Logged("hud "), std::vector<std::string>{"hud 此場景無法使用天羅傘系統 8"})
                << Case.Name;
            EXPECT_TRUE(Sent("SimulatorOn").empty()) << Case.Name;
            continue;
        }
        EXPECT_EQ(Sent("SimulatorOn").size(), 1u) << Case.Name;
        // The centre of the hunt is the place where the player stood at the moment of switching
        // on.
        EXPECT_EQ(FVector(C().Center[0], C().Center[1], C().Center[2]), FVector(30, 40, 5)) << Case.Name;
    }
}

TEST_F(SimulatorTest, SwitchingOnWithAStrongMonsterInViewHandlesTheExitAtOnce)
{
    C().bExitMeetStrong = 1;
    C().MeetStrongRank = 1; // "菁英": rank 2 and above
    // The choice holds the rally flag first and the action second, so {1, 2} has to come back as
    // GoRallyFirst 1 and ExitAction 2.
    C().Exits[Rule::EXIT_MeetStrong] = SimExitChoice{1, 2};
    FZkNpc* Npc = AddNpc(300, FVector(500, 0, 0));
    // The monster keeps a pointer to this record and outlives the test body, so the record must
    // not be a plain local.
    static _ZK_NpcClientDataType Type{};
    Npc->ClientData = &Type;
    for (const BYTE Rank : {1, 2})
    {
        Type.Rank = Rank;
        // Switching off first makes the next call a real switching on, which is when the monsters
        // in view are looked at.
        Sim->SetOn(false);
        Sim->SetOn(true);
        if (Rank < 2)
        {
            EXPECT_EQ(Sim->State, SIM_Hunt) << "a weaker monster";
            continue;
        }
        EXPECT_EQ(Sim->State, SIM_HandleExit);
        EXPECT_EQ(Sim->ExitReason, 2);
        EXPECT_EQ(Sim->ExitAction, 2);
        EXPECT_EQ(Sim->GoRallyFirst, 1);
        // Only the reason and the action are chosen here; the handling itself starts with step 0
        // on a later tick.
        EXPECT_EQ(Sim->HandleStep, 0);
    }
}

TEST_F(SimulatorTest, SkillListsSplitOverTheRecordReadFromTheirOffsets)
{
    using Reader = WORD (SimulatorCondition::*)(INT) const;
    const struct
    {
        const char* Name;
        Reader List;
        // The lists lie in pieces of two-byte entries. Attack 1 to 8 run from 89 to 89 + 7 * 2 =
        // 103, attack 9 is at 406, and 11 to 20 run from 460 to 478.
        INT N;
        INT Offset; // -1: outside the list
    } Cases[] = {
        {"attack 1", &SimulatorCondition::AttackSkill, 1, 89},
        {"attack 8", &SimulatorCondition::AttackSkill, 8, 103},
        {"attack 9", &SimulatorCondition::AttackSkill, 9, 406},
        {"attack 11", &SimulatorCondition::AttackSkill, 11, 460},
        {"attack 20", &SimulatorCondition::AttackSkill, 20, 478},
        {"attack 21", &SimulatorCondition::AttackSkill, 21, -1},
        {"attack 0", &SimulatorCondition::AttackSkill, 0, -1},
        {"second 10", &SimulatorCondition::SecondSkill, 10, 412},
        {"self buff 9", &SimulatorCondition::SelfBuff, 9, 414},
        {"self buff 11", &SimulatorCondition::SelfBuff, 11, 426},
        {"self buff 20", &SimulatorCondition::SelfBuff, 20, 444},
        {"HP skill 4", &SimulatorCondition::HPSkill, 4, 418},
        {"MP skill 5", &SimulatorCondition::MPSkill, 5, 424},
        {"opening 3", &SimulatorCondition::OpeningSkill, 3, 398},
        {"besieged 3", &SimulatorCondition::BesiegedSkill, 3, 342},
        {"besieged 6", &SimulatorCondition::BesiegedSkill, 6, 404},
    };
    for (const auto& Case : Cases)
    {
        SimulatorCondition Record{};
        // The fill makes a read from a wrong offset give 0xEEEE, which is neither the art nor the
        // 0 expected outside the list.
        std::memset(Record.Bytes(), 0xEE, sizeof(Record));
        const WORD Art = 0x1234;
        // Some offsets are odd, such as 89, so the WORD is copied bytewise and not written through
        // a pointer.
        if (Case.Offset >= 0)
            std::memcpy(Record.Bytes() + Case.Offset, &Art, sizeof(Art));
        const WORD Expected = Case.Offset >= 0 ? Art : 0;
        EXPECT_EQ((Record.*Case.List)(Case.N), Expected) << Case.Name;
    }
}

TEST_F(SimulatorTest, TheDangerWatchTakesTheFirstRuleWhoseActionIsNotCoolingDown)
{
    const struct
    {
        const char* Name;
        DWORD HP, MP;        // percent
        // Places 2 and 3 are swapped against the action numbers: action 3 cools down in place 2
        // and action 2 in place 3. That is why the besieged case, whose action is 2, sets the
        // fourth value.
        FLOAT CooldownOf[4]; // by cooldown place: actions 0, 1, 3, 2
        INT Attackers;
        EZkSimState State;
        // The reasons seen here are 0 for low HP, 1 for low MP and 4 for besieged. Action 255
        // means that none was chosen.
        BYTE Reason, Action;
        INT AttackersLeft;
    } Cases[] = {
        {"low HP", 25, 100, {}, 0, SIM_HandleExit, 0, 0, 0},
        {"low HP cooling down: low MP next", 25, 30, {200.f}, 0, SIM_HandleExit, 1, 1, 0},
        {"both cooling down: besieged next", 25, 30, {200.f, 10.f}, 2, SIM_HandleExit, 4, 2, 0},
        {"besieged cooling down ends the watch", 100, 100, {0, 0, 0, 5.f}, 3, SIM_Hunt, 0, 255, 3},
        {"too few attackers", 100, 100, {}, 1, SIM_Hunt, 0, 255, 1},
        {"above every percent", 31, 41, {}, 0, SIM_Hunt, 0, 255, 0},
    };
    // Each rule gets another action, so that one cooldown blocks one rule. With HP 25 and MP 30
    // both percents are undercut: a cooldown on action 0 passes low HP over and low MP answers
    // with action 1.
    C().bExitLowHP = 1;
    C().ExitLowHPPercent = 30;
    C().Exits[Rule::EXIT_LowHP] = SimExitChoice{0, 0};
    C().bExitLowMP = 1;
    C().ExitLowMPPercent = 40;
    C().Exits[Rule::EXIT_LowMP] = SimExitChoice{0, 1};
    C().bExitBesieged = 1;
    C().ExitBesiegedCount = 2;
    C().Exits[Rule::EXIT_Besieged] = SimExitChoice{0, 2};
    FZkNpc* Npcs[3] = {AddNpc(301, FVector(100, 0, 0)), AddNpc(302, FVector(200, 0, 0)),
                       AddNpc(303, FVector(300, 0, 0))};
    for (const auto& Case : Cases)
    {
        SwitchOn();
        // The watch looks once per second; without the reset the look wanted here could still be
        // waiting.
        Sim->HandleCountdown = 0.f;
        SetHP(Case.HP, 100);
        SetMP(static_cast<WORD>(Case.MP), 100);
        for (INT i = 0; i < 4; ++i)
            Sim->ActionCooldown[i] = Case.CooldownOf[i];
        // The entries are handed over to the list, and the test does not delete them.
        for (INT i = 0; i < Case.Attackers; ++i)
            Sim->AttackerList.AddItem(new SimAttacker{Npcs[i], 5.f});
        Sim->CheckHandle(0.1f);
        EXPECT_EQ(Sim->State, Case.State) << Case.Name;
        EXPECT_EQ(Sim->ExitAction, Case.Action) << Case.Name;
        // When no rule fires, the reason has no meaning and is not compared.
        if (Case.State == SIM_HandleExit)
        {
            EXPECT_EQ(Sim->ExitReason, Case.Reason) << Case.Name;
        }
        // A rule that fires also empties the attacker list, as in the third case with its two
        // attackers; a watch that ends without an action keeps it.
        EXPECT_EQ(Sim->AttackerList.Num(), Case.AttackersLeft) << Case.Name;
        // The case with three attackers leaves them listed. They must be gone before the next one
        // counts its single attacker against the limit of 2.
        Sim->SetOn(false);
    }
}

TEST_F(SimulatorTest, TheDangerWatchLooksOncePerSecond)
{
    C().bExitLowHP = 1;
    C().ExitLowHPPercent = 30;
    SwitchOn();
    // This first look finds nothing and starts the second of waiting, so the HP loss below falls
    // in between two looks.
    Sim->CheckHandle(0.1f);
    SetHP(10, 100);
    Sim->CheckHandle(0.5f);
    EXPECT_EQ(Sim->State, SIM_Hunt) << "half a second after the last look";
    // The two halves add up to exactly one second, which is enough for the next look.
    Sim->CheckHandle(0.5f);
    EXPECT_EQ(Sim->State, SIM_HandleExit);
}

// Handles the exit action from step 0 with the rally point unset.
class SimulatorExitTest : public SimulatorTest
{
protected:
    // Sets the state that the danger watch would leave behind, without needing a rule that fires.
    // Nothing is carried out until the caller runs CheckHandle.
    void Handle(BYTE Action, BYTE bRallyFirst = 0)
    {
        SwitchOn();
        Sim->State = SIM_HandleExit;
        Sim->ExitAction = Action;
        Sim->GoRallyFirst = bRallyFirst;
        Sim->HandleStep = 0;
        Sim->HandleStepTimer = 0.f;
    }
};

TEST_F(SimulatorExitTest, AnActionThatCannotBeDoneCoolsDownAndHuntingGoesOn)
{
    const struct
    {
        const char* Name;
        BYTE Action;
        BYTE bSceneRefusesItems;
        // The place in ActionCooldown, not the action number: action 3 uses place 2 and action 2
        // uses place 3.
        INT CooldownPlace;
        FLOAT Cooldown;
    } Cases[] = {
        {"art 9 not learned", 3, 0, 2, 30.f},           {"no bag item of effect 3", 0, 0, 0, 300.f},
        {"no bag item of effect 4", 1, 0, 1, 300.f},    {"no return scroll", 2, 0, 3, 30.f},
        {"the scene refuses kind 204", 0, 1, 0, 300.f},
    };
    for (const auto& Case : Cases)
    {
        // Writing 0 in the other cases takes the refused kind out again, since the scene record is
        // shared by all of them.
        Scene.NoItemKinds[2] = Case.bSceneRefusesItems ? 204 : 0;
        Handle(Case.Action);
        // It takes two ticks: the first finds that the action cannot be done and goes to step 3,
        // the second starts the cooldown and returns to the hunt.
        Sim->CheckHandle(0.1f);
        EXPECT_EQ(Sim->HandleStep, 3) << Case.Name;
        Sim->CheckHandle(0.1f);
        EXPECT_EQ(Sim->State, SIM_Hunt) << Case.Name;
        // The value is still the full 30 or 300 s, so the tick that starts a cooldown does not
        // already count it down.
        EXPECT_FLOAT_EQ(Sim->ActionCooldown[Case.CooldownPlace], Case.Cooldown) << Case.Name;
        Sim->SetOn(false);
    }
}

TEST_F(SimulatorExitTest, TheRallyPointOfTheCurrentSceneIsWalkedToFirst)
{
    const struct
    {
        const char* Name;
        WORD Scene;
        FLOAT X, Y;
        bool bTravels;
    } Cases[] = {
        {"far in this scene", 5, 500.f, 500.f, true},
        {"another scene", 6, 500.f, 500.f, false},
        {"no rally scene", 0, 500.f, 500.f, false},
        {"within 40 units", 5, 20.f, 20.f, false},
    };
    for (const auto& Case : Cases)
    {
        C().RallyScene = Case.Scene;
        C().RallyX = Case.X;
        C().RallyY = Case.Y;
        // Action 5 leaves directly and needs no item or art, so reaching SIM_Exit in the same tick
        // shows that no walk was put in front of it.
        Handle(5, 1);
        // A value other than 0 lets the check below see that the start of the walk resets the
        // idling time.
        Sim->IdleTime = 3.f;
        Sim->CheckHandle(0.1f);
        if (!Case.bTravels)
        {
            EXPECT_EQ(Sim->State, SIM_Exit) << Case.Name << ": the action goes on";
            continue;
        }
        EXPECT_EQ(Sim->State, SIM_Travel) << Case.Name;
        // The walk returns to the exit handling, so the chosen action is still carried out after
        // the arrival.
        EXPECT_EQ(Sim->StateAfterTravel, SIM_HandleExit) << Case.Name;
        // The route is kept as a pointer, so it has to point at a member that lasts for the whole
        // walk.
        EXPECT_EQ(Sim->TravelPoints, &Sim->RallyTravel) << Case.Name;
        EXPECT_EQ(Sim->TravelCount, 1) << Case.Name;
        EXPECT_EQ(Sim->RallyTravel.Scene, 5) << Case.Name;
        EXPECT_EQ(Sim->RallyTravel.X, 500) << Case.Name;
        EXPECT_EQ(Sim->RallyTravel.Y, 500) << Case.Name;
        EXPECT_EQ(Sim->IdleTime, 0.f) << Case.Name;
    }
}

TEST_F(SimulatorExitTest, TheSkillNineAnswerEndsTheWait)
{
    const struct
    {
        const char* Name;
        bool bSucceeded;
        BYTE RestRule;
        EZkSimState After;
    } Cases[] = {
        {"done, resting rule on", true, 1, SIM_Rest},
        {"done, no resting rule", true, 0, SIM_ZenSit},
        {"failed", false, 0, SIM_Hunt},
    };
    for (const auto& Case : Cases)
    {
        // After a successful escape the resting rule decides between drugs and meditation. The
        // failed case has the same setting as the second one, so the different state comes from
        // the answer alone.
        C().RestHP.bOn = Case.RestRule;
        Handle(3);
        Sim->HandleStep = 1; // skill 9 was started
        // The answer only notes the result; the state changes with the next CheckHandle.
        Sim->CheckMeCastInnerKungfu(Case.bSucceeded);
        Sim->CheckHandle(0.1f);
        EXPECT_EQ(Sim->State, Case.After) << Case.Name;
        Sim->SetOn(false);
    }
    Handle(3);
    Sim->HandleStep = 1;
    // 2.9 s stay below the limit of 3, and the further 0.2 s make 3.1. A missing answer then leads
    // to step 3, the same step as an action that cannot be done.
    Sim->CheckHandle(2.9f);
    EXPECT_EQ(Sim->HandleStep, 1) << "before 3 s";
    Sim->CheckHandle(0.2f);
    EXPECT_EQ(Sim->HandleStep, 3) << "no answer within 3 s";
}

TEST_F(SimulatorTest, LeavingTellsWhyAndKeepsAutomaticPlayOnForTheRelogin)
{
    C().ExitLowHPPercent = 30;
    C().ExitLowMPPercent = 20;
    C().MeetStrongRank = 1;
    C().AttackedByStrongRank = 3;
    C().ExitBesiegedCount = 4;
    C().FewHPDrugAmount = 300;
    C().FewHPDrugCount = 5;
    C().FewMPDrugAmount = 200;
    C().FewMPDrugCount = 3;
    const struct
    {
        // Action 4 leaves and asks for the relogin, action 5 just leaves. The relogin setting
        // gives the delay: 0 stands for 5 and 2 for 2. A rank override of 0 keeps rank 1.
        BYTE Reason, Action, Setting, RankOverride;
        // The numbers come from the settings above, and the rank is put in by its name. Rank
        // setting 4 has no name to show, and the box then opens with an empty text.
        const char* Message;
        BYTE Pending, Delay;
    } Cases[] = {
        {0, 4, 0, 0, "氣血量低於30%自動離線重登", 1, 5},
        {0, 4, 2, 0, "氣血量低於30%自動離線重登", 1, 2},
        {1, 5, 2, 0, "內力量低於20%自動直接離線", 0, 0},
        {2, 4, 0, 0, "遇見菁英級敵人自動離線重登", 1, 5},
        {2, 5, 0, 4, "", 0, 0},
        {3, 5, 0, 0, "遭受神魔級敵人攻擊自動直接離線", 0, 0},
        {4, 5, 0, 0, "遭受4人圍攻自動直接離線", 0, 0},
        {5, 5, 0, 0, "高於300氣血藥品不足5個自動離線", 0, 0},
        {6, 5, 0, 0, "高於200內力藥品不足3個自動離線", 0, 0},
    };
    for (const auto& Case : Cases)
    {
        C().ReloginSetting = Case.Setting;
        C().MeetStrongRank = Case.RankOverride ? Case.RankOverride : 1;
        SwitchOn();
        // Starts at the last stage with the reason and action given, so that each message can be
        // checked without bringing about its danger.
        Sim->State = SIM_Exit;
        Sim->ExitReason = Case.Reason;
        Sim->ExitAction = Case.Action;
        Tick(0.1f);
        const std::string Why = std::string("reason ") + std::to_string(Case.Reason);
        EXPECT_EQ(Logged("open "),
                  std::vector<std::string>{std::string("open ZKGUI.ZK_MessageBox ") + Case.Message + " "})
            << Why;
        EXPECT_EQ(Sent("SimulatorOffline").size(), 1u) << Why;
        EXPECT_EQ(Sim->State, SIM_Off) << Why;
        // The state is off but the switch stays on.
        EXPECT_TRUE(Sim->IsOn()) << Why;
        EXPECT_EQ(Sim->ReloginPending, Case.Pending) << Why;
        // Without a pending relogin the delay has no meaning and may still hold the value of an
        // earlier case.
        if (Case.Pending)
        {
            EXPECT_EQ(Sim->ReloginDelay, Case.Delay) << Why;
        }
    }
}

TEST_F(SimulatorTest, ALowHPExitWithActionFourLeavesAndAsksForTheRelogin)
{
    C().bExitLowHP = 1;
    C().ExitLowHPPercent = 30;
    C().Exits[Rule::EXIT_LowHP] = SimExitChoice{0, 4};
    SwitchOn();
    SetHP(20, 100);
    // The exit takes one stage per call: the watch chooses it, the first tick turns action 4 into
    // SIM_Exit, and the second one shows the message and leaves.
    Sim->CheckHandle(0.1f);
    ASSERT_EQ(Sim->State, SIM_HandleExit);
    Tick(0.1f);
    EXPECT_EQ(Sim->State, SIM_Exit);
    Tick(0.1f);
    EXPECT_EQ(Logged("open "),
              std::vector<std::string>{"open ZKGUI.ZK_MessageBox 氣血量低於30%自動離線重登 "});
    EXPECT_EQ(Sim->State, SIM_Off);
    EXPECT_EQ(Sim->bIsOn, 1);
    EXPECT_EQ(Sim->ReloginPending, 1);
}

TEST_F(SimulatorTest, TooFewDrugsLeaveTheGameHPBeforeMP)
{
    const struct
    {
        const char* Name;
        // The bag holds no drugs, so 0 is less than the wanted 5 or 3. With a wanted count of 0
        // the comparison 0 < 0 fails and the player stays.
        BYTE bHP, bMP, HPCount;
        EZkSimState State;
        BYTE Reason;
    } Cases[] = {
        {"both short", 1, 1, 5, SIM_Off, 5},
        {"MP only", 0, 1, 5, SIM_Off, 6},
        {"a count of 0 is never short", 1, 0, 0, SIM_Rest, 0},
    };
    for (const auto& Case : Cases)
    {
        C().bExitFewHPDrugs = Case.bHP;
        C().FewHPDrugCount = Case.HPCount;
        C().bExitFewMPDrugs = Case.bMP;
        C().FewMPDrugCount = 3;
        SwitchOn();
        Sim->State = SIM_Rest;
        // This check chooses and leaves in one call; it does not pass through SIM_HandleExit and
        // its steps.
        Sim->CheckExit(0.1f);
        EXPECT_EQ(Sim->State, Case.State) << Case.Name;
        if (Case.State != SIM_Off)
            continue;
        EXPECT_EQ(Sim->ExitReason, Case.Reason) << Case.Name;
        // The action is fixed at 5, leaving without a relogin, and does not come from the exit
        // choices.
        EXPECT_EQ(Sim->ExitAction, 5) << Case.Name;
        EXPECT_EQ(Sent("SimulatorOffline").size(), 1u) << Case.Name;
    }
}

// Hunting with an engaged monster, so that the hunt does not turn to Rest.
class SimulatorHuntTest : public SimulatorTest
{
protected:
    void SetUp() override
    {
        SimulatorTest::SetUp();
        SwitchOn();
        // The removal test takes this monster away by its ID 400, after which the pointer must not
        // be followed.
        Dummy = AddNpc(400, FVector(100, 0, 0));
        Sim->EngagedNpc = Dummy;
    }
    FZkNpc* Dummy = nullptr;
};

TEST_F(SimulatorHuntTest, LongCastsAreEndedButInnerArtNineteen)
{
    const struct
    {
        const char* Name;
        WORD InnerArt, Channel;
        INT Seconds;
        std::vector<FNetCall> Sent;
    } Cases[] = {
        {"inner art 20 for 10 s", 20, 0, 10, {{"Send_KungfuAttack", {8, 0, 0, 0, 0}}}},
        {"inner art 20 for 9 s", 20, 0, 9, {}},
        {"inner art 19 for 10 s", 19, 0, 10, {}},
        {"a channel for 65 s", 0, 33, 65, {{"Send_KungfuAttack", {13, 33, 0, 0, 0}}}},
        {"a channel for 64 s", 0, 33, 64, {}},
    };
    for (const auto& Case : Cases)
    {
        // Both clocks are set back because the cases run on the same object, and the seconds of
        // one would count for the next.
        Sim->InnerKungfuTime = Sim->ChannelTime = 0.f;
        Own->bActivatingInnerKungfu = Case.InnerArt ? 1 : 0;
        Own->ActivatingInnerKungfuID = Case.InnerArt;
        Own->ChannelKungfuID = Case.Channel;
        Clear();
        // Ticks of one second make the count exact: the tenth reaches the inner art's limit and
        // the ninth does not; for a channel it is the 65th against the 64th.
        Tick(1.0f, Case.Seconds);
        // An inner art is ended by request 8 without an ID, a channel by request 13 with the art's
        // ID. The limit brings one request, not one per tick.
        EXPECT_EQ(Sent("KungfuAttack"), Case.Sent) << Case.Name;
        EXPECT_EQ(Sim->State, SIM_Hunt) << Case.Name;
    }
}

TEST_F(SimulatorHuntTest, AnAttackAfterMoreThanSevenSecondsOfIdlingWalksBackToTheCentre)
{
    const struct
    {
        const char* Name;
        INT Seconds;
        bool bMoving;
        EZkSimState After;
    } Cases[] = {
        {"idle 6 s", 6, false, SIM_Hunt},
        {"idle 8 s", 8, false, SIM_Travel},
        {"walking 8 s", 8, true, SIM_Hunt},
    };
    FZkNpc* Attacker = AddNpc(401, FVector(150, 0, 0));
    for (const auto& Case : Cases)
    {
        Sim->State = SIM_Hunt;
        // The walk of an earlier case may have dropped the engaged monster, and without one the
        // hunt would turn to Rest during the ticks.
        Sim->EngagedNpc = Dummy;
        Sim->IdleTime = 0.f;
        // A moving pawn does not count as idle, so eight seconds of walking leave the hunt as it
        // is.
        Own->Pawn->Velocity = Case.bMoving ? FVector(100, 0, 0) : FVector(0, 0, 0);
        Tick(1.0f, Case.Seconds);
        // The attack is what triggers the walk; it looks at the idling time gathered by the ticks
        // before.
        Sim->CheckNpcAttackMe(Attacker->RoleID);
        EXPECT_EQ(Sim->State, Case.After) << Case.Name;
        if (Case.After == SIM_Travel)
        {
            EXPECT_EQ(Sim->StateAfterTravel, SIM_Hunt) << Case.Name;
            // The time starts again from 0, so the next attack does not order another walk at
            // once.
            EXPECT_EQ(Sim->IdleTime, 0.f) << Case.Name;
        }
    }
}

TEST_F(SimulatorHuntTest, AnOpenQuestTalkIsAnsweredOrDroppedThenClosed)
{
    FZkGUIDataMgr* Model = Mgr->m_FZkGUIDataMgr;
    FZkEventMgr* Events = Mgr->m_FZkEventMgr;
    // A talk held by the server is answered with EventClose and the running flag is left alone. A
    // local one sends nothing and clears the flag itself. The page closes in both cases.
    for (const BYTE bServerTalk : {1, 0})
    {
        GUI->OpenPages = {"ZKGUI.XQ_QuestTalk"};
        Model->bServerEventTalk = bServerTalk;
        Events->bEventRunning = 1;
        Clear();
        Tick(0.1f);
        EXPECT_TRUE(GUI->OpenPages.empty()) << int(bServerTalk);
        EXPECT_EQ(Sent("EventClose").size(), bServerTalk ? 1u : 0u);
        EXPECT_EQ(Events->bEventRunning, bServerTalk ? 1 : 0) << "the event manager's talk flag";
    }
}

TEST_F(SimulatorHuntTest, TheAssistedTeammateIsLookedForByNameWithAMessageAtMostEveryTwoSeconds)
{
    // The one teammate with a pawn in view has ID 20. In the "out of view" case the name belongs
    // to member 22, for whom there is no player.
    FZkPlayer* Mate = new FZkPlayer();
    Mate->RoleID = 20;
    Mate->Pawn = Spawn<AZkBasePawn>(FVector(50, 0, 0));
    Mgr->m_FZkRoleMgr->AddPlayer(Mate);
    const struct
    {
        const char* Name;
        const char* Configured;
        std::vector<std::pair<DWORD, const char*>> Team;
        const char* Message; // "": none
        // The place in the team list counted from 0. It is kept when the member is found but not
        // in view, so 1 can go together with a message.
        INT Index;
    } Cases[] = {
        {"no team", "阿明", {}, "目前尚未組隊，無法使用輔助隊友功能", -1},
        {"no such member", "阿明", {{21, "小華"}}, "隊員中找不到目標隊友，無法使用輔助隊友功能", -1},
        {"an empty name", "", {{21, "小華"}}, "隊員中找不到目標隊友，無法使用輔助隊友功能", -1},
        {"out of view", "阿明", {{21, "小華"}, {22, "阿明"}}, "目標隊友不在視野內，無法使用輔助隊友功能", 1},
        {"in view", "阿明", {{21, "小華"}, {20, "阿明"}}, "", 1},
    };
    C().bAssist = 1;
    for (const auto& Case : Cases)
    {
        // The members of the case before would otherwise still be found by name.
        Mgr->m_FZkFightMgr->ClearTeamMember(1);
        for (const auto& [ID, Name] : Case.Team)
        {
            char Copy[16] = {};
            std::strncpy(Copy, Name, sizeof(Copy) - 1);
            Mgr->m_FZkFightMgr->AddTeamMember(ID, 0, Copy, true, 100, 200, 10, 3, 40, 50,
                                              _ZK_TeamMemberLook{});
        }
        // strncpy below is given one byte less than the field, so the last byte has to be zeroed
        // here to end the name.
        std::memset(C().AssistName, 0, sizeof(C().AssistName));
        std::strncpy(C().AssistName, Case.Configured, sizeof(C().AssistName) - 1);
        Sim->AssistIndex = -1;
        Sim->AssistPlayer = nullptr;
        // With no countdown left the message may come on the first tick.
        Sim->AssistMessageCountdown = 0.f;
        Clear();
        // Four ticks of 0.5 s: the first one brings the message, and the last one is just 1.5 s
        // later, so a second message would break the two-second limit.
        Tick(0.5f, 4);
        const std::vector<std::string> Expected =
            *Case.Message ? std::vector<std::string>{std::string("latest ") + Case.Message + " 5"}
                          : std::vector<std::string>{};
        EXPECT_EQ(Logged("latest "), Expected) << Case.Name;
        EXPECT_EQ(Sim->AssistIndex, Case.Index) << Case.Name;
        // The player is set only in the case without a message, the one where both the name and
        // the pawn are found.
        EXPECT_EQ(Sim->AssistPlayer, *Case.Message ? nullptr : Mate) << Case.Name;
    }
}

TEST_F(SimulatorHuntTest, AMonsterRemovedWhileTargetedAndListedLeavesNothingBehind)
{
    FZkNpc* Other = AddNpc(402, FVector(300, 0, 0));
    // The removed monster is put into both lists and all four pointers, so that each place has to
    // be cleared. The other monster shows that an unrelated entry survives.
    Sim->AttackerList.AddItem(new SimAttacker{Dummy, 5.f});
    Sim->AttackerList.AddItem(new SimAttacker{Other, 5.f});
    Sim->UnreachableList.AddItem(new SimUnreachableNpc{Dummy, 10.f});
    Sim->CurrentTarget = Dummy;
    Sim->EngagedNpc = Dummy;
    Sim->TotemTarget = Dummy;
    Sim->NearestAggressor = Dummy;
    // Automatic play holds plain pointers, so they have to be dropped as part of the removal and
    // not on a later tick.
    ASSERT_TRUE(Mgr->m_FZkNpcMgr->RemoveNpc(400));
    EXPECT_EQ(Sim->AttackerList.Num(), 1);
    EXPECT_EQ(Sim->AttackerList(0)->Npc, Other);
    EXPECT_EQ(Sim->UnreachableList.Num(), 0);
    EXPECT_EQ(Sim->CurrentTarget, nullptr);
    EXPECT_EQ(Sim->EngagedNpc, nullptr);
    EXPECT_EQ(Sim->TotemTarget, nullptr);
    EXPECT_EQ(Sim->NearestAggressor, Other) << "the nearest remaining attacker";
    // The next frames run on what is left (the sanitizer build checks the reads).
    Tick(0.5f, 4);
    EXPECT_TRUE(Sim->IsOn());
}
} // namespace
