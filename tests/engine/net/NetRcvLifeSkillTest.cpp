// The life-skill family (main id 8): synthesis results and the forge
// announcement, inlay results with the bag record they replace (and the
// slots outside the bag that change nothing), the collecting forms with
// the player's state, the collector slot, the cast bar and the
// relogin-to-collect mode, the life-skill records, and messages too short
// for their fields, dropped with a log line before anything is applied.
#include "LifeSkillNetFixture.h"

#include "game/hooks/BaseGUIController.h"
#include "game/login/FZkRoleLobby.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/RoleLookData.h"
#include "society/achievements/FVORN_AchievementMgr.h"

namespace NetRcvLifeSkillTestLocal
{
using namespace Wire;
using ItemNet::Slot;

// The sub ids of the three message forms covered here. An id outside them is sent at the very end,
// and must be ignored.
enum : BYTE
{
    SUB_Synthesis = 1,
    SUB_Inlay = 2,
    SUB_Collect = 7,
};

// Messages go in through LifeSkill or Collect. Their effects are read from the GUI recorder, the
// controller's collector slot, the role states, the fight queues and the recorded net calls.
class NetRcvLifeSkillTest : public LifeSkillNetWorld
{
protected:
    // The first payload byte selects the collecting form. For forms 2 to 5 the role ID follows it.
    void Collect(const std::string& Payload) { LifeSkill(SUB_Collect, Payload); }
    // The bag slot of the collector in use, kept on the controller. 0 means none.
    BYTE ToolSlot() const { return GGUIController->CollectToolSlot; }
    // Call this before a message names OTHER_ID as a player in the scene. Until then Other is null
    // and the role manager does not know that player.
    void SetUpOther()
    {
        Other = new FZkPlayer();
        Other->RoleID = OTHER_ID;
        Other->bPlayingAnim = 1; // keeps its equipment changes queued, where they are read
        Mgr->m_FZkRoleMgr->AddPlayer(Other);
    }
    FZkPlayer* Other = nullptr;
};

TEST_F(NetRcvLifeSkillTest, SynthesisResultsShowTheirLinesAndRedrawThePage)
{
    // The first byte is the result. Only result 1 carries more, the product and its count.
    const struct
    {
        std::string Payload;
        std::vector<std::string> Chat;
        // The number passed to the synthesis page, which differs by result: 18 after a success, 3
        // and 4 for results 2 and 3, and 2 when level or money is lacking.
        INT Update; // -1: none
    } Cases[] = {
        {B(1) + W(PRODUCT) + B(1), {}, 18},
        {B(1) + W(PRODUCT) + B(2), {}, 18},
        {B(1) + W(12345) + B(2), {}, -1}, // an unknown product: nothing at all
        {B(2), {}, 3},
        {B(3), {}, 4},
        {B(4), {"0 等級不足"}, 2},
        {B(5), {"0 金錢不足"}, 2},
        {B(9), {}, -1},
    };
    for (const auto& C : Cases)
    {
        Clear();
        LifeSkill(SUB_Synthesis, C.Payload);
        // The list stays empty for an Update of -1, so an unwanted redraw fails the row too.
        std::vector<std::string> Expected;
        if (C.Update >= 0)
            Expected.push_back("update ZKGUI.JQ_Synthesize " + std::to_string(C.Update));
        EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Synthesize"), Expected)
            << C.Payload.size() << " bytes, result " << int(BYTE(C.Payload[0]));
        // Lines that contain colour codes are left out of the table and are checked after the
        // loop.
        if (!C.Chat.empty())
        {
            EXPECT_EQ(Chat(), C.Chat);
        }
    }
    // The colour codes are the Big5 line's own bytes: compared as the GUI got them.
    Clear();
    LifeSkill(SUB_Synthesis, B(1) + W(PRODUCT) + B(1));
    // Entry 0 is read next, so the test stops here if the line is missing.
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    EXPECT_EQ(GUI->ChatCalls[0].Kind, 0);
    EXPECT_NE(GUI->ChatCalls[0].Text.find("合成成功！ 得到 "), std::string::npos);
    EXPECT_EQ(GUI->ChatCalls[0].Text.find(" x"), std::string::npos) << "count 1 names no count";
    Clear();
    LifeSkill(SUB_Synthesis, B(1) + W(PRODUCT) + B(2));
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    const std::string& Line = GUI->ChatCalls[0].Text;
    // A count above 1 is written after the name, so two pieces give x2.
    EXPECT_NE(Line.find("玄鐵 x2個"), std::string::npos) << Line;
    Clear();
    LifeSkill(SUB_Synthesis, B(2));
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    EXPECT_NE(GUI->ChatCalls[0].Text.find("真可惜，合成失敗。"), std::string::npos);
}

TEST_F(NetRcvLifeSkillTest, ForgeAnnouncementNeedsTheRoleAndTheItem)
{
    AddOnline(OTHER_ID, "鐵匠");
    LifeSkill(SUB_Synthesis, B(6) + D(OTHER_ID) + W(PRODUCT));
    ASSERT_EQ(GUI->HudTexts.size(), 1u);
    // The expected text is assembled by character because a colour code, character 27 and three
    // values of 255, stands between the name and the message.
    EXPECT_EQ(GUI->HudTexts[0], FString::Printf(TEXT("%s%c%c%c%c %s%s%s"), *appBig5ToString("鐵匠"), 27, 255,
                                                255, 255, *appBig5ToString("打造出絕世神兵「"),
                                                *appBig5ToString("玄鐵"), *appBig5ToString("」！")));
    EXPECT_EQ(GUI->HudColours[0], FColor(255, 255, 0, 255));
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    EXPECT_EQ(GUI->ChatCalls[0].Kind, 21);
    // The chat line is searched rather than compared whole.
    EXPECT_NE(GUI->ChatCalls[0].Text.find("打造出絕世神兵「玄鐵」！"), std::string::npos);
    EXPECT_TRUE(GUI->Of("update").empty()) << "the announcement redraws no page";

    // The first message names a player who is not online, the second an item without a definition.
    // Either one alone must suppress both the HUD text and the chat line.
    for (const std::string& Payload : {B(6) + D(THIRD_ID) + W(PRODUCT), B(6) + D(OTHER_ID) + W(12345)})
    {
        Clear();
        LifeSkill(SUB_Synthesis, Payload);
        EXPECT_TRUE(GUI->HudTexts.empty());
        EXPECT_TRUE(GUI->ChatCalls.empty());
    }
}

TEST_F(NetRcvLifeSkillTest, InlaySuccessReplacesTheBagRecordOnlyInsideTheBag)
{
    PutInBag(3, SWORD);
    // After the result come the bag slot and a complete item record. The durability of 50 out of
    // 60 shows that the record was taken from the message.
    LifeSkill(SUB_Inlay, B(1) + B(3) + Slot(SWORD, 1, 50, 60));
    EXPECT_EQ(Bag(3).Durability, 50);
    EXPECT_EQ(Bag(3).MaxDurability, 60);
    EXPECT_EQ(Chat(), std::vector<std::string>{"0 鑲嵌成功!"});
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 鑲嵌成功! 3"});
    EXPECT_TRUE(Updated("ZKGUI.JQ_TransItem", 0));

    // Slot 0 and 201 name no bag record: nothing changes, the drop is logged.
    PutInBag(200, SWORD);
    // This is a copy and not a reference, so it keeps the state from before the messages.
    const _ZK_ObjType Last = Bag(200);
    // Bag slots run from 1 to 200, and these are the values just outside. Records 1 and 200 are
    // watched because an index off by one would land on them.
    for (BYTE Outside : {0, 201})
    {
        Clear();
        LifeSkill(SUB_Inlay, B(1) + B(Outside) + Slot(MEDICINE, 9));
        // The whole record is compared byte by byte, so a change to any field is noticed.
        EXPECT_EQ(std::memcmp(&Bag(200), &Last, sizeof(Last)), 0);
        EXPECT_EQ(Bag(1).ItemID, 0);
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_TRUE(GUI->ChatCalls.empty());
        EXPECT_TRUE(Dropped()) << int(Outside);
    }
    Clear();
    LifeSkill(SUB_Inlay, B(1) + B(200) + Slot(MEDICINE, 9));
    EXPECT_EQ(Bag(200).ItemID, MEDICINE) << "slot 200 is the bag's last";
}

TEST_F(NetRcvLifeSkillTest, InlayFailuresOpenTheMessagePage)
{
    const struct
    {
        BYTE Result;
        std::string Page;
    } Cases[] = {
        {2, "open ZKGUI.ZK_MessageBox 鑲嵌失敗! "},
        {3, "open ZKGUI.ZK_MessageBox 鑲嵌失敗，同一裝備上的同類寶石只能鑲嵌一個! "},
    };
    for (const auto& C : Cases)
    {
        Clear();
        // A failure is complete with its result byte alone; no slot or record follows.
        LifeSkill(SUB_Inlay, B(C.Result));
        EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{C.Page});
        EXPECT_TRUE(Updated("ZKGUI.JQ_TransItem", 1));
    }
    Clear();
    // Result 4 has no meaning here and must leave even the page alone.
    LifeSkill(SUB_Inlay, B(4));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvLifeSkillTest, CollectorErrorsClearTheSlotAndEndTheReloginMode)
{
    // The rows differ in error code and in whether the relogin mode is on. With the mode on the
    // game is left even for codes 0 and 8, which have no text.
    const struct
    {
        BYTE Code;
        bool bRelogin;
        std::vector<std::string> Log;
        bool bExit;
    } Cases[] = {
        {1, false, {"hud 無此物品或物品無法使用 5"}, false},
        {7, false, {"hud 神獸召喚中，無法使用資源採集 5"}, false},
        {0, false, {}, false},
        {8, false, {}, false},
        {5, true, {"hud 資源採集人數已達上限 5", "open ZKGUI.ZK_MessageBox 資源採集人數已達上限 "}, true},
        {0, true, {}, true},
        {8, true, {}, true},
    };
    for (const auto& C : Cases)
    {
        Clear();
        // A collector is in use at the start of every row, so the 0 expected afterwards is the
        // work of the message.
        GGUIController->CollectToolSlot = 4;
        GGUIController->ReLoginCollectToolSlot = C.bRelogin ? 4 : 0;
        // Set to 2 so that both outcomes can be seen: it becomes 0 when the relogin mode ends and
        // stays 2 otherwise.
        Mgr->m_FZkRoleLobby->ReLoginKind = 2;
        Collect(B(1) + B(C.Code));
        EXPECT_EQ(ToolSlot(), 0) << int(C.Code);
        // The full log is compared. In the relogin mode code 5 shows its text twice, on the HUD
        // and on a message page.
        EXPECT_EQ(GUI->Log, C.Log) << int(C.Code);
        EXPECT_EQ(Mgr->m_FZkRoleLobby->ReLoginKind, C.bRelogin ? 0 : 2);
        const std::vector<FNetCall> Exit = {{"Send_ExitGame", {0}}};
        // The rows without the mode expect no net call at all.
        EXPECT_EQ(Net->Calls, C.bExit ? Exit : std::vector<FNetCall>{}) << int(C.Code);
    }
}

