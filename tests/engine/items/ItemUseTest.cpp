// The use of a bag item: the checks every use passes and in which order, the
// repair check, and what the use of a slot sends, opens or refuses by the
// item's type, including the service items and their confirmations.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "CursorTable.h"
#include "RecordingGUI.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/GameMgrRecords.h"
#include "items/FZkItemMgr.h"
#include "items/VORN_HenshinMgr.h"
#include "net/NetCodes.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <cstdio>
#include <cstring>

namespace ItemUseTestLocal
{
using FightDataFiles::Write;

constexpr WORD Medicine = 10001; // type 41, stackable
constexpr WORD HighLevel = 10002;
constexpr WORD Passive = 10003;
constexpr WORD PetArmour = 10004; // type 83, above the role's level
constexpr WORD SceneBound = 10005;
constexpr WORD Mount = 10010;
constexpr WORD RentedMount = 10011;
constexpr WORD Crystal = 10020;
constexpr WORD Product = 10021;
constexpr WORD PetPill = 10030;
constexpr WORD TeamItem = 10040;
constexpr WORD Token = 10050; // revive token, bound kind 6
constexpr WORD OtherToken = 10051;
constexpr WORD Gem = 10060; // used on another item
constexpr WORD Repairer = 10070;
constexpr WORD Sword = 10071;
constexpr WORD KeyBox = 10080;
constexpr WORD Key = 10081;
constexpr WORD BankCard5 = 10082; // a bank expansion of no known size
constexpr WORD BankCard3 = 10083;
constexpr WORD ReturnScroll = 10084;
constexpr WORD Flower = 10085;
constexpr WORD FateProp = 10086;
constexpr WORD Stone = 10090;        // a celestial stone of slot 3
constexpr WORD UnknownStone = 10091; // of type 115 but in no stone record

_ZK_ItemDataType ItemRecord(WORD ID, WORD Type, const char* Name = "物品")
{
    _ZK_ItemDataType Item{};
    Item.ItemID = ID;
    Item.ItemType = Type;
    std::strncpy(Item.Name, Name, sizeof(Item.Name) - 1);
    return Item;
}

std::vector<_ZK_ItemDataType> ItemFile()
{
    std::vector<_ZK_ItemDataType> All;
    _ZK_ItemDataType Item = ItemRecord(Medicine, 41, "金創藥");
    Item.StackMode = 1;
    Item.NeedLevel = 1;
    All.push_back(Item);
    Item = ItemRecord(HighLevel, 41);
    Item.NeedLevel = 99;
    All.push_back(Item);
    Item = ItemRecord(Passive, 41);
    Item.NeedLevel = 99;
    Item.UseRestrict = 2;
    All.push_back(Item);
    Item = ItemRecord(PetArmour, 83);
    Item.NeedLevel = 99;
    All.push_back(Item);
    Item = ItemRecord(SceneBound, 42, "符");
    Item.SceneOnly = 1;
    Item.SceneNo = 2;
    All.push_back(Item);
    All.push_back(ItemRecord(Mount, 49));
    Item = ItemRecord(RentedMount, 49);
    Item.BindType = 7;
    All.push_back(Item);
    Item = ItemRecord(Crystal, 107);
    Item.StackMode = 1;
    Item.ProductID = Product;
    Item.ProductCount = 10;
    All.push_back(Item);
    Item = ItemRecord(Product, 108);
    Item.Weight = 1;
    All.push_back(Item);
    Item = ItemRecord(PetPill, 80);
    Item.Effect1 = 2;
    Item.Effect3 = 5;
    All.push_back(Item);
    Item = ItemRecord(TeamItem, 30);
    Item.Effect2 = 109;
    All.push_back(Item);
    Item = ItemRecord(Token, 202);
    Item.Effect1 = 2;
    Item.BindType = 6;
    All.push_back(Item);
    Item.ItemID = OtherToken;
    Item.BindType = 2;
    All.push_back(Item);
    Item = ItemRecord(Gem, 202);
    Item.Effect1 = 6;
    Item.StackMode = 1;
    All.push_back(Item);
    Item = ItemRecord(Repairer, 201);
    Item.Effect1 = 4;
    All.push_back(Item);
    All.push_back(ItemRecord(Sword, 11));
    Item = ItemRecord(KeyBox, 72, "寶箱");
    Item.KeyItemID = Key;
    All.push_back(Item);
    Item = ItemRecord(Key, 70, "鑰匙");
    Item.StackMode = 1;
    All.push_back(Item);
    const struct
    {
        WORD ID;
        WORD Type;
        WORD Effect1;
        WORD Value1;
    } Services[] = {{BankCard5, 202, 42, 5},
                    {BankCard3, 202, 42, 3},
                    {ReturnScroll, 204, 7, 0},
                    {Flower, 205, 2, 0},
                    {FateProp, 206, 1, 0}};
    for (const auto& S : Services)
    {
        Item = ItemRecord(S.ID, S.Type);
        Item.Effect1 = S.Effect1;
        Item.Value1 = S.Value1;
        All.push_back(Item);
    }
    All.push_back(ItemRecord(Stone, 115));
    All.push_back(ItemRecord(UnknownStone, 115));
    return All;
}

// The release of a lock kind's slots, as "unlockeid <kind>".
void OnRemoveLockItemByEID(UObject* Object, void* Parms)
{
    static_cast<URecordingGUI*>(Object)->Log.push_back(
        "unlockeid " + std::to_string(static_cast<FGUIEventByte*>(Parms)->Value));
}

class ItemUseTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        URecordingGUI::StaticClass()->AddEvent(FName(TEXT("RemoveLockItemByEID")), &OnRemoveLockItemByEID);
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        Write("Object.dat", ItemFile());
        CeletialStoneData StoneRecord{};
        StoneRecord.SlotNo = 3;
        StoneRecord.StoneID = Stone;
        Write("Mosan.dat", std::vector<CeletialStoneData>{StoneRecord});
        AddMgr();
        Scene.ID = 1;
        Mgr->m_SceneAttr = &Scene;
        Mgr->m_SceneNo = 1;
        Items = Mgr->m_FZkItemMgr;
        Model = Mgr->m_FZkGUIDataMgr;
        Own = new FZkPlayer();
        Own->RoleID = 9;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        SetLevel(50);
        Bag().Capacity = 36;
        Bag().WeightLimit = 1000;
        appUseTestClock(1);
        appSetTestClock(1000.0);
    }
    void TearDown() override
    {
        appUseTestClock(1); // the program's own test clock again, from 0
        Mgr->m_SceneAttr = nullptr;
        GameRig::TearDown();
        std::remove((ZkTest::InstallRoot() + "/Data/Mosan.dat").c_str());
    }
    _ZK_RoleObjType& Bag() { return *Mgr->GetMyObjData(); }
    void SetLevel(WORD RoleLevel) { std::memcpy(Mgr->GetMyRoleData()->Bytes + 41, &RoleLevel, 2); }
    _ZK_ObjType& Put(INT Slot, WORD ItemID, DWORD Count = 1)
    {
        _ZK_ObjType& Entry = Bag().Items[Slot - 1];
        Entry = _ZK_ObjType{};
        Entry.ItemID = ItemID;
        Entry.Quantity = Count;
        Bag().ItemCount++;
        return Entry;
    }
    // One use of a slot: the requests sent and what the player saw.
    std::vector<FNetCall> Use(INT Slot, WORD ItemID, bool AnySlot = false)
    {
        Net->Calls.clear();
        GUI->Log.clear();
        GUI->Chat.clear();
        Items->XQUseItem(static_cast<BYTE>(Slot), ItemID, AnySlot);
        return Net->Calls;
    }
    static FNetCall UseRequest(INT Slot, WORD ItemID)
    {
        return {"Send_ItemCommand", {1, 1, Slot, 0, ItemID, 0}};
    }
    std::vector<std::string> Huds() const { return GUI->Of("hud "); }

    SceneAttrRecord Scene{};
    URecordingGUI* GUI = nullptr;
    FZkItemMgr* Items = nullptr;
    FZkGUIDataMgr* Model = nullptr;
    FZkPlayer* Own = nullptr;
};

