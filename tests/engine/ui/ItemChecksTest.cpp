// The UI model's item checks: the consumption counters and their allowance
// windows, what a changed counter updates, the party rule of the missions,
// the on-line gifts, trade protection, the gender change and the elders.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "game/manager/GameMgrRecords.h"
#include "items/FZkItemMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <algorithm>
#include <cstring>

namespace ItemChecksTestLocal
{
using FightDataFiles::Write;

// Sets counters, role bytes and scene rules by hand, calls the model's item checks and compares
// their answers. Side effects are read from two recorders: the GUI's log of page updates, opened
// pages and notices, and the net's list of sent calls. The items come from a small Object.dat that
// SetUp writes before it adds the manager, and their IDs are the constants below. Since the log
// keeps growing, tests clear it before a step whose entries must be told apart.
constexpr WORD Windowed = 20001; // spend kind 12, M 5, B 10
constexpr WORD LateKind = 20002; // spend kind 45, the last counters of the message
constexpr WORD Plain = 20003;    // spend kind 8, M 3
constexpr WORD Emoticon = 20004; // spend kind 30, bit 2
constexpr WORD Gift3 = 39043;    // the third on-line gift

// Builds an item tied to a spend counter: Effect1 names the counter, Value2 is the maximum M,
// Effect3 the base B, and Value1 an extra argument that the emoticon item uses. The item type is
// 30 throughout, and the scene and lock rules further down depend on that.
_ZK_ItemDataType Spender(WORD ID, WORD Kind, WORD Max, WORD Base, WORD Argument = 0)
{
    _ZK_ItemDataType Item{};
    Item.ItemID = ID;
    Item.ItemType = 30;
    Item.Effect1 = Kind;
    Item.Value1 = Argument;
    Item.Value2 = Max;
    Item.Effect3 = Base;
    return Item;
}

class ItemChecksTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        _ZK_ItemDataType Gift{};
        Gift.ItemID = Gift3;
        // This name comes back in the message of the gift test.
        std::strcpy(Gift.Name, "大禮包");
        Write("Object.dat",
              std::vector<_ZK_ItemDataType>{Spender(Windowed, 12, 5, 10), Spender(LateKind, 45, 5, 10),
                                            Spender(Plain, 8, 3, 0), Spender(Emoticon, 30, 0, 0, 3), Gift});
        // Comes after the table is written, as nothing later in the fixture loads it.
        AddMgr();
        Model = Mgr->m_FZkGUIDataMgr;
    }

    URecordingGUI* GUI = nullptr;
    FZkGUIDataMgr* Model = nullptr;
};

TEST_F(ItemChecksTest, TheAllowanceWindowOfMaximum5AboveBase10)
{
    // Used is the counter less the base, held between 0 and the maximum, and Left is the rest.
    // With base 10 and maximum 5, a counter of 12 gives 2 used and 3 left, 8 lies below the base
    // and gives 0 used, and 200 is cut to 5 used with 0 left.
    const struct
    {
        BYTE Counter;
        INT Used;
        INT Left;
    } Cases[] = {{8, 0, 5}, {10, 0, 5}, {12, 2, 3}, {15, 5, 0}, {200, 5, 0}};
    for (const auto& C : Cases)
        for (WORD ID : {Windowed, LateKind})
        {
            // Both items have the same maximum and base, so one table of cases serves counter 12
            // and counter 45.
            Model->ItemSpent[ID == Windowed ? 12 : 45] = C.Counter;
            EXPECT_EQ(Model->GetItemSpentByID(ID), C.Used) << ID << " at " << int(C.Counter);
            EXPECT_EQ(Model->GetItemCanUseTimes(ID), C.Left) << ID << " at " << int(C.Counter);
        }
    // The windowed kinds are not plain counters.
    EXPECT_EQ(Model->GetItemSpent(12), -1);
    EXPECT_EQ(Model->GetItemSpent(34), -1);
    EXPECT_EQ(Model->GetItemSpent(45), -1);
    // Kind 8 has no window: a counter of 2 is the number used, which leaves 1 of the maximum of 3.
    Model->ItemSpent[8] = 2;
    EXPECT_EQ(Model->GetItemSpent(8), 2);
    EXPECT_EQ(Model->GetItemSpentByID(Plain), 2);
    EXPECT_EQ(Model->GetItemCanUseTimes(Plain), 1);
    EXPECT_EQ(Model->GetItemSpentMax(Plain), 3);
    // A pack's bit of counter 30.
    Model->ItemSpent[30] = 0x04;
    // The argument counts packs from one, so argument 3 is bit 2, or 0x04. A set bit reads as used
    // once with nothing left.
    EXPECT_EQ(Model->GetItemSpentByID(Emoticon), 1);
    EXPECT_EQ(Model->GetItemCanUseTimes(Emoticon), 0);
    // An ID that is not in the table gives -1, which keeps it apart from 0, a known item with
    // nothing used or left.
    for (WORD Missing : {0, 9999})
    {
        EXPECT_EQ(Model->GetItemSpentByID(Missing), -1);
        EXPECT_EQ(Model->GetItemCanUseTimes(Missing), -1);
        EXPECT_EQ(Model->GetItemSpentMax(Missing), -1);
    }
}

