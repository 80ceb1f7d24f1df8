// The trigger pipeline: which touch starts an event, what the client judges
// itself and what it hands to the server (slot 149 from an NPC, 153 from a
// block), the stop before a block event, and the triggers it refuses.
#include "../GameRig.h"
#include "EventScriptFixture.h"

#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "RecordingGUI.h"
#include "TestEnv.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventMgr.h"
#include "game/clicks/EventBlocks.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using namespace ZkEventFiles;

// Rows: 1 a condition the server judges, 2 always true, 3 the end, 4 a
// result the server runs.
enum : std::int32_t
{
    // The values are row numbers, counted from 1, and must match the order in which Scripts()
    // fills S.Rows. No row has number 0, which leaves 0 free to mean "no condition" in Touch().
    ServerCond = 1,
    TrueCond = 2,
    EndResult = 3,
    ServerResult = 4,
    GotoFirst = 5,
};

FTouch Touch(std::int8_t Flag, std::uint8_t Type, std::int32_t Cond, std::int32_t Pass)
{
    FTouch T;
    T.Flag = Flag;
    T.TriggerType = Type;
    T.FirstCond = Cond;
    // With Cond 0 the count has to be 0 as well; this is how events 3 and 5 come to have no
    // condition rows.
    T.CondCount = Cond ? 1 : 0;
    T.FirstPass = Pass;
    T.PassCount = 1;
    return T;
}

// Events 0 to 4, each at the layout of its number + 1 (event ID 1001 on):
// 0 asks the server, 1 starts only as a chain target, 2 has a click touch
// then a touch touch that ends on the client, 3 has no condition rows, 4
// runs a result of the server's; 5 (no layout) goes to its own first touch.
FEventScripts Scripts()
{
    FEventScripts S;
    // The third number is the event's first touch, the fourth how many it has: {13, 0, 3, 2} owns
    // touches 3 and 4. A touch put into the middle of S.Touches shifts the events behind it.
    S.Events = {FEvent{11, 0, 1, 1}, FEvent{12, 0, 2, 1}, FEvent{13, 0, 3, 2},
                FEvent{14, 0, 5, 1}, FEvent{15, 0, 6, 1}, FEvent{16, 0, 7, 1}};
    // Touches count from 1 through the whole table, not per event. Type 1 is a click and 2 a
    // touch; flag -34 marks a chain target.
    S.Touches = {Touch(0, 2, ServerCond, EndResult),
                 Touch(-34, 2, TrueCond, EndResult),
                 Touch(0, 1, TrueCond, ServerResult),
                 Touch(0, 2, TrueCond, EndResult),
                 Touch(0, 2, 0, EndResult),
                 Touch(0, 2, TrueCond, ServerResult),
                 Touch(0, 2, 0, GotoFirst)};
    // The goto's {1, 1} counts within the event, so for event 5 it means touch 7 of the table, the
    // very touch that holds the row.
    S.Rows = {FRow{ServerCond, 106}, FRow{TrueCond, 999}, FRow{EndResult, 1}, FRow{ServerResult, 50},
              FRow{GotoFirst, 3, {{1, 1}}}};
    return S;
}

const WORD BlockMap = 1201;
const DWORD NpcID = 4242;

