// The own role's event marks read from its record (bool marks by their bit
// positions, dynamic marks, formation levels) and the quest a quest item
// offers: the box, each refusal of the answer and the request it sends.
#include "../GameRig.h"
#include "../items/ItemDataFiles.h"

#include "RecordingGUI.h"
#include "events/FZkEventMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
const WORD QuestItem = 3001;
const WORD QuestID = 4711;
// 17 % 8 gives bit 1 and (17 - 1) / 8 + 1 gives position 3, which is why the daily refusal below
// sets EventFlags[3] to 0x02.
const WORD DailyMark = 17; // bit 1 of position 3

class EventMarksTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        ItemFiles::RemoveAll();
        _ZK_ItemDataType Item = ItemFiles::Item(QuestItem);
        Item.NeedLevel = 20;
        Item.ProductID = DailyMark; // the daily mark's word
        Item.QuestID = QuestID;
        // Object.dat holds this one record, so QuestItem + 1 serves the tests as an item without a
        // record.
        ItemFiles::Write("Object.dat", std::vector<_ZK_ItemDataType>{Item});
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Events = Mgr->m_FZkEventMgr;
        Role = Mgr->GetMyRoleData();
        // The level equals the item's NeedLevel, the lowest that is accepted; the refusal case
        // goes one below it, to 19.
        Role->Lobby.Level = 20;
        GUI->Log.clear();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ItemFiles::RemoveAll();
    }
    std::vector<std::string> Huds() const { return GUI->Of("hud"); }
    std::vector<FNetCall> Requests() const { return Net->CallsTo("Send_GetQuest"); }
    // The answer takes no arguments: it acts on the offer the last CheckGetQuest left behind, so a
    // test must call that first. Clearing the log drops the box's own entries, and Huds() then
    // holds only what this answer showed. The requests in Net are not cleared and add up over
    // several answers.
    void Answer()
    {
        GUI->Log.clear();
        FZkEventMgr::CheckGetQuestAnswer();
    }

    URecordingGUI* GUI = nullptr;
    FZkEventMgr* Events = nullptr;
    _ZK_RoleDataType* Role = nullptr;
};

TEST_F(EventMarksTest, BoolMarksReadTheirBitOfTheirPosition)
{
    struct Case
    {
        INT Mark;
        INT Position;
        BYTE Bit;
    };
    // Mark n is bit n % 8 of position (n - 1) / 8 + 1.
    for (const Case& C : {Case{1, 1, 1}, Case{7, 1, 7}, Case{8, 1, 0}, Case{9, 2, 1}, Case{9000, 1125, 0}})
    {
        // With one bit set in an otherwise empty array, a true result means that exactly this
        // position and bit were read. Mark 8 shows the turn of the byte: 8 % 8 is bit 0, yet (8 -
        // 1) / 8 + 1 is still position 1, while mark 9 starts position 2.
        std::memset(Role->EventFlags, 0, sizeof(Role->EventFlags));
        Role->EventFlags[C.Position] = static_cast<BYTE>(1 << C.Bit);
        EXPECT_TRUE(Events->FindMyBoolMarkData(C.Mark)) << C.Mark;
        Role->EventFlags[C.Position] = static_cast<BYTE>(~(1 << C.Bit));
        EXPECT_FALSE(Events->FindMyBoolMarkData(C.Mark)) << C.Mark << " reads only its own bit";
    }
    // With every bit set, a false answer can only come from the range check. Mark 9001 would be
    // (9001 - 1) / 8 + 1 = position 1126.
    std::memset(Role->EventFlags, 0xFF, sizeof(Role->EventFlags));
    EXPECT_FALSE(Events->FindMyBoolMarkData(9001)) << "beyond position 1125";
    EXPECT_FALSE(Events->FindMyBoolMarkData(-1));

    std::memset(Role->EventFlags, 0, sizeof(Role->EventFlags));
    // The setter takes a position and a whole byte, not a mark number: bit 0 of position 1125 is
    // mark 9000.
    Events->SetMyBoolMarkData(1125, 0x01);
    EXPECT_TRUE(Events->FindMyBoolMarkData(9000));
    Events->SetMyBoolMarkData(1126, 0xFF);
    EXPECT_EQ(Role->SecondMarks[0].MarkID, 0) << "a position past the marks changes nothing";
}