TEST_F(ItemChecksTest, AChangedCounterUpdatesWhatItSizes)
{
    const struct
    {
        BYTE Kind;
        const char* Update; // null: nothing is refreshed
    } Cases[] = {
        {1, "update ZKGUI.XQ_Bank 2"},
        {6, "update ZKGUI.XQ_Item 5"},
        {30, "update ZKGUI.ZK_MsgImage 0"},
        {9, nullptr},
        {0, nullptr},
        {49, nullptr},
    };
    Model->ItemSpent[1] = 2;
    Model->ItemSpent[3] = 1;
    for (const auto& C : Cases)
    {
        // Cleared for each kind, or an update from an earlier case would satisfy this one.
        GUI->Log.clear();
        Model->UpdateItemSpentFunc(C.Kind);
        if (C.Update)
        {
            EXPECT_TRUE(GUI->Saw(C.Update)) << int(C.Kind);
        }
        // The reverse check: pages the case does not name must have no entry at all. rfind with
        // position 0 tests for a prefix, so for kind 1 only the bank page may show up.
        for (const char* Page : {"update ZKGUI.XQ_Bank", "update ZKGUI.XQ_Item", "update ZKGUI.ZK_MsgImage"})
        {
            const bool bExpected = C.Update && std::string(C.Update).rfind(Page, 0) == 0;
            EXPECT_EQ(GUI->Of(Page).empty(), !bExpected) << int(C.Kind) << " " << Page;
        }
    }
    const _ZK_BankType& Bank = *Mgr->GetMyBankData();
    // Counters 1 and 3, set above to 2 and 1, give 15 open slots, so index 14 is the last one open
    // and index 15 the first one closed.
    EXPECT_EQ(Bank.OpenRentedSlots, 15);
    EXPECT_EQ(Bank.RentedOpen[14], 1);
    EXPECT_EQ(Bank.RentedOpen[15], 0);
}

TEST_F(ItemChecksTest, IsPartyValidByTheMissionsRule)
{
    EXPECT_TRUE(Model->IsPartyValid(0)) << "no missions";
    const struct
    {
        BYTE Rule;
        std::vector<BYTE> Refused; // the parties 1..5 refused
    } Cases[] = {{0, {}},  {2, {1, 3, 4, 5}}, {5, {2}},  {7, {1, 2, 3, 5}},
                 {8, {4}}, {9, {1, 2, 3, 4}}, {10, {5}}, {11, {}}};
    for (const auto& C : Cases)
    {
        // The list is rebuilt with one mission for each rule, so index 0 is the rule under test
        // and index 1 is already past the end.
        Model->MissionPrize.Empty();
        MissionPrizeRecord Mission{};
        Mission.PartyRule = C.Rule;
        Model->MissionPrize.AddItem(Mission);
        for (BYTE Party = 0; Party <= 5; Party++)
        {
            // The check reads the role's party from this byte of the raw record. Party 0 is
            // refused by no rule here, while rule 2, for example, lets in party 2 alone and rule 5
            // turns away only party 2.
            Mgr->GetMyRoleData()->Bytes[197] = Party;
            const bool bRefused = Party && std::count(C.Refused.begin(), C.Refused.end(), Party);
            EXPECT_EQ(Model->IsPartyValid(0), !bRefused) << "rule " << int(C.Rule) << " party " << int(Party);
        }
        EXPECT_TRUE(Model->IsPartyValid(1)) << "past the list";
    }
}