TEST_F(NetRcvLifeSkillTest, OwnCollectingRunsStartedShownStoppingStopped)
{
    Own->bPlayingAnim = 1; // keeps its equipment changes queued, where they are read
    // Form 2 begins the preparation. Its last byte is the collector's bag slot, which becomes the
    // slot in use.
    Collect(B(2) + D(OWN_ID) + W(0) + B(6));
    EXPECT_EQ(Own->RoleState, 20);
    EXPECT_EQ(ToolSlot(), 6);
    EXPECT_FLOAT_EQ(CastBar(), 5.f);

    // Form 3 is the collecting itself. It carries the collector item, from which the look that is
    // put on is found.
    Collect(B(3) + D(OWN_ID) + W(COLLECTOR) + B(6));
    EXPECT_EQ(Own->RoleState, 21);
    ASSERT_GT(Own->FightQueue.Num(), 0);
    const ZkFightQueueData* PutOn = Own->FightQueue.Last();
    EXPECT_EQ(PutOn->SkillID, COLLECTOR_LOOK);
    EXPECT_EQ(PutOn->ByteB, APT_Robot);
    // -1 is the reading when no cast bar runs, so the preparation's bar has been ended.
    EXPECT_EQ(CastBar(), -1.f);
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_YNBox").size(), 1u) << "the relogin-to-collect question";
    EXPECT_EQ(Mgr->m_FZkRoleLobby->bReLoginAsked, 1);

    // Form 4 frees the slot and runs a second bar of 5 seconds. The role state returns to 0 only
    // with form 5.
    Collect(B(4) + D(OWN_ID));
    EXPECT_EQ(Own->RoleState, 22);
    EXPECT_EQ(ToolSlot(), 0);
    EXPECT_FLOAT_EQ(CastBar(), 5.f);
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 資源採集準備結束中.. 5"});
    EXPECT_EQ(GUI->HudColours.back(), FColor(0, 255, 255, 255));

    Own->RobotID = COLLECTOR_LOOK; // as the queued put-on would have done
    // The queue already holds the put-on, so the taking off is counted from this length.
    const INT Queued = Own->FightQueue.Num();
    Collect(B(5) + D(OWN_ID));
    EXPECT_EQ(Own->RoleState, 0);
    EXPECT_EQ(CastBar(), -1.f);
    ASSERT_EQ(Own->FightQueue.Num(), Queued + 1) << "the collector is taken off";
    EXPECT_EQ(Own->FightQueue.Last()->ByteB, APT_Robot);
}

