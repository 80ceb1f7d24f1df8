// The bounds of the event tables' lookups: plot books by their cache entry
// or position (position 0 is the placeholder, the count is one past the
// last), the dungeon reset messages counted from 1, and the NPC layouts
// numbered 1 to their count.
#include "../roles/NpcFixture.h"
#include "EventFileWriters.h"
#include "EventPlotWriters.h"
#include "TestEnv.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventPlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace ZkEventFiles;

FPlotBook Book(std::uint16_t PlotID)
{
    FPlotBook B;
    B.PlotID = PlotID;
    B.Title = "t";
    return B;
}

// Four role books (placeholder, plots 10, 11, 12) and the reset messages
// 700 and 0xFFFF.
std::unique_ptr<FZkEventPlot> LoadPlots()
{
    const std::string Dir = ZkTest::NewScratchDir("plotaccess") + "/";
    FPlotFiles Role;
    Role.Books = {Book(1), Book(10), Book(11), Book(12)};
    Role.Write(Dir + "EventData/", EPlotSet::Role);
    FPlotFiles{}.Write(Dir + "EventData/", EPlotSet::Guild);
    FPlotFiles{}.Write(Dir + "EventData/", EPlotSet::Alliance);
    WriteShareAndResetFiles(Dir, {}, {700, 0xFFFF});
    return std::make_unique<FZkEventPlot>(appBig5ToString(Dir.c_str()));
}
} // namespace

TEST(EventsAccessorsTest, PlotBooksOnlyBetweenThePlaceholderAndTheCount)
{
    auto Plot = LoadPlots();
    ASSERT_EQ(Plot->GetDPlotBookNum(), 4);
    // Cache entries planted for unused plot IDs: 0, the count, the last.
    FZkPlotSet& Role = Plot->Sets[0];
    Role.Cache[500] = 0;
    Role.Cache[501] = 4;
    Role.Cache[502] = 3;
    Role.Cache[503] = -1;
    EXPECT_EQ(Plot->GetDPlotBook(500), nullptr) << "entry 0";
    EXPECT_EQ(Plot->GetDPlotBook(501), nullptr) << "entry == count";
    EXPECT_EQ(Plot->GetDPlotBook(503), nullptr) << "a negative entry";
    ASSERT_NE(Plot->GetDPlotBook(502), nullptr);
    EXPECT_EQ(Plot->GetDPlotBook(502)->PlotID, 12);
    EXPECT_EQ(Plot->GetDPlotBook(10), Plot->GetDPlotBookByIndex(1));

    const std::pair<INT, std::uint16_t> Positions[] = {{-1, 0}, {0, 0}, {1, 10}, {3, 12}, {4, 0}};
    for (const auto& [Position, PlotID] : Positions)
    {
        const R_DPlotBook* B = Plot->GetDPlotBookByIndex(Position);
        EXPECT_EQ(B ? B->PlotID : 0, PlotID) << "position " << Position;
    }
    EXPECT_EQ(Plot->GetOrgDPlotBookByIndex(0), nullptr);
    EXPECT_EQ(Plot->GetAllyDPlotBook(10), nullptr) << "the sets keep apart";
}

TEST(EventsAccessorsTest, ResetMessagesCountFromOneAndWidenWithoutSign)
{
    auto Plot = LoadPlots();
    const std::pair<WORD, INT> Cases[] = {{0, -1}, {1, 700}, {2, 65535}, {3, -1}, {0xFFFF, -1}};
    for (const auto& [Kind, ID] : Cases)
        EXPECT_EQ(Plot->GetResetFBMsgID(Kind), ID) << "kind " << Kind;
}

TEST(EventsAccessorsTest, LayoutRowsRunFromOneToTheCount)
{
    NpcTest::RemoveNpcFiles();
    NpcTest::FEventNpcFiles Files;
    Files.Layouts = {NpcTest::Layout(LAYOUT_Single, 1, 1000), NpcTest::Layout(LAYOUT_Single, 1, 2000),
                     NpcTest::Layout(LAYOUT_Crowd, 1, 3000)};
    Files.Write();
    {
        FZkEventMgr Events;
        const FZkEventNPC& N = *Events.EventNPC;
        ASSERT_EQ(N.GetLayoutCount(), 3);
        const std::pair<INT, DWORD> Rows[] = {{-1, 0}, {0, 0}, {1, 1000}, {3, 3000}, {4, 0}};
        for (const auto& [Row, EventID] : Rows)
        {
            const R_NPCLayoutClient* L = N.GetLayoutNPCByIndex(Row);
            EXPECT_EQ(L ? L->EventID : 0, EventID) << "row " << Row;
        }
    }
    NpcTest::RemoveNpcFiles();
}