TEST_F(ItemUseTest, CheckItemUseRefusesInItsOrder)
{
    Scene.NoItemKinds[2] = 41;
    const struct
    {
        WORD ItemID;
        bool bAllowed;
        const char* Hud;
    } Cases[] = {
        {Passive, false, "hud 被動物品，無法使用。 3"}, // before its level is looked at
        {HighLevel, false, "hud 等級不足 3"},
        {PetArmour, true, nullptr}, // the pet's level counts, later
        {Medicine, false, "hud 目前場景無法使用金創藥 5"},
        {SceneBound, false, "hud 目前場景無法使用符 5"},
        {Sword, true, nullptr},
        {9999, false, nullptr}, // no record
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        EXPECT_EQ(Items->CheckItemUse(C.ItemID), C.bAllowed) << C.ItemID;
        EXPECT_EQ(Huds(), C.Hud ? std::vector<std::string>{C.Hud} : std::vector<std::string>{}) << C.ItemID;
    }
    // Banned by kind and bound to another scene: the text shows once.
    _ZK_ItemDataType Both = *Items->GetItemData(SceneBound);
    Scene.NoItemKinds[0] = 42;
    GUI->Log.clear();
    EXPECT_FALSE(Items->CheckItemUse(Both.ItemID));
    EXPECT_EQ(Huds().size(), 1u);
    // A banned ID.
    Scene.NoItemKinds[2] = 0;
    Scene.NoItemIDs[9] = Medicine;
    EXPECT_FALSE(Items->CheckItemUse(Medicine));
    Scene.NoItemIDs[9] = 0;
    EXPECT_TRUE(Items->CheckItemUse(Medicine));
}