TEST_F(NetRcvLifeSkillTest, AnotherPlayersCollectingLeavesTheOwnStateAlone)
{
    SetUpOther();
    // The messages below name slot 6 for the other player. The own 9 must not be overwritten by
    // it, nor cleared when that player stops.
    GGUIController->CollectToolSlot = 9;
    Collect(B(2) + D(OTHER_ID) + W(0) + B(6));
    Collect(B(3) + D(OTHER_ID) + W(COLLECTOR) + B(6));
    // The other player runs through the same states, 21, 22 and 0, as the own one does.
    EXPECT_EQ(Other->RoleState, 21);
    Collect(B(4) + D(OTHER_ID));
    EXPECT_EQ(Other->RoleState, 22);
    EXPECT_EQ(ToolSlot(), 9);
    EXPECT_EQ(CastBar(), -1.f);
    EXPECT_TRUE(GUI->Log.empty()) << "no question, no HUD line";
    Collect(B(5) + D(OTHER_ID));
    EXPECT_EQ(Other->RoleState, 0);
    // The put-on is still waiting in the queue, so the look was never applied and form 5 finds
    // nothing to remove.
    EXPECT_EQ(Other->FightQueue.Num(), 1) << "only the put-on: no collector look was worn";
}

TEST_F(NetRcvLifeSkillTest, QueuedRoleTakesOnlyTheLookByte)
{
    // A role still waiting to be loaded has no player object, so the message can only change the
    // look data it will be built from.
    _ZK_RoleLoadQueData Waiting{};
    Waiting.Look.RoleID = THIRD_ID;
    Mgr->m_FZkRoleMgr->GetZkRoleLoadQue().AddItem(&Waiting);
    Collect(B(3) + D(THIRD_ID) + W(COLLECTOR) + B(6));
    // The look field holds one byte, so only the low eight bits of the collector's look are
    // expected.
    EXPECT_EQ(Waiting.Look.RobotItem, COLLECTOR_LOOK & 0xFF);
    EXPECT_EQ(Mgr->m_FZkRoleMgr->GetPlayerHashbyID(THIRD_ID), nullptr) << "still waiting";
    Collect(B(5) + D(THIRD_ID));
    EXPECT_EQ(Waiting.Look.RobotItem, 0);
    EXPECT_EQ(Mgr->m_FZkRoleMgr->GetPlayerHashbyID(THIRD_ID), nullptr);
    // The queue holds the address of a local variable, which must be taken out before the test
    // returns or the queue would keep a dangling pointer.
    Mgr->m_FZkRoleMgr->GetZkRoleLoadQue().RemoveItem(&Waiting);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvLifeSkillTest, SkillExperienceShowsALevelUpOrAGainAndKeepsTheRecord)
{
    Mgr->SetMyPawn(Spawn<APawn>(FVector(10, 20, 30)));
    // A higher level wins over the experience: the first row falls from 100 to 50 but rises to
    // level 4, so only the level is told. Without a level-up the difference is shown, 130 - 100 =
    // 30, and equal experience shows nothing.
    const struct
    {
        BYTE Skill;
        DWORD StoredExp;
        WORD StoredLevel;
        DWORD Exp;
        WORD Level;
        std::vector<std::string> Chat;
        INT Gain; // the floating number, 0: none
    } Cases[] = {
        {2, 100, 3, 50, 4, {"0 挖礦技能提升至4級"}, 0},
        {1, 100, 3, 130, 3, {"0 狩獵技能經驗值+30"}, 30},
        {3, 100, 5, 250, 4, {"0 採藥技能經驗值+150"}, 150}, // a lower level with more experience
        {4, 100, 3, 100, 3, {}, 0},
        {2, 100, 9999, 500, 10, {}, 0}, // no value yet: nothing shown
    };
    FZkGUIDataMgr& UI = *GUIData;
    for (const auto& C : Cases)
    {
        Clear();
        // The floating numbers pile up in the effect manager, so they are removed before each row.
        Mgr->m_CI_ZkEffectMgr->DamageValues.Empty();
        UI.LifeSkillExps[C.Skill] = C.StoredExp;
        UI.LifeSkillLevels[C.Skill] = C.StoredLevel;
        Collect(B(6) + B(C.Skill) + D(C.Exp) + W(C.Level));
        EXPECT_EQ(Chat(), C.Chat) << int(C.Skill);
        // The new values are stored in every row, also in those that show nothing.
        EXPECT_EQ(UI.LifeSkillExps[C.Skill], C.Exp);
        EXPECT_EQ(UI.LifeSkillLevels[C.Skill], C.Level);
        // The achievement condition follows the level at 14 plus the skill, so skill 1 uses 15 and
        // skill 4 uses 18.
        EXPECT_EQ(Mgr->m_FVORN_AchievementMgr->CondValue[14 + C.Skill], C.Level) << "condition 15-18";
        const auto& Numbers = Mgr->m_CI_ZkEffectMgr->DamageValues;
        ASSERT_EQ(Numbers.Num(), C.Gain ? 1 : 0) << int(C.Skill);
        if (C.Gain)
        {
            EXPECT_EQ(Numbers(0).Value, QWORD(C.Gain));
            EXPECT_EQ(Numbers(0).Type, DVT_FirstGain);
        }
    }
    // Skills 0 and 5 do nothing.
    for (BYTE Skill : {0, 5})
    {
        Clear();
        // Skills run from 1 to 4, so 0 and 5 are the nearest values on either side.
        Collect(B(6) + B(Skill) + D(900) + W(9));
        EXPECT_TRUE(GUI->ChatCalls.empty());
        EXPECT_EQ(UI.LifeSkillLevels[0], 0);
    }
}

