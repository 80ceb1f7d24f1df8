// Binding, item-spend values, the look bonus and the time protection locks
// (151/18, 24, 32, 33, 34, 35): the notices of each lock change, the change
// bits kept from the lock kinds to the hours only while the lock page is
// open, entries outside their arrays skipped, and short lists dropped
// whole.
#include "ItemNoticeFixture.h"

#include "items/FJqClosetMgr.h"
#include "pets/FTzPetMgr.h"

namespace NetRcvItemLocksTestLocal
{
using ItemNet::Le;

// Sends the lock, binding, item-spend and look-bonus messages and checks what they leave in the
// GUI data and in the bag, worn and pet records. Kind locks need two messages in order: 151/33
// brings one bit for each kind, and the 151/35 that follows brings the hours and tells the change.
// Single-item locks come as three counted lists in one message, which Locks builds. FLogLines
// takes the place of GLog in the last test, so that the lines logged for short messages can be
// counted.
class FLogLines : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, EName) override { Lines.push_back(appToUtf8(Text)); }
    std::vector<std::string> Lines;
};

class NetRcvItemLocksTest : public ItemNoticeWorld
{
protected:
    // The page counts as open while its name is in OpenPages; clearing that list closes it.
    void OpenLockPage() { GUI->OpenPages.push_back("ZKGUI.VORN_ItemLock"); }
    // Slot counts from 1 as in the messages and must be 1 to 32. The worn records lie in the raw
    // role data from byte 310 on, so slot 1 is the record at that very offset.
    _ZK_ObjType& Worn(INT Slot)
    {
        return reinterpret_cast<_ZK_ObjType*>(Mgr->GetMyRoleData()->Bytes + 310)[Slot - 1];
    }
    // Both numbers count from 1 as on the wire: PetItem(1, 3) is PetSlots[0].PetEquip[2].
    _ZK_ObjType& PetItem(INT Pet, INT Place)
    {
        return Mgr->m_FTzPetMgr->PetSlots[Pet - 1].PetEquip[Place - 1];
    }
    // The three lists of 151/34: bag and worn entries {slot, lock}, pet
    // entries {pet slot, place, lock}.
    static std::string Locks(const std::vector<std::pair<BYTE, BYTE>>& BagEntries,
                             const std::vector<std::pair<BYTE, BYTE>>& WornEntries = {},
                             const std::vector<std::tuple<BYTE, BYTE, BYTE>>& PetEntries = {})
    {
        // Each list is led by a one-byte count, which is written for an empty list too, so
        // Locks({}) is three zero bytes and still a complete message.
        std::string S = Le(BagEntries.size(), 1);
        for (auto [Slot, Lock] : BagEntries)
            S += Le(Slot, 1) + Le(Lock, 1);
        S += Le(WornEntries.size(), 1);
        for (auto [Slot, Lock] : WornEntries)
            S += Le(Slot, 1) + Le(Lock, 1);
        S += Le(PetEntries.size(), 1);
        for (auto [Pet, Place, Lock] : PetEntries)
            S += Le(Pet, 1) + Le(Place, 1) + Le(Lock, 1);
        return S;
    }
};

using FLines = std::vector<std::string>;

TEST_F(NetRcvItemLocksTest, BindingMarksTheMatchingBagRecordAndTellsTheResult)
{
    PutInBag(4, SWORD);
    Send(18, Le(1, 1) + Le(4, 1) + Le(SWORD, 2));
    EXPECT_EQ(Bag(4).State, 12);
    EXPECT_EQ(Chat(), FLines{"0 裝備綁定成功"});
    EXPECT_EQ(Hud(), FLines{"hud 裝備綁定成功 3"});

    // Another item in the slot stays unbound, but the server's text shows.
    PutInBag(5, MEDICINE);
    Send(18, Le(1, 1) + Le(5, 1) + Le(SWORD, 2));
    EXPECT_EQ(Bag(5).State, 0);
    // The chat was not cleared after the first binding, so two lines mean that this message added
    // its own.
    EXPECT_EQ(Chat().size(), 2u);

    const struct
    {
        std::string Payload;
        FLines Chat;
    } Cases[] = {
        {Le(1, 1) + Le(4, 1) + Le(12345, 2), {}}, // no definition: not even the text
        {Le(2, 1), {"0 物品狀態不符"}},
        {Le(3, 1), {"0 物品種類不符"}},
        {Le(4, 1), {}},
        {Le(1, 1) + Le(4, 1), {}}, // short
    };
    for (const auto& C : Cases)
    {
        GUI->Chat.clear();
        GUI->Log.clear();
        Send(18, C.Payload);
        EXPECT_EQ(Chat(), C.Chat) << C.Payload.size() << " bytes";
        // The HUD shows a line exactly when the chat does, so a silent case must be silent in
        // both.
        EXPECT_EQ(Hud().size(), C.Chat.size());
    }
}