TEST_F(ItemUseTest, CheckFixRaisesTheMaximumBelow245)
{
    Put(1, Repairer);
    GUI->RepairSlot = 1;
    _ZK_ObjType& Target = Put(2, Sword);
    const struct
    {
        BYTE Max;
        INT Where;
        bool bFix;
    } Cases[] = {{244, 2, true}, {245, 2, false}, {100, 1, false}}; // never on worn equipment
    for (const auto& C : Cases)
    {
        Target.MaxDurability = C.Max;
        std::memcpy(Mgr->GetMyRoleData()->Bytes + 310, &Target, sizeof(Target));
        EXPECT_EQ(Items->CheckFix(C.Where == 1 ? 1 : 2, C.Where), C.bFix) << int(C.Max) << " at " << C.Where;
    }
    GUI->RepairSlot = 3; // an empty slot: no repair item
    EXPECT_FALSE(Items->CheckFix(2, 2));
}

TEST_F(ItemUseTest, BagSlotsOutsideTheBagAreRefused)
{
    Put(1, Medicine, 5);
    Put(200, Medicine, 5);
    for (INT Slot : {0, 201, 256})
        EXPECT_TRUE(Use(Slot, Medicine).empty()) << "slot " << Slot;
    EXPECT_EQ(Use(200, Medicine), std::vector<FNetCall>{UseRequest(200, Medicine)});
    EXPECT_EQ(Use(1, Medicine), std::vector<FNetCall>{UseRequest(1, Medicine)});
}

TEST_F(ItemUseTest, ADeadPlayerUsesNothingAndSeesNothing)
{
    Put(1, Medicine, 5);
    Own->bDead = 1;
    EXPECT_TRUE(Use(1, Medicine).empty());
    EXPECT_TRUE(GUI->Log.empty());
    Own->bDead = 0;
    EXPECT_FALSE(Use(1, Medicine).empty());
}

TEST_F(ItemUseTest, AnySlotFollowsTheItemToItsNewSlot)
{
    Put(7, Medicine, 5); // moved from slot 3 to slot 7
    EXPECT_EQ(Use(3, Medicine, true), std::vector<FNetCall>{UseRequest(7, Medicine)});
    EXPECT_EQ(Use(3, Medicine, false), std::vector<FNetCall>{UseRequest(3, Medicine)});
    Bag().Items[6].State = 4; // a locked stack is not taken
    EXPECT_TRUE(Use(3, Medicine, true).empty());
}