TEST_F(NetRcvLifeSkillTest, FoundItemsAreToldOnTheHudAndInChat)
{
    // Both forms carry an item and a count. Form 8 only adds that the find was sent to the bank.
    const struct
    {
        BYTE Form;
        std::string Text;
    } Cases[] = {
        {7, "資源探測獲得物品<玄鐵> x3個"},
        {8, "資源探測獲得物品<玄鐵> x3個，已送入錢莊"},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Collect(B(C.Form) + W(PRODUCT) + B(3));
        EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud " + C.Text + " 5"});
        EXPECT_EQ(GUI->HudColours.back(), GUIData->HUDNoticeColor);
        // The chat repeats the HUD text word for word, as kind 0.
        EXPECT_EQ(Chat(), std::vector<std::string>{"0 " + C.Text});
    }
    Clear();
    // The message is complete, but its item has no definition and so there is no name to show.
    Collect(B(7) + W(12345) + B(3));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvLifeSkillTest, ShortMessagesAreDroppedWithALogLineBeforeAnythingChanges)
{
    // The other player, a skill level of 3 and a sword in slot 3 are put in place so that any
    // field applied too early would show.
    SetUpOther();
    GUIData->LifeSkillLevels[2] = 3;
    PutInBag(3, SWORD);
    // Each row lacks all or part of a field its form needs. The inlay record, for instance, is cut
    // to 19 bytes, and forms 4 and 5 hold only half a role ID.
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {SUB_Synthesis, B(1) + W(PRODUCT)},
        {SUB_Synthesis, B(6) + D(OTHER_ID) + B(0)},
        {SUB_Inlay, B(1) + B(3) + Slot(MEDICINE).substr(0, 19)},
        {SUB_Collect, B(1)},
        {SUB_Collect, B(2) + D(OTHER_ID) + W(0)},
        {SUB_Collect, B(3) + D(OTHER_ID) + W(COLLECTOR)},
        {SUB_Collect, B(4) + W(OTHER_ID)},
        {SUB_Collect, B(5) + W(OTHER_ID)},
        {SUB_Collect, B(6) + B(2) + D(500) + B(9)},
        {SUB_Collect, B(7) + W(PRODUCT)},
        {SUB_Collect, B(8) + W(PRODUCT)},
    };
    for (const auto& C : Cases)
    {
        Clear();
        // A slot in use lets the collector error without its code byte show that it cleared
        // nothing.
        GGUIController->CollectToolSlot = 4;
        LifeSkill(C.Sub, C.Payload);
        // The log line is required for every row, so a message that is ignored in silence fails.
        EXPECT_TRUE(Dropped()) << int(C.Sub) << " form " << int(BYTE(C.Payload[0]));
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_TRUE(GUI->ChatCalls.empty());
        EXPECT_EQ(ToolSlot(), 4);
        EXPECT_EQ(Other->RoleState, 0);
        EXPECT_EQ(Bag(3).ItemID, SWORD);
        EXPECT_EQ(GUIData->LifeSkillLevels[2], 3);
    }
    // Sub ids without a row do nothing and log nothing.
    Clear();
    LifeSkill(3, B(1));
    EXPECT_TRUE(Log.Lines.empty());
}
} // namespace NetRcvLifeSkillTestLocal