TEST_F(ItemChecksTest, OnlineGiftsCountDownToTheNextThreshold)
{
    // With two gifts taken, 40 minutes are enough for the third: it counts as reached and no time
    // remains.
    Model->GiftTakeNum = 2;
    Model->UpDateGetCountDownGiftTime(40);
    EXPECT_EQ(Model->GiftReached, 3);
    EXPECT_EQ(Model->GiftRemainTime, 0);
    EXPECT_EQ(GUI->Of("update "),
              (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 610", "update ZKGUI.ZK_MainMenu 611"}));
    Model->GiftTakeNum = 3;
    Model->UpDateGetCountDownGiftTime(40);
    // With three taken the next threshold is 65 minutes, and 65 - 40 leaves 25.
    EXPECT_EQ(Model->GiftRemainTime, 25);
    // The client counts the minutes itself until one before the threshold.
    Model->GiftOnlineTime = 63;
    // One minute is added to 63, giving 64, one short of 65, and the client's own counting ends
    // there.
    EXPECT_TRUE(Model->bIsCountDownByC());
    Model->AddInLineTime();
    EXPECT_EQ(Model->GiftOnlineTime, 64);
    EXPECT_FALSE(Model->bIsCountDownByC());
    // The third gift taken names its item.
    GUI->Log.clear();
    // GiftTakeNum is still 3 from above, so the message looks up the third gift, item 39043, and
    // prints its name from the table.
    Model->UpDateGetCountDownGiftTakeNum();
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox_SysMsg 1 成功領取大禮包！"));
    Model->GiftTakeNum = 5;
    GUI->Log.clear();
    Model->UpDateGetCountDownGiftTime(130);
    EXPECT_TRUE(GUI->Log.empty()) << "every gift taken";
    Model->ResetCountDownGift();
    EXPECT_EQ(Model->GiftTakeNum + Model->GiftOnlineTime + Model->GiftReached + Model->GiftRemainTime, 0);
}

TEST_F(ItemChecksTest, TradeProtectionShowsItsNoticeOnlyWhenAsked)
{
    EXPECT_FALSE(Model->CheckTradeProtection(true));
    // A time above zero turns protection on. The argument decides only whether the notice is
    // shown; the answer is true either way.
    Model->TpTime = 30;
    EXPECT_TRUE(Model->CheckTradeProtection(false));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Model->CheckTradeProtection(true));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 目前處於交易限制狀態下無法使用此功能 5"});
}

TEST_F(ItemChecksTest, AGenderChangeNeedsNoEquipmentWorn)
{
    EXPECT_EQ(Model->CheckCanIChangeGender(), 1);
    const WORD Helmet = 100;
    // Worn items start at byte 310 of the role record, 20 bytes a slot, each with its item ID
    // first. Slot 12, at 310 + 240 = 550, is the last of the 13 that count.
    std::memcpy(Mgr->GetMyRoleData()->Bytes + 310 + 20 * 12, &Helmet, 2);
    EXPECT_EQ(Model->CheckCanIChangeGender(), 0);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 需脫下所有裝備含外觀裝備,才能變更性別! 3"});
    // Slot 12 has to be emptied first, or it would still refuse and hide what slot 13 does.
    std::memset(Mgr->GetMyRoleData()->Bytes + 310 + 20 * 12, 0, 2);
    std::memcpy(Mgr->GetMyRoleData()->Bytes + 310 + 20 * 13, &Helmet, 2);
    EXPECT_EQ(Model->CheckCanIChangeGender(), 1) << "past the 13 equipment slots";
}

TEST_F(ItemChecksTest, ItemHandlingRules)
{
    SceneAttrRecord Scene{};
    // The manager gets a pointer to a local record, so it is set back to null before the test ends
    // and Scene goes away.
    Mgr->m_SceneAttr = &Scene;
    EXPECT_TRUE(Model->CheckUseItem(Plain));
    // Entry 4 is filled while the entries before it are 0, so the scan must not stop at the first
    // empty one.
    Scene.NoItemIDs[4] = Plain;
    EXPECT_FALSE(Model->CheckUseItem(Plain));
    // A banned kind covers every item of that type: Windowed is on no ID list but has item type
    // 30.
    Scene.NoItemKinds[0] = 30;
    EXPECT_FALSE(Model->CheckUseItem(Windowed));
    Mgr->m_SceneAttr = nullptr;
    EXPECT_FALSE(Model->CheckUseItem(Windowed)) << "no scene";

    EXPECT_FALSE(Model->CanItemBeLocked(Plain)) << "kind 30";
    for (BYTE Type = 0; Type < 16; Type++)
        EXPECT_EQ(FZkGUIDataMgr::CanbeSafeTradeItemHandle(Type),
                  Type == 1 || Type == 6 || Type == 7 || Type == 9 || Type == 10 || Type == 11)
            << int(Type);
    // A reference to the live bank record, so the Mode set here is what the next call sees. Type
    // 13 depends on it, refused in mode 2 and accepted in mode 1.
    _ZK_BankType& Bank = *Mgr->GetMyBankData();
    Bank.Mode = 2;
    EXPECT_FALSE(Model->CanbeStoreBankItemHandle(13));
    EXPECT_TRUE(Model->CanbeStoreBankItemHandle(3));
    Bank.Mode = 1;
    EXPECT_TRUE(Model->CanbeStoreBankItemHandle(13));
    EXPECT_FALSE(Model->CanbeStoreBankItemHandle(99));

    EXPECT_TRUE(Model->AddElder(5));
    // Adding the same elder twice returns false, and the first entry stays.
    EXPECT_FALSE(Model->AddElder(5));
    EXPECT_TRUE(Model->IsElder(5));
    EXPECT_FALSE(Model->IsElder(6));
}

TEST_F(ItemChecksTest, TheAllyExperienceIsClaimedEachInterval)
{
    // The interval runs from the first claim: 59 seconds are not enough, and one more makes 60 and
    // sends the second. CallsTo counts from the start of the test, hence 1, 1 and 2.
    Model->AllyExpInterval = 60;
    Model->CheckExpAdd(0.1f);
    EXPECT_EQ(Net->CallsTo("Send_AllyExpAdd").size(), 1u) << "the first claim at once";
    Model->CheckExpAdd(59.f);
    EXPECT_EQ(Net->CallsTo("Send_AllyExpAdd").size(), 1u);
    Model->CheckExpAdd(1.f);
    EXPECT_EQ(Net->CallsTo("Send_AllyExpAdd").size(), 2u);
}
} // namespace ItemChecksTestLocal