TEST_F(NetRcvItemLocksTest, ItemSpentValuesAreStoredByNumberOrAllTogether)
{
    Send(24, Le(5, 1) + Le(1, 1));
    EXPECT_EQ(GUIData->ItemSpent[5], 1);
    // The capacity rises from 36 to 42, a row of six slots.
    EXPECT_EQ(Mgr->GetMyObjData()->Capacity, 42) << "number 5 adds a bag row";

    std::string All;
    // Number 250 is followed by one byte for each number from 1 to 49. The values 101 to 149 all
    // differ, so a list stored one place off would fail.
    for (INT N = 1; N <= 49; N++)
        All += Le(N + 100, 1);
    Send(24, Le(250, 1) + All);
    for (INT N = 1; N <= 49; N++)
        EXPECT_EQ(GUIData->ItemSpent[N], N + 100) << N;

    // Numbers 0 and 50, or the whole set a byte short, change nothing.
    for (const std::string& Payload :
         {Le(0, 1) + Le(7, 1), Le(50, 1) + Le(7, 1), Le(250, 1) + std::string(48, '\x07'), Le(8, 1)})
        Send(24, Payload);
    // The bad payloads carry the value 7, which none of the stored numbers has, so one stray write
    // would show. Index 0 is never filled and stays 0.
    for (INT N = 0; N < FZkGUIDataMgr::ITEM_SPENT_KINDS; N++)
        EXPECT_EQ(GUIData->ItemSpent[N], N ? N + 100 : 0) << N;
}

TEST_F(NetRcvItemLocksTest, TheLookBonusIsKeptAndItsUseAnswered)
{
    Send(32, Le(1, 1) + Le(3, 1) + Le(20, 1));
    EXPECT_EQ(GUIData->LookBonus[0], 3);
    EXPECT_EQ(GUIData->LookBonus[1], 20);
    EXPECT_TRUE(Updated("ZKGUI.ZK_MainMenu", 309));

    GUI->Log.clear();
    // The first byte tells a plain update (1) from the answer to a use (2). A successful answer
    // brings only the second value, so LookBonus[0] must keep its 3.
    Send(32, Le(2, 1) + Le(1, 1) + Le(25, 1));
    EXPECT_EQ(GUIData->LookBonus[0], 3);
    EXPECT_EQ(GUIData->LookBonus[1], 25);
    EXPECT_EQ(Hud(), FLines{"hud 已獲得造型加成 3"});
    EXPECT_TRUE(Updated("ZKGUI.ZK_MainMenu", 309));

    GUI->Log.clear();
    Send(32, Le(2, 1) + Le(2, 1));
    Send(32, Le(2, 1) + Le(3, 1));
    Send(32, Le(3, 1));
    // The whole log is compared: the failed use gives one line, the other two messages give none,
    // and none of the three refreshes the main menu.
    EXPECT_EQ(GUI->Log, FLines{"hud 造型加成使用失敗！ 3"});
    EXPECT_EQ(GUIData->LookBonus[1], 25);
}

TEST_F(NetRcvItemLocksTest, KindLocksAreToldWithTheHoursOnlyWhenTheLockPageSawTheChange)
{
    OpenLockPage();
    Send(33, Le(0b010, 1));
    EXPECT_EQ(GUIData->ItemLockState.Kinds, 0b010);
    EXPECT_TRUE(Updated("ZKGUI.JQ_Closet", 5));
    // Bit n of Kinds belongs to Hours[n], so 0b010 goes with the second byte. The kind has just
    // been locked, so its line leaves out the 24 hours.
    Send(35, Le(0, 1) + Le(24, 1) + Le(0, 1));
    EXPECT_EQ(GUIData->ItemLockState.Hours[1], 24);
    EXPECT_EQ(Chat(), FLines{"0 所有神獸元神和外型 已上時間保護鎖"});
    GUI->Chat.clear();
    Send(35, Le(0, 1) + Le(24, 1) + Le(0, 1));
    EXPECT_TRUE(Chat().empty()) << "the change is told once";

    // Kind 1 opening and kind 0 closing, seen by the page.
    Send(33, Le(0b001, 1));
    // Kinds went from 0b010 to 0b001, so bits 0 and 1 both changed and are told in bit order. Bit
    // 1 was cleared, and its line names its 12 hours; bit 0 was set, and its line names none.
    Send(35, Le(0, 1) + Le(12, 1) + Le(0, 1));
    EXPECT_EQ(Chat(), (FLines{"0 所有造型類型物品含座騎 已上時間保護鎖",
                              "0 所有神獸元神和外型 物品將在上線時間12小時後解除上鎖狀態"}));

    // With the page closed the kinds change silently.
    GUI->OpenPages.clear();
    GUI->Chat.clear();
    Send(33, Le(0b100, 1));
    Send(35, Le(0, 1) + Le(0, 1) + Le(5, 1));
    EXPECT_EQ(GUIData->ItemLockState.Kinds, 0b100);
    EXPECT_TRUE(Chat().empty());

    // The wardrobe reads the looks' lock from here.
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetClosetTimeLockState(), 0);
    Send(35, Le(5, 1) + Le(0, 1) + Le(0, 1));
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetClosetTimeLockState(), 5);
    // Hours[0] is still 5 here, yet the state becomes 255: a set bit 0 outranks the hours.
    Send(33, Le(0b001, 1));
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetClosetTimeLockState(), 255);
}