// A rig whose event manager has its scripts and blocks read from files and its layouts planted in
// memory. The helpers read the outcome back from the recorded net calls and the trace.
class EventTrigger : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        AddMgr();
        Events = Mgr->m_FZkEventMgr;
        const std::string Folder = ZkTest::InstallRoot() + "/Data/EventData/";
        WriteEventFiles(Folder, Scripts());
        ASSERT_TRUE(Events->ReadEventData(FString(appFromUtf8(Folder.c_str()).c_str())));
        AddLayouts();
        AddBlocks(Folder);
        AddOwnPlayer();
        Net->Calls.clear();
    }
    void TearDown() override
    {
        std::filesystem::remove(ZkTest::InstallRoot() + "/Data/EventData/Block_Client.dat");
        GameRig::TearDown();
    }
    // Layouts 1 to 5 at events 0 to 4, layout 6 without an event.
    void AddLayouts()
    {
        FZkEventNPC& Npc = *Events->EventNPC;
        Npc.Layouts.Empty();
        // A zeroed entry 0 makes the array index equal the layout number. Its EventIndex is 0, a
        // real event, so a refusal of layout 0 has to come from the number and not from the entry.
        Npc.Layouts.AddZeroed(1);
        for (INT k = 1; k <= 6; k++)
        {
            R_NPCLayoutClient L{};
            L.EventIndex = k <= 5 ? k - 1 : -1;
            L.EventID = 1000 + k;
            L.Kind = 1;
            Npc.Layouts.AddItem(L);
        }
        // Entry 0 is left out of the count: the array holds seven entries, layout 6 is the last
        // valid one and 7 is past the end.
        Npc.LayoutCount = 6;
    }
    // Map 1201 (the current one): block 1 runs event 0, block 2 event 4
    // and answers condition 1 with value 7.
    void AddBlocks(const std::string& Folder)
    {
        FBlock Server;
        Server.ID = 501;
        Server.EventIndex = 0;
        Server.EffectScale = 100;
        FBlock ByCondition = Server;
        ByCondition.ID = 502;
        ByCondition.EventIndex = 4;
        ByCondition.ConditionCode = 1;
        ByCondition.ConditionValue = 7;
        // Blocks are numbered from 1 by their place in this list, so TriggerB(2, ...) means ID
        // 502.
        WriteEventFile(Folder, "Block_Client.dat", BlocksFile({FBlockMap{BlockMap, {Server, ByCondition}}}));
        ASSERT_TRUE(Events->EventBlock->Read_Blk_File());
        Mgr->m_EvtBlockNo = BlockMap;
    }
    // The own player with a pawn, so that a stop can be reported.
    void AddOwnPlayer()
    {
        auto* Own = new FZkPlayer();
        Own->RoleID = 1;
        Own->Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 0));
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
    }
    // Inside the fixture this name hides the free Touch() that builds records; Scripts() stands
    // outside the class and still gets the free one.
    INT Touch(INT Layout) { return Events->Trigger(ETT_Touch, static_cast<INT>(NpcID), Layout, 0); }
    std::vector<std::string> Trace() const { return EventTraceLines(*Events); }
    bool Traced(const std::string& Sentence) const
    {
        // Trace() returns a new vector on each call, so begin and end must come from one kept
        // copy.
        const auto Lines = Trace();
        return std::find(Lines.begin(), Lines.end(), Sentence) != Lines.end();
    }
    std::vector<std::string> Sends() const
    {
        std::vector<std::string> Names;
        for (const FNetCall& Call : Net->Calls)
            if (Call.Name.rfind("Send_", 0) == 0)
                Names.push_back(Call.Name);
        return Names;
    }

    URecordingGUI* GUI = nullptr;
    FZkEventMgr* Events = nullptr;
};

// Expected when an NPC's touch passes on the client but its result row is the server's (layout 5),
// not when the condition itself is the server's (layout 1). The case names call it sentence 2.
const char SentNpc[] = "**結束事件,觸發npc,client無法判斷,直接送server判斷**";
const char SentBlock[] = "**結束事件,觸發地板,直接送server觸發**";

TEST_F(EventTrigger, AClickIsTakenButNeitherJudgedNorSent)
{
    EXPECT_EQ(Events->Trigger(ETT_Click, static_cast<INT>(NpcID), 1, 0), 1);
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(Events->CurTouch, 0);
    EXPECT_EQ(Events->NpcID, NpcID) << "the NPC is kept before the type is looked at";
}

