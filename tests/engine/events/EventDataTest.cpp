// The event data the game manager asks: the layouts of a scene and the
// event texts.
#include "TestEnv.h"
#include "events/FZkEventMgr.h"

#include <gtest/gtest.h>

TEST(EventNpcScenes, TheFirstRunOfTheSceneGivesItsLayouts)
{
    FZkEventMgr Events;
    FZkEventNPC& Npc = *Events.EventNPC;
    // Values that no run holds, to show that a failed lookup writes neither of them.
    WORD First = 77, Count = 88;
    const WORD Scene = 1001;
    EXPECT_FALSE(Npc.GetNPCIndexRangeBySceneID(Scene, First, Count)) << "an empty table";
    EXPECT_EQ(First, 77);
    EXPECT_EQ(Count, 88);

    Npc.SceneRanges.AddItem(FZkNpcSceneRange{1000, 1, 5});
    Npc.SceneRanges.AddItem(FZkNpcSceneRange{1001, 6, 12});
    // A second run of the same scene: the answer must be 6 and 12, not this one and not a sum of
    // both.
    Npc.SceneRanges.AddItem(FZkNpcSceneRange{1001, 40, 2});
    // 65536 + 1002 has 1002 in its low 16 bits, so a lookup that cut the table's number to a WORD
    // would wrongly find it.
    Npc.SceneRanges.AddItem(FZkNpcSceneRange{0x10000 + 1002, 50, 3});
    ASSERT_TRUE(Npc.GetNPCIndexRangeBySceneID(Scene, First, Count));
    EXPECT_EQ(First, 6);
    EXPECT_EQ(Count, 12);

    const WORD Absent = 1002;
    EXPECT_FALSE(Npc.GetNPCIndexRangeBySceneID(Absent, First, Count))
        << "the 32-bit scene numbers compare whole";
    EXPECT_EQ(First, 6);
}

TEST(EventTexts, ByID)
{
    FZkEventMgr Events;
    Events.EventStr->SetEventString(245, appBig5ToString("傳送"));
    EXPECT_EQ(Events.EventStr->GetEventString(245), appBig5ToString("傳送"));
    // An ID never set gives an empty text, not an error.
    EXPECT_TRUE(Events.EventStr->GetEventString(246).IsEmpty());
    EXPECT_EQ(Events.GetMapBlock(1001), nullptr);
}