TEST_F(NetRcvItemLocksTest, SingleItemLocksTellEachChangeOfABagItem)
{
    const struct
    {
        // A lock of 255 is held without a countdown; other values are hours left. Reaching 255
        // from another value tells the lock, leaving it tells the hours, even 0, and going from
        // hours to 0 tells the release. So 255 to 0 gives the hours text, while 5 to 0 gives the
        // release text.
        BYTE Old, New;
        const char* Text; // null: nothing
    } Cases[] = {
        {0, 255, "0 長劍 已上時間保護鎖"},
        {24, 255, "0 長劍 已上時間保護鎖"},
        {255, 30, "0 長劍 物品將在上線時間30小時後解除上鎖狀態"},
        {255, 0, "0 長劍 物品將在上線時間0小時後解除上鎖狀態"},
        {5, 0, "0 長劍 解除上鎖狀態"},
        {255, 255, nullptr},
        {0, 5, nullptr},
        {5, 6, nullptr},
    };
    for (const auto& C : Cases)
    {
        PutInBag(7, SWORD);
        Bag(7).TimeLock = C.Old;
        GUI->Chat.clear();
        GUI->Log.clear();
        Send(34, Locks({{7, C.New}}));
        EXPECT_EQ(Bag(7).TimeLock, C.New);
        EXPECT_EQ(Chat(), C.Text ? FLines{C.Text} : FLines{}) << int(C.Old) << " to " << int(C.New);
        // The slot's own refresh is 1000 plus its place counted from 0, so slot 7 gives 1006. It
        // comes even when the lock stays as it was.
        EXPECT_EQ(GUI->Log, (FLines{"update ZKGUI.XQ_Item 1006", "update ZKGUI.VORN_ItemLock 1",
                                    "update ZKGUI.XQ_Item 9"}));
    }
}

TEST_F(NetRcvItemLocksTest, SingleItemLocksSkipSlotsOutsideTheirArrays)
{
    PutInBag(36, MEDICINE);
    PutInBag(37, MEDICINE); // beyond the capacity of 36
    // The bag list is bounded by the capacity, not by the 200 records; worn slots end at 32, and
    // pets and their places at 3. A bad entry is passed over without ending its list: bag slot 36
    // comes after 37, and worn slot 1 after 33.
    Send(34, Locks({{0, 255}, {37, 255}, {36, 255}, {201, 255}}, {{0, 9}, {32, 9}, {33, 9}, {1, 8}},
                   {{1, 3, 7}, {3, 1, 6}, {0, 1, 5}, {4, 1, 5}, {1, 4, 5}}));
    EXPECT_EQ(Bag(36).TimeLock, 255);
    EXPECT_EQ(Bag(37).TimeLock, 0);
    EXPECT_EQ(Worn(32).TimeLock, 9);
    EXPECT_EQ(Worn(1).TimeLock, 8);
    EXPECT_EQ(PetItem(1, 3).TimeLock, 7);
    EXPECT_EQ(PetItem(3, 1).TimeLock, 6);
    // Pet 0 pulled up to pet 1 would have put its 5 here.
    EXPECT_EQ(PetItem(1, 1).TimeLock, 0);
    EXPECT_EQ(GUI->Of("update ZKGUI.XQ_Item 10"), FLines{"update ZKGUI.XQ_Item 1035"});
    EXPECT_TRUE(Updated("ZKGUI.JQ_RoleAttr", 0));

    // Empty lists refresh nothing.
    GUI->Log.clear();
    Send(34, Locks({}));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvItemLocksTest, ASingleItemLockListShorterThanItsCountIsDroppedWhole)
{
    FLogLines Log;
    FOutputDevice* Saved = GLog;
    GLog = &Log;
    PutInBag(3, SWORD);
    const std::string Whole = Locks({{3, 255}}, {{1, 9}}, {{1, 1, 7}});
    // The whole message is 10 bytes, so 9 down to 1 are sent. With 3 bytes left the bag list is
    // complete, yet slot 3 must stay unlocked: all three lists have to be checked before the first
    // lock is stored.
    for (size_t Cut = 1; Cut < Whole.size(); ++Cut)
        Send(34, Whole.substr(0, Whole.size() - Cut));
    // GLog is restored before the checks, because a failing ASSERT leaves the test at once and
    // would keep GLog pointing at the destroyed local.
    GLog = Saved;
    EXPECT_EQ(Bag(3).TimeLock, 0);
    EXPECT_EQ(Worn(1).TimeLock, 0);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Chat().empty());
    ASSERT_EQ(Log.Lines.size(), 1u) << "logged once for the ids";
    EXPECT_NE(Log.Lines[0].find("151/34"), std::string::npos) << Log.Lines[0];
}
} // namespace NetRcvItemLocksTestLocal