TEST_F(EventTrigger, TouchesRunTheFirstInitialTouchOfTheirType)
{
    const struct
    {
        const char* What;
        INT Layout;
        size_t Sent;
        // A number in the whole touch table, 0 for none. Event 2 begins at touch 3, which is a
        // click, so a touch on layout 3 runs number 4.
        INT CurTouch;
        bool bSentSentence, bEnded;
    } Cases[] = {
        {"the server judges: sent once, no sentence 2", 1, 1, 1, false, false},
        {"a chain target cannot start", 2, 0, 0, false, false},
        {"the touch touch after the click touch ends here", 3, 0, 4, false, true},
        {"no condition rows: idle, nothing sent", 4, 0, 0, false, false},
        {"a result of the server's: sent, sentence 2", 5, 1, 6, true, false},
    };
    for (const auto& C : Cases)
    {
        // The cases share one manager, so the sends and trace of the one before are wiped, or the
        // send of layout 1 would be counted again for layout 2. bClientRunning is not reset: a
        // case that left it set would make the next Touch() return 0.
        Net->Calls.clear();
        Events->TraceText = FString();
        Events->TraceLines = 0;
        Events->CurTouch = 0;
        Events->ResultOutcome = 1; // only a pass that ends here makes it 0
        EXPECT_EQ(Touch(C.Layout), 1) << C.What;
        const auto Sent = Net->CallsTo("Send_EventTrigger");
        ASSERT_EQ(Sent.size(), C.Sent) << C.What;
        if (C.Sent)
        {
            EXPECT_EQ(Sent[0], (FNetCall{"Send_EventTrigger", {NpcID, 2}})) << C.What;
        }
        EXPECT_EQ(Events->CurTouch, C.CurTouch) << C.What;
        EXPECT_EQ(Traced(SentNpc), C.bSentSentence) << C.What;
        EXPECT_EQ(Traced("-----結束事件ID = " + std::to_string(1000 + C.Layout) + "-----"), C.bEnded)
            << C.What;
        EXPECT_TRUE(Net->CallsTo("Send_EventTriggerB").empty()) << C.What;
    }
}

TEST_F(EventTrigger, AnEventWithoutConditionRowsReturnsToIdle)
{
    Events->bClientRunning = 0;
    Touch(4);
    EXPECT_EQ(Events->CondState, 2u);
    EXPECT_EQ(Events->EventNumber, 0u);
    // Layout 4 stands for event 3, so the 0 shows that the index was put back and did not keep the
    // event's own value.
    EXPECT_EQ(Events->CurEventIndex, 0);
    EXPECT_TRUE(Sends().empty());
}

TEST_F(EventTrigger, GetInitTouchTakesOnlyTheLeadingInitialTouches)
{
    EXPECT_EQ(Events->GetInitTouch(2, ETT_Click), 3);
    EXPECT_EQ(Events->GetInitTouch(2, ETT_Touch), 4);
    EXPECT_EQ(Events->GetInitTouch(1, ETT_Touch), 0) << "flag -34";
    EXPECT_EQ(Events->GetInitTouch(0, ETT_Click), 0) << "no touch of that type";
    EXPECT_EQ(Events->GetInitTouch(2, ETT_TouchNo), 0);
    EXPECT_EQ(Events->GetInitTouch(-1, ETT_Touch), 0);
    EXPECT_EQ(Events->GetInitTouch(6, ETT_Touch), 0);
}

TEST_F(EventTrigger, RefusedTriggersLeaveEverythingAsItWas)
{
    const struct
    {
        const char* What;
        INT Layout;
        BYTE Running;
    } Cases[] = {
        {"layout 0 is never filled", 0, 0},  {"past the layouts", 7, 0}, {"below the layouts", -1, 0},
        {"a layout without an event", 6, 0}, {"an event runs", 1, 1},
    };
    for (const auto& C : Cases)
    {
        Events->bClientRunning = C.Running;
        Events->CurEventIndex = 3;
        EXPECT_EQ(Touch(C.Layout), 0) << C.What;
        EXPECT_EQ(Events->CurEventIndex, 3) << C.What;
        EXPECT_TRUE(Sends().empty()) << C.What;
        // The block shows that a bad layout does not lock the manager; only a running event
        // refuses it. This must follow the check for no sends, since an accepted block sends.
        EXPECT_EQ(Events->TriggerB(1, ETT_Touch, false), C.Running ? 0 : 1) << C.What;
        Net->Calls.clear();
    }
}

