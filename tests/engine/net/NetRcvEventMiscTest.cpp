// The event family's start and end of a server-run event (subs 1 and 2):
// an ending of 2 closes the event's pages first and the event manager is
// left idle; the sub ids without a case do nothing.
#include "../GameRig.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "RecordingGUI.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvEventMiscTestLocal
{
using namespace Wire;

// Hand-built packets go straight into RCV_EventMisc, and the tests then read what the event
// manager holds and what the GUI logged. Running sets the same five event fields that Idle checks,
// so a field the receiver forgets to clear shows up as not idle. SetUp caches Events from the
// manager, so it must run after AddMgr, and it empties the GUI log and starts the line capture
// last, which keeps set-up noise out of the comparisons.
class EventMiscMessages : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Events = Mgr->m_FZkEventMgr;
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        GameRig::TearDown();
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_EventMisc, Sub, Payload);
        Rcv.RCV_EventMisc(P);
    }
    // A talk of the client's and a server's event running.
    void Running()
    {
        Events->bEventRunning = 1;
        Events->bClientRunning = 1;
        Events->CurTouch = 2;
        Events->CurEventIndex = 1;
        Events->TalkMarker = 255;
    }
    bool Idle() const
    {
        return !Events->bEventRunning && !Events->bClientRunning && !Events->CurTouch &&
               !Events->CurEventIndex && !Events->TalkMarker;
    }

    FZKNetRcv Rcv;
    URecordingGUI* GUI = nullptr;
    FZkEventMgr* Events = nullptr;
    FRcvLogLines Log;
};

TEST_F(EventMiscMessages, TheEndingDecidesWhetherTheEventsPagesCloseFirst)
{
    // The order counts, since the logs are compared as sequences: the skill shop closes before the
    // quest talk.
    const std::vector<std::string> Closed = {"close ZKGUI.XQ_SkillShop", "close ZKGUI.XQ_QuestTalk"};
    const std::pair<BYTE, std::vector<std::string>> Cases[] = {{2, Closed}, {1, {}}, {0, {}}};
    for (const auto& [Ending, Expected] : Cases)
    {
        SCOPED_TRACE(int(Ending));
        GUI->Log.clear();
        GUI->OpenPages = {"ZKGUI.XQ_SkillShop", "ZKGUI.XQ_QuestTalk"};
        Running();
        Send(1, B(Ending));
        EXPECT_EQ(GUI->Log, Expected);
        EXPECT_TRUE(Idle());
    }
}

TEST_F(EventMiscMessages, AnEndingTwoClosesOnlyThePagesThatAreOpen)
{
    GUI->OpenPages = {"ZKGUI.XQ_QuestTalk"};
    // Running is not called here, so the closing does not depend on those fields being set first.
    Send(1, B(2));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"close ZKGUI.XQ_QuestTalk"});
}

TEST_F(EventMiscMessages, TheStartMarksTheServersEventRunning)
{
    Send(2, "");
    EXPECT_EQ(Events->bEventRunning, 1);
    EXPECT_EQ(Events->bClientRunning, 0) << "client triggers are not refused on its account";
}

TEST_F(EventMiscMessages, AnEndWithoutItsByteIsDroppedAndSubsWithoutACaseAreIgnored)
{
    Running();
    // The ending byte is read before any field is touched, so all that Running set must survive.
    Send(1, "");
    EXPECT_FALSE(Idle()) << "nothing is applied";
    for (BYTE Sub : {3, 4, 5, 8, 11, 12, 34, 37, 38, 40})
        Send(Sub, B(4) + D(7));
    // One line for eleven sends: a sub without a case is passed over silently, not logged as
    // dropped.
    const std::vector<std::string> Expected = {"FZKNetRcv::RCV_EventMisc: message 7/1 of 0 bytes dropped"};
    EXPECT_EQ(Log.Lines, Expected);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
}
} // namespace NetRcvEventMiscTestLocal