TEST_F(ItemUseTest, MountsOnceASecondAndARentedMountStillDismounts)
{
    Put(1, Mount);
    EXPECT_EQ(Use(1, Mount), (std::vector<FNetCall>{{"Send_Mount", {1, 1, Mount}}}));
    appAdvanceTestClock(0.5);
    EXPECT_TRUE(Use(1, Mount).empty()) << "a second attempt within a second";
    appAdvanceTestClock(0.6);
    EXPECT_FALSE(Use(1, Mount).empty());

    Put(2, RentedMount); // 0 days left
    appAdvanceTestClock(1.1);
    EXPECT_TRUE(Use(2, RentedMount).empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 租用天數已到期,無法騎乘! 5"});
    Own->bMounting = 1;
    GUI->MountSlot = 2;
    appAdvanceTestClock(1.1);
    EXPECT_EQ(Use(2, RentedMount), (std::vector<FNetCall>{{"Send_Mount", {3, 0, 0}}}));
    // Riding another mount: this one is refused.
    GUI->MountSlot = 0;
    appAdvanceTestClock(1.1);
    EXPECT_TRUE(Use(1, Mount).empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 騎乘中,無法使用物品! 5"});
}

TEST_F(ItemUseTest, ComposeNeedsOneStackOfTheProductCount)
{
    const struct
    {
        std::vector<DWORD> Stacks;
        const char* Refusal; // null: the compose request
    } Cases[] = {
        {{12}, nullptr},
        {{6, 5}, "hud 請自行堆疊後再合成 5"},
        {{6}, "hud 數量不足10個，無法合成 5"},
    };
    for (const auto& C : Cases)
    {
        Bag() = _ZK_RoleObjType{0, 1000, 0, 36, {}};
        for (size_t i = 0; i < C.Stacks.size(); i++)
            Put(static_cast<INT>(i) + 1, Crystal, C.Stacks[i]);
        const std::vector<FNetCall> Sent = Use(1, Crystal);
        if (!C.Refusal)
        {
            EXPECT_EQ(Sent, (std::vector<FNetCall>{{"Send_ComposeItem", {1, Crystal, 1}}}));
        }
        else
        {
            EXPECT_TRUE(Sent.empty());
            EXPECT_EQ(Huds(), std::vector<std::string>{C.Refusal});
        }
    }
    Bag().Weight = 1000; // no room for the product's weight
    Use(1, Crystal);
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 身上負重不足! 5"});
}

TEST_F(ItemUseTest, PetPillsKeepToTheirTier)
{
    FTzPetMgr& Pets = *Mgr->m_FTzPetMgr;
    Put(1, PetPill);
    EXPECT_TRUE(Use(1, PetPill).empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 神獸未出戰 5"});
    Pets.SummonSlot = 1;
    EXPECT_TRUE(Use(1, PetPill).empty()) << "an empty pet slot";
    EXPECT_TRUE(Huds().empty());
    Pets.PetSlots[0].PetKind = 3;
    // Counter 2 is the pet's second item-effect byte, which the pet message's
    // field kind 22 sets; the third equipment piece beside it counts nothing.
    std::memset(&Pets.PetSlots[0].PetEquip[2], 0xEE, sizeof(_ZK_ObjType));
    auto SetCounter = [](BYTE Used)
    {
        FSMessagePacket P{};
        P.MainID = ZKMSG_Pet;
        P.SubID = static_cast<BYTE>(EPetSub::SlotField);
        const BYTE Payload[] = {1, 22, Used};
        P.Length = sizeof(Payload);
        std::memcpy(P.Payload, Payload, sizeof(Payload));
        FZKNetRcv().RCV_Pet(P);
    };
    const struct
    {
        BYTE Used;
        const char* Refusal;
    } Cases[] = {{2, "hud 前階物品使用未完全 5"}, {25, "hud 使用已達上限 5"}, {24, nullptr}, {5, nullptr}};
    for (const auto& C : Cases)
    {
        SetCounter(C.Used);
        ASSERT_EQ(Pets.PetSlots[0].BonusAgility, C.Used);
        const std::vector<FNetCall> Sent = Use(1, PetPill);
        if (C.Refusal)
        {
            EXPECT_TRUE(Sent.empty()) << int(C.Used);
            EXPECT_EQ(Huds(), std::vector<std::string>{C.Refusal});
            continue;
        }
        ASSERT_EQ(Sent.size(), 1u) << int(C.Used);
        EXPECT_EQ(Sent[0].Name, "Send_PetItemPacket");
        // {24, the summoned pet, the item, the slot} end the message.
        ASSERT_GE(Sent[0].Wire.size(), 5u);
        const std::string Tail = Sent[0].Wire.substr(Sent[0].Wire.size() - 5);
        EXPECT_EQ(Tail[0], 24);
        EXPECT_EQ(Tail[1], 1);
        WORD ItemID = 0;
        std::memcpy(&ItemID, Tail.data() + 2, 2);
        EXPECT_EQ(ItemID, PetPill);
        EXPECT_EQ(Tail[4], 1);
    }
}

TEST_F(ItemUseTest, TeamItemsNeedAFriendOnLineInTheTeam)
{
    Put(1, TeamItem);
    FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
    FXqSocietyMgr& Society = *Mgr->m_FXqSocietyMgr;
    EXPECT_TRUE(Use(1, TeamItem).empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 需為組隊狀態才可使用 3"});
    Fight.PartyMemberCount = 3;
    Fight.TeamMembers[0].RoleID = 9;
    Fight.TeamMembers[1].RoleID = 21;
    Fight.TeamMembers[2].RoleID = 22;
    EXPECT_TRUE(Use(1, TeamItem).empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 隊伍中須有好友才可使用 3"});
    Society.FriendList[0].RoleID = 21;
    Society.FriendList[1].RoleID = 22;
    Society.FriendNum = 2;
    EXPECT_TRUE(Use(1, TeamItem).empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 好友須在線上才可使用 3"});
    Society.FriendList[1].Status = 1;
    Bag().Items[0].State = 4; // the team request names its own slot, never another
    EXPECT_EQ(Use(1, TeamItem, true), std::vector<FNetCall>{UseRequest(1, TeamItem)});
}

TEST_F(ItemUseTest, AReviveTokenAsksForADeadPlayerAndPrefersBindType6)
{
    Put(2, OtherToken);
    Put(9, Token);
    FZkPlayer* Other = new FZkPlayer();
    Other->RoleID = 77;
    std::strcpy(Other->Name, "阿福");
    Mgr->m_FZkRoleMgr->AddPlayer(Other);
    AZkBasePawn* Pawn = Spawn<AZkBasePawn>();
    ASSERT_TRUE(Pawn);
    Pawn->OwnerRole = Other;
    Mgr->LClickActor = Pawn;
    Mgr->LClickActorType = 1;

    Use(2, OtherToken);
    EXPECT_TRUE(GUI->Of("open ZKGUI.ZK_YNBox").empty()) << "a living target";
    Other->RoleState = FZkPlayer::STATE_Dead;
    Use(2, OtherToken);
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_YNBox"),
              std::vector<std::string>{"open ZKGUI.ZK_YNBox 確認要使用1個免死金牌復活 阿福? "});
    Net->Calls.clear();
    FZkItemMgr::ReviveByItem_Yes();
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_ReviveOtherByItem", {77, 9, Token}}}));
    Mgr->LClickActor = nullptr;
}

TEST_F(ItemUseTest, ALockedItemForAnotherItemSaysSoTwice)
{
    Put(4, Gem, 3).State = 2;
    EXPECT_TRUE(Use(4, Gem).empty());
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 物品鎖定中，無法使用 3"});
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 物品鎖定中，無法使用"});
    Bag().Items[3].State = 0;
    GUI->LockKinds[4] = 4; // the page's own lock
    Use(4, Gem);
    EXPECT_EQ(GUI->Chat.size(), 1u);
    GUI->LockKinds.clear();
    Use(4, Gem);
    EXPECT_TRUE(GUI->Saw("lock 4 4"));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_TransItem 10060 4:3"));
}

TEST_F(ItemUseTest, AKeyBoxAsksWithTheKeyAndOpensWithIt)
{
    Put(1, KeyBox);
    Use(1, KeyBox);
    EXPECT_EQ(GUI->Of("latest "), std::vector<std::string>{"latest 『鑰匙』不足 3"});
    Put(5, Key, 2);
    Use(1, KeyBox);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 開啟此寶箱將扣除『鑰匙x1』 "));
    EXPECT_TRUE(GUI->Saw("lock 5 7") && GUI->Saw("lock 1 7"));
    EXPECT_EQ(Model->BoxKeySlot, 5);
    EXPECT_EQ(Model->BoxItemID, KeyBox);
    Net->Calls.clear();
    FZkItemMgr::GoldBoxAndKey_Yes();
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_UseItemWithKey", {5, Key, 1, KeyBox, 21}}}));
    EXPECT_EQ(Model->BoxSlot, 0) << "the answer forgets the box";
    EXPECT_TRUE(GUI->Saw("unlockeid 7"));
}

TEST_F(ItemUseTest, ConsumablesAskOrOpenTheirPages)
{
    _ZK_ItemDataType Wine = ItemRecord(10090, 30, "清酒");
    Wine.Effect1 = 5;
    _ZK_ItemDataType Scroll = ItemRecord(10091, 204);
    Scroll.Effect1 = 6;
    _ZK_ItemDataType Pack = ItemRecord(10092, 200);
    Pack.Effect1 = 30;
    Pack.Value1 = 3; // the turtle pack, bit 2
    Write("Object.dat", std::vector<_ZK_ItemDataType>{Wine, Scroll, Pack});
    Items->ReadItemData();
    Put(3, 10090);
    EXPECT_TRUE(Use(3, 10090).empty());
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 使用「清酒」可消除5點疲勞度,是否使用? "));
    FZkItemMgr::UseItem_Yes();
    EXPECT_EQ(Net->Calls, std::vector<FNetCall>{UseRequest(3, 10090)});

    Put(1, 10091);
    Use(1, 10091);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.XQ_TeleportScroll 0 10091"));

    Put(2, 10092);
    Use(2, 10092);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 使用「烏龜表情包」，使用後可新增40個表情符號，是否使用? "));
    Model->ItemSpent[30] = 0x04;
    GUI->OpenPages.clear();
    Use(2, 10092);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox 身上已有「烏龜表情包」使用效果，物品不需重複使用。 "));
}

TEST_F(ItemUseTest, ServiceItemsOpenTheirPagesOrTakeThePlainUse)
{
    const std::string FlowerPage = "open ZKGUI.XQ_SendFlower " + std::to_string(Flower) + "|3|0|2 ";
    const struct
    {
        WORD ItemID;
        INT Slot;
        std::vector<std::string> Seen;
        std::vector<FNetCall> Sent;
    } Cases[] = {
        {BankCard5, 1, {}, {UseRequest(1, BankCard5)}},
        {BankCard3,
         2,
         {"open ZKGUI.XQ_UseCBank 1 ", "modal ZKGUI.XQ_Item ZKGUI.XQ_UseCBank"},
         {UseRequest(2, BankCard3)}},
        {Flower, 3, {FlowerPage}, {}},
        {FateProp, 4, {"hud 請結交一位以上有緣人方可使用 5"}, {}},
    };
    for (const auto& C : Cases)
    {
        Put(C.Slot, C.ItemID);
        EXPECT_EQ(Use(C.Slot, C.ItemID), C.Sent) << C.ItemID;
        EXPECT_EQ(GUI->Log, C.Seen) << C.ItemID;
    }
    Mgr->m_FXqSocietyMgr->FateNum = 1;
    EXPECT_EQ(Use(4, FateProp), std::vector<FNetCall>{UseRequest(4, FateProp)});

    // A return scroll whose slot was emptied: the first one without a lock
    // mark is used, whatever its protection lock.
    Put(6, ReturnScroll).State = 4;
    Put(8, ReturnScroll).TimeLock = 5;
    EXPECT_EQ(Use(5, ReturnScroll), (std::vector<FNetCall>{{"Send_ReturnScroll", {1, 0, 0}}}));
    EXPECT_EQ(Model->ReturnScrollSlot, 8);
}

TEST_F(ItemUseTest, AStoneIsSlottedOnceAndAnUnknownOneDoesNothing)
{
    Put(4, Stone);
    Put(5, UnknownStone);
    EXPECT_EQ(Use(4, Stone), (std::vector<FNetCall>{{"Send_UseHenshinStone", {4}}, UseRequest(4, Stone)}));
    Mgr->m_VORN_HenshinMgr->StoneSlots[2].bFilled = 1;
    EXPECT_EQ(Use(4, Stone), std::vector<FNetCall>{UseRequest(4, Stone)});
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 無法裝備相同魔仙靈石 5"});
    EXPECT_TRUE(Use(5, UnknownStone).empty());
}
} // namespace ItemUseTestLocal