TEST_F(EventMarksTest, DynamicMarksAndFormationLevels)
{
    // Entry 0 carries the same ID with Step 9, so a search that started there would answer 9
    // instead of 2.
    Role->DynaMarks[0] = _ZK_RoleEventDynaMark{555, 9, 9}; // entry 0 is not a mark
    Role->DynaMarks[3] = _ZK_RoleEventDynaMark{555, 2, 7};
    Role->DynaMarks[200] = _ZK_RoleEventDynaMark{555, 4, 0};
    const _ZK_RoleEventDynaMark Found = Events->FindMyDynMarkData(555);
    EXPECT_EQ(Found.Step, 2) << "the first of entries 1 to 200";
    EXPECT_EQ(Found.Time, 7);
    // The low sixteen bits of 555 + 0x10000 are 555 again, so narrowing the argument to a WORD
    // before comparing would wrongly find entry 3.
    EXPECT_EQ(Events->FindMyDynMarkData(555 + 0x10000).MarkID, 0) << "compared as an integer";
    // Entries 3 and 200 count; entry 0 does not, although its ID is set.
    EXPECT_EQ(Events->GetMyDynMarkNum(), 2);

    Role->Formations[4].FormationID = 12;
    Role->Formations[4].Level = 6;
    EXPECT_EQ(Events->GetMyArrayLv(12), 6);
    EXPECT_EQ(Events->GetMyArrayLv(13), -1) << "a formation the role lacks";
}

TEST_F(EventMarksTest, AQuestItemOffersItsQuestAndTheAnswerAsksTheServer)
{
    Events->CheckGetQuest(7, QuestItem);
    ASSERT_EQ(GUI->Of("open ZKGUI.ZK_YNBox").size(), 1u);
    EXPECT_NE(GUI->Of("open ZKGUI.ZK_YNBox")[0].find("是否承接「-」任務？"), std::string::npos)
        << "the plot books have no such quest";
    ASSERT_NE(Mgr->m_FZkGUIDataMgr->MsgBoxYes, nullptr);

    // A level equal to the required one accepts.
    Answer();
    EXPECT_TRUE(Huds().empty());
    // The 7 given to CheckGetQuest comes back as the request's first value, followed by the item.
    EXPECT_EQ(Requests(), (std::vector<FNetCall>{{"Send_GetQuest", {7, QuestItem}}}));

    GUI->Log.clear();
    Events->CheckGetQuest(8, QuestItem + 1);
    EXPECT_TRUE(GUI->Of("open").empty()) << "an item without a record offers nothing";
    Answer();
    EXPECT_TRUE(Huds().empty());
    // Still the one request from before: the offer without a record must not leave the earlier
    // item 7 to be asked for a second time.
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(EventMarksTest, EachRefusalIsAHudLineAndSendsNothing)
{
    // One offer serves all four cases, so a refused answer has to leave it standing for the next
    // one.
    Events->CheckGetQuest(7, QuestItem);
    struct Case
    {
        const char* Hud;
        void (*Arrange)(_ZK_RoleDataType&);
    };
    const Case Cases[] = {
        {"等級不足", [](_ZK_RoleDataType& R) { R.Lobby.Level = 19; }},
        {"已承接此任務",
         [](_ZK_RoleDataType& R) {
             R.DynaMarks[50] = {QuestID, 1, 0};
         }},
        {"今天已無法再承接此任務", [](_ZK_RoleDataType& R) { R.EventFlags[3] = 0x02; }},
        // 200 marks in use refuse even when the level and the day allow.
        {"已超過任務上限",
         [](_ZK_RoleDataType& R)
         {
             // The IDs 1 to 200 fill every usable entry and none of them is 4711; otherwise the
             // refusal for a quest already taken could answer in place of the limit.
             for (INT k = 1; k <= 200; k++)
                 R.DynaMarks[k] = {WORD(k), 1, 0};
         }},
    };
    for (const Case& C : Cases)
    {
        // The whole role is copied and put back after the case, so each refusal starts from level
        // 20 with no marks and has a single cause.
        _ZK_RoleDataType Saved = *Role;
        C.Arrange(*Role);
        Answer();
        EXPECT_EQ(Huds(), (std::vector<std::string>{std::string("hud ") + C.Hud + " 3"}));
        *Role = Saved;
    }
    EXPECT_TRUE(Requests().empty());
}
} // namespace