TEST_F(EventTrigger, ABlockStopsThePlayerWithoutAHintCheckAndAsksTheServer)
{
    EXPECT_EQ(Events->TriggerB(1, ETT_Touch, true), 1);
    EXPECT_EQ(Sends(), std::vector<std::string>{"Send_EventTriggerB"}) << "hint 0: no stop";
    EXPECT_EQ(Net->CallsTo("Send_EventTriggerB")[0], (FNetCall{"Send_EventTriggerB", {1, 2}}));
    EXPECT_FALSE(Traced(SentBlock)) << "the server judged: no sentence 3";

    Net->Calls.clear();
    EXPECT_EQ(Events->TriggerB(1, ETT_Touch, false), 1);
    EXPECT_EQ(Sends(), (std::vector<std::string>{"Send_Move", "Send_EventTriggerB"}));
    EXPECT_EQ(Net->CallsTo("Send_Move")[0].Args[0].Value, 4);
    // The event number is the block's own ID, not the event's index.
    EXPECT_EQ(Events->EventNumber, 501u);
    EXPECT_EQ(Events->bFromNpc, 0);

    Net->Calls.clear();
    EXPECT_EQ(Events->TriggerB(2, ETT_Touch, true), 1);
    EXPECT_TRUE(Traced(SentBlock)) << "a result of the server's from a block";
}

TEST_F(EventTrigger, BlockTriggersItRefuses)
{
    EXPECT_EQ(Events->TriggerB(0, ETT_Touch, false), 0);
    EXPECT_EQ(Events->TriggerB(3, ETT_Touch, false), 0) << "past the map's blocks";
    EXPECT_EQ(Events->TriggerB(1, ETT_Click, false), 1) << "another type is taken and nothing runs";
    // Changed last, as the calls above need map 1201. Block 1 was accepted there, so this refusal
    // comes from the map alone.
    Mgr->m_EvtBlockNo = 1300;
    EXPECT_EQ(Events->TriggerB(1, ETT_Touch, false), 0) << "the current map has no blocks";
    EXPECT_TRUE(Sends().empty());
}

TEST_F(EventTrigger, AnAnimationRunsTheBlockItsConditionNames)
{
    Mgr->CurEvtBlock = Events->EventBlock->GetMapBlock(BlockMap);
    Mgr->EvtBlockAreas.AddItem(new BlockRect{{}, 0, 0, 1});
    const struct
    {
        INT StandIn;
        BYTE Kind;
        WORD Value;
        INT Result;
    } Cases[] = {{-1, 1, 7, 0}, {1, 1, 7, 0}, {0, 2, 7, 0}, {0, 1, 8, 0}, {0, 1, 7, 1}};
    // With one area planted, -1 and 1 lie outside and 0 is valid; after that both the code 1 and
    // the value 7 must match block 2. {0, 2, 7} fails on the code, {0, 1, 8} on the value.
    for (const auto& C : Cases)
    {
        Net->Calls.clear();
        Mgr->CurEvtBlockIndex = C.StandIn;
        EXPECT_EQ(Events->TriggerB_CallbyCondition(C.Kind, C.Value), C.Result) << C.StandIn << " " << +C.Kind;
        EXPECT_EQ(Net->CallsTo("Send_EventTriggerB").size(), size_t(C.Result));
    }
    // This reads the calls of the last case, so the one that succeeds must stay last: after a
    // refused case there would be no call to read.
    EXPECT_EQ(Net->CallsTo("Send_EventTriggerB")[0], (FNetCall{"Send_EventTriggerB", {2, 2}}));
    EXPECT_TRUE(Net->CallsTo("Send_Move").size() == 1) << "without the hint check the stop is sent";
}

TEST_F(EventTrigger, TheDirectRunnerSendsATouchWithConditions)
{
    Events->CurEventIndex = 0;
    Events->NpcID = NpcID;
    Events->Check_EventID(ETT_Touch, 0);
    EXPECT_EQ(Events->bClientRunning, 1);
    EXPECT_EQ(Net->CallsTo("Send_EventTrigger"), (std::vector<FNetCall>{{"Send_EventTrigger", {NpcID, 2}}}));
}
} // namespace

namespace
{
TEST_F(EventTrigger, ADirectRunnerGotoOfItsOwnTouchEndsAndLeavesTheManagerIdle)
{
    // No layout or block leads to event 5, so the index is set by hand. Touch 7 has no conditions
    // and its goto names itself; followed without end, the call would not return.
    Events->CurEventIndex = 5;
    Events->Check_EventID(ETT_Touch, 0);
    EXPECT_EQ(Events->bClientRunning, 0);
    EXPECT_EQ(Events->CurEventIndex, 0);
    EXPECT_TRUE(Sends().empty());
}
} // namespace
