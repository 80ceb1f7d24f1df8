// The equipment message (151/3): the looks of players in range by the part
// table and the hide flags, the own equip results with their records, pages
// and sounds, the wardrobe kinds, and the bounds: slots and numbers out of
// range and messages shorter than their fields change nothing.
#include "EquipNetFixture.h"

#include "roles/player/FightQueueData.h"

#include <algorithm>

namespace NetRcvItemEquipmentTestLocal
{
using Wire::Le;

// Each test builds a payload, passes it to Send with sub 3, and then reads three places: the equip
// fields of Own and Other, the own records through Worn and Bag, and the GUI log. The first
// payload byte is the kind; the second argument of Le is a field's width in bytes.
class NetRcvItemEquipmentTest : public EquipNetWorld
{
protected:
    void SetUp() override
    {
        // The base has to run first: the next statement writes through Own and Other, which this
        // class does not set itself.
        EquipNetWorld::SetUp();
        // Shows stay queued, so that the test sees what was asked for.
        Own->bPlayingAnim = Other->bPlayingAnim = 1;
    }
    // What a player was asked to show since the last call: "on <avatar
    // part> <item>" or "off <avatar part>".
    static std::vector<std::string> Shows(FZkPlayer& Player)
    {
        std::vector<std::string> Out;
        // Reading drains the queue, so a second call reports only what was asked for in between.
        // Entries of other kinds are freed too, but leave no line.
        for (ZkFightQueueData* Entry : Player.FightQueue)
        {
            // A put-on entry carries the avatar part in ByteB and the item ID in SkillID.
            if (Entry->Kind == FQ_PutOnEquipment)
                Out.push_back("on " + std::to_string(Entry->ByteB) + " " + std::to_string(Entry->SkillID));
            else if (Entry->Kind == FQ_TakeOffEquipment)
                Out.push_back("off " + std::to_string(Entry->ByteB));
            // The entry is freed only after its fields have been read, and for every kind, because
            // the array holds bare pointers.
            ZkFreeFightQueueData(Entry);
        }
        // Without this the next call would walk over entries that are already freed.
        Player.FightQueue.Empty();
        return Out;
    }
    void TearDown() override
    {
        // Called only to free what is still queued. It has to come before the base's TearDown,
        // while Own and Other can still be used.
        Shows(*Own);
        Shows(*Other);
        EquipNetWorld::TearDown();
    }
    // Kind 2: a look put on (the weapon value only for parts 1 and 2).
    void PutOn(DWORD Role, BYTE Part, WORD ItemID, WORD WeaponValue = 0, BYTE AuraA = 0, BYTE AuraB = 0)
    {
        // The message has no length field for this: the part alone decides whether two more bytes
        // follow the item. A whole message is 10 bytes, or 12 for parts 1 and 2.
        const std::string Weapon = Part == 1 || Part == 2 ? Le(WeaponValue, 2) : "";
        Send(3, Le(2, 1) + Le(Role, 4) + Le(Part, 1) + Le(ItemID, 2) + Weapon + Le(AuraA, 1) + Le(AuraB, 1));
    }
    void TakeOff(DWORD Role, BYTE Part)
    {
        // Taking off names no item, but parts 1 and 2 still carry the two bytes of the weapon
        // value, so a message is 8 or 10 bytes long.
        const std::string Weapon = Part == 1 || Part == 2 ? Le(0, 2) : "";
        Send(3, Le(4, 1) + Le(Role, 4) + Le(Part, 1) + Weapon + Le(0, 1) + Le(0, 1));
    }
    // One kind serves both directions. The records of worn slot and bag place are exchanged, so
    // whichever side holds the item decides whether it is put on or taken off.
    void OwnDone(BYTE Equip, BYTE Place) { Send(3, Le(3, 1) + Le(Equip, 1) + Le(Place, 1)); }
};

using Strings = std::vector<std::string>;

TEST_F(NetRcvItemEquipmentTest, RefusalsTellTheirReasonAndUnknownReasonsAnEmptyLine)
{
    const struct
    {
        BYTE Reason;
        const char* Line;
    } Cases[] = {
        {1, "hud 無此物品 3"},
        {2, "hud 物品使用中，無法裝備 3"},
        {3, "hud 物品無法裝備在該位置 3"},
        {4, "hud 裝備使用中無法脫下 3"},
        {7, "hud 租用物品已到期，無法裝備 3"},
        {5, "hud  3"},
        {200, "hud  3"},
    };
    for (const auto& Case : Cases)
    {
        // Hud() is compared with exactly one line, so lines of the case before must be gone.
        Clear();
        Send(3, Le(1, 1) + Le(Case.Reason, 1));
        // For reasons 5 and 200 a line is still written, with an empty text; hence the two spaces
        // in "hud  3".
        EXPECT_EQ(Hud(), Strings{Case.Line}) << int(Case.Reason);
    }
}

TEST_F(NetRcvItemEquipmentTest, AHiddenHatIsWornButNotShownAndTheOwnIDChangesTheOwnLook)
{
    Own->DisplayFlags = 0x0001; // flag A bit 0: no hat
    // Message part 3 is avatar part 2 and worn field 2. The flag changes only the show, which
    // becomes a take-off; the hat's ID and both aura values are stored all the same.
    PutOn(OWN_ID, 3, HAT, 0, 4, 5);
    EXPECT_EQ(Shows(*Own), Strings{"off 2"});
    EXPECT_EQ(Own->ServerEquipIDs[2], HAT);
    EXPECT_EQ(Own->EquipAuraClass, 4);
    EXPECT_EQ(Own->EquipAuraLevel, 5);
    EXPECT_EQ(GUIData->bEquipChanged, 1);
    // The role ID picks the player, so a message for OWN_ID must leave Other's queue and fields
    // alone.
    EXPECT_TRUE(Shows(*Other).empty());
    EXPECT_EQ(Other->ServerEquipIDs[2], 0);

    PutOn(OTHER_ID, 3, HAT);
    EXPECT_EQ(Shows(*Other), Strings{"on 2 " + std::to_string(HAT)}) << "another player hides nothing";
}

TEST_F(NetRcvItemEquipmentTest, PartsTakeTheirAvatarPartsAndPartZeroTheDefinitionsPart)
{
    // Several message parts share one target: 11 and 27 both go to avatar part 8 and field 10.
    // Parts 30 and 32 are shown but kept in no field, and 12 and 28 do neither.
    const struct
    {
        BYTE Part;
        const char* Shown; // null: no look
        int Worn;          // the worn-item field that keeps the item, -1 none
    } Cases[] = {
        {0, "on 4", 4}, // the coat's definition names part 5
        {8, "on 10", 7},   {11, "on 8", 10},  {21, "on 4", 4},   {27, "on 8", 10},
        {30, "on 12", -1}, {32, "on 14", -1}, {12, nullptr, -1}, {28, nullptr, -1},
    };
    // An item without a definition keeps the message's part.
    for (const auto& Case : Cases)
    {
        // The check below wants every field but one to be 0. Without the reset, field 10 from part
        // 11 would still be set when part 21 expects field 4 alone.
        std::fill(std::begin(Other->ServerEquipIDs), std::end(Other->ServerEquipIDs), 0);
        const WORD Item = Case.Part == 0 ? COAT : UNDEFINED;
        PutOn(OTHER_ID, Case.Part, Item);
        const Strings Expected =
            Case.Shown ? Strings{std::string(Case.Shown) + " " + std::to_string(Item)} : Strings{};
        EXPECT_EQ(Shows(*Other), Expected) << "part " << int(Case.Part);
        // All fields are compared, so that an item written to a wrong one is noticed. Worn -1
        // matches no index and thus demands zeros throughout.
        for (int i = 0; i < FZkPlayer::SERVER_EQUIPS; i++)
            EXPECT_EQ(Other->ServerEquipIDs[i], i == Case.Worn ? Item : 0)
                << "part " << int(Case.Part) << " field " << i;
    }
}

TEST_F(NetRcvItemEquipmentTest, WeaponsShowTheirLookAndForeignLooksAreShownButNotKept)
{
    // Part 17 is the first weapon's look. It has its own field, 14, but shares avatar part 1 with
    // the weapon in field 0.
    PutOn(OTHER_ID, 17, BLADE_LOOK);
    EXPECT_EQ(Other->ServerEquipIDs[14], BLADE_LOOK);
    // The sword is recorded, yet the look already worn wins the show. That is why BLADE_LOOK is
    // queued twice and SWORD never.
    PutOn(OTHER_ID, 1, SWORD, 30);
    EXPECT_EQ(Other->ServerEquipIDs[0], SWORD);
    EXPECT_EQ(Shows(*Other),
              (Strings{"on 1 " + std::to_string(BLADE_LOOK), "on 1 " + std::to_string(BLADE_LOOK)}));
    EXPECT_EQ(Other->WeaponWDValue, 30) << "the weapon value goes with the shown item";

    // Part 18 belongs to field 15 and avatar part 6. The show goes ahead, while the field stays 0
    // because the piece is of another part.
    PutOn(OTHER_ID, 18, LOOK); // a piece of part 19 as the second weapon's look
    EXPECT_EQ(Other->ServerEquipIDs[15], 0);
    EXPECT_EQ(Shows(*Other), Strings{"on 6 " + std::to_string(LOOK)});

    TakeOff(OTHER_ID, 17);
    EXPECT_EQ(Other->ServerEquipIDs[14], 0);
    EXPECT_EQ(Shows(*Other), Strings{"off 1"});
    // Written straight into the field, so that no show is queued and the next Shows holds only
    // what taking off the weapon causes.
    Other->ServerEquipIDs[14] = BLADE_LOOK;
    TakeOff(OTHER_ID, 1);
    EXPECT_EQ(Other->ServerEquipIDs[0], 0);
    EXPECT_EQ(Shows(*Other), Strings{"on 1 " + std::to_string(BLADE_LOOK)})
        << "the look stays when the weapon goes";
}

TEST_F(NetRcvItemEquipmentTest, TakingOffTouchesTheOwnRecordsOnlyForTheOwnRole)
{
    // Both sides wear the coat, in the own record and in Other's field, so that a message for the
    // wrong role would be seen on either.
    Worn(5).ItemID = COAT;
    Other->ServerEquipIDs[4] = COAT;
    TakeOff(OTHER_ID, 5);
    EXPECT_EQ(Other->ServerEquipIDs[4], 0);
    EXPECT_EQ(Shows(*Other), Strings{"off 4"});
    EXPECT_EQ(Worn(5).ItemID, COAT);
    // The attribute page is refreshed for the own role only, whereas the item page and main menu
    // are updated for another player's take-off as well.
    EXPECT_FALSE(Updated("ZKGUI.JQ_RoleAttr", 0));
    EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 2));
    EXPECT_TRUE(Updated("ZKGUI.ZK_MainMenu", 15));

    Clear();
    // While this is set, an own take-off also tells the player that the running process is
    // cancelled.
    GUIData->FreshRunning = 1;
    TakeOff(OWN_ID, 5);
    EXPECT_EQ(Worn(5).ItemID, 0);
    EXPECT_TRUE(Updated("ZKGUI.JQ_RoleAttr", 0));
    EXPECT_EQ(Hud(), Strings{"hud 重整取消! 3"});
}

TEST_F(NetRcvItemEquipmentTest, UnknownRolesChangeNothing)
{
    PutOn(UNKNOWN_ID, 3, HAT);
    TakeOff(UNKNOWN_ID, 3);
    // An unknown role stops the message before the page updates, which a take-off for a known
    // foreign role does cause.
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(GUIData->bEquipChanged, 0);
}

TEST_F(NetRcvItemEquipmentTest, OwnEquipExchangesTheRecordsOpensTheAttributesAndSoundsThePutOnItem)
{
    // The 30 is the record's value. Finding it in the worn slot afterwards shows that the record
    // moved with its fields, not just the item ID.
    PutInBag(4, SWORD, 30);
    OwnDone(1, 4);
    EXPECT_EQ(Worn(1).ItemID, SWORD);
    EXPECT_EQ(Worn(1).Value, 30);
    EXPECT_EQ(Bag(4).ItemID, 0);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_RoleAttr  "));
    // Gives the position in the log, or the log's size for a missing entry, so a missing left side
    // fails the comparisons below.
    const auto At = [this](const std::string& Entry)
    { return std::find(GUI->Log.begin(), GUI->Log.end(), Entry) - GUI->Log.begin(); };
    // The page must be open before it gets its updates, and update 1000 comes before update 0.
    EXPECT_LT(At("open ZKGUI.JQ_RoleAttr  "), At("update ZKGUI.JQ_RoleAttr 1000"));
    EXPECT_LT(At("update ZKGUI.JQ_RoleAttr 1000"), At("update ZKGUI.JQ_RoleAttr 0"));
    EXPECT_FALSE(Updated("ZKGUI.JQ_RoleAttr", 4)) << "slot 1 has no look of the page's own";
    EXPECT_EQ(Heard(), Strings{"5z"});
    EXPECT_EQ(GUIData->bEquipChanged, 1);

    // The unequip: the record comes back and the bag's item is heard.
    Worn(3).ItemID = HAT;
    // Here slot 3 is filled and place 9 empty, so the same message moves the hat into the bag.
    OwnDone(3, 9);
    EXPECT_EQ(Worn(3).ItemID, 0);
    EXPECT_EQ(Bag(9).ItemID, HAT);
    EXPECT_TRUE(Updated("ZKGUI.JQ_RoleAttr", 4));
    // The log was not cleared, so the sword's sound from the first exchange is still in front.
    EXPECT_EQ(Heard(), (Strings{"5z", "6z"}));
}

TEST_F(NetRcvItemEquipmentTest, OwnEquipSlotsOutsideTheirRangesAreSkipped)
{
    PutInBag(1, SWORD);
    PutInBag(200, HAT);
    // Each pair breaks one bound and keeps the other number valid: 0 and 33 lie around worn slots
    // 1 to 32, 0 and 201 around bag places 1 to 200.
    for (const auto& [Equip, Place] : {std::pair{0, 1}, {33, 1}, {1, 0}, {1, 201}})
        OwnDone(static_cast<BYTE>(Equip), static_cast<BYTE>(Place));
    EXPECT_EQ(Bag(1).ItemID, SWORD);
    EXPECT_TRUE(GUI->Log.empty());
    OwnDone(32, 200);
    EXPECT_EQ(Worn(32).ItemID, HAT) << "slots 32 and 200 are the last ones";
}

TEST_F(NetRcvItemEquipmentTest, AWardrobePiecePutOnFillsItsSlotFromTheDefinition)
{
    Mgr->m_FJqClosetMgr->AddClothToCloset(LOOK_NUMBER);
    // Makes sure the piece is there; otherwise the count of 0 checked after the message would
    // prove nothing.
    ASSERT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 1);
    // After the kind come the slot, the time lock and the wardrobe number. Durability is not sent,
    // so the 50 below has to come from the definition.
    Send(3, Le(6, 1) + Le(19, 1) + Le(12, 1) + Le(LOOK_NUMBER, 2));
    EXPECT_EQ(Hud(), Strings{"hud 裝備<華服>成功 5"});
    EXPECT_EQ(Worn(19).ItemID, LOOK);
    EXPECT_EQ(Worn(19).Durability, 50);
    EXPECT_EQ(Worn(19).MaxDurability, 50);
    EXPECT_EQ(Worn(19).TimeLock, 12);
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 0);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_RoleAttr  "));
    EXPECT_TRUE(Updated("ZKGUI.JQ_Closet", 2));
    EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 1));
    EXPECT_EQ(Heard(), Strings{"8z"});

    // Out of the look slots, out of the numbers, or a number without a piece.
    Clear();
    // Slot 16 is just before the look slots and 33 just after the last slot. Number 12001 is one
    // past the 12000 numbers that the 1500-byte bitmap can hold.
    for (const auto& [Slot, Number] :
         {std::pair{16, int(LOOK_NUMBER)}, {33, int(LOOK_NUMBER)}, {19, 0}, {19, 12001}, {19, 4}})
        Send(3, Le(6, 1) + Le(Slot, 1) + Le(0, 1) + Le(Number, 2));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvItemEquipmentTest, AWornPiecePutAwayIsClearedEvenWithoutAPieceForItsNumber)
{
    Worn(20).ItemID = LOOK;
    // The slot is cleared before or regardless of the lookup; only the line, the sound and the new
    // wardrobe piece depend on the number.
    Send(3, Le(7, 1) + Le(20, 1) + Le(4, 2)); // number 4 names no piece
    EXPECT_EQ(Worn(20).ItemID, 0);
    EXPECT_TRUE(Hud().empty());

    Worn(20).ItemID = LOOK;
    // The 21 extra bytes change nothing: the message above did its work without them.
    Send(3, Le(7, 1) + Le(20, 1) + Le(LOOK_NUMBER, 2) + std::string(21, '\0'));
    EXPECT_EQ(Worn(20).ItemID, 0);
    EXPECT_EQ(Hud(), Strings{"hud 成功將<華服>放入置衣櫃 5"});
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 1);
    EXPECT_TRUE(Updated("ZKGUI.JQ_Closet", LOOK_NUMBER + 100));
    EXPECT_EQ(Heard(), Strings{"8z"});
}

TEST_F(NetRcvItemEquipmentTest, WardrobeNumbersComeAndGoAndTheWholeWardrobeNeedsItsWholeBitmap)
{
    Send(3, Le(8, 1) + Le(LOOK_NUMBER, 2));
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 1);
    Send(3, Le(9, 1) + Le(LOOK_NUMBER, 2));
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 0);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.XQ_Item  "));

    std::string Bits(1500, '\0');
    // Numbers start at 1 and fill each byte from its lowest bit. Number 10, for example, is bit 1
    // of byte 1, since 9 / 8 = 1 and 9 % 8 = 1.
    Bits[(LOOK_NUMBER - 1) / 8] = static_cast<char>(1 << ((LOOK_NUMBER - 1) % 8));
    Send(3, Le(10, 1) + Bits);
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 1);
    // One byte short and all zero: had it been applied, the wardrobe would be empty, so the count
    // of 1 tells dropping from applying.
    Send(3, Le(10, 1) + std::string(1499, '\0'));
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 1) << "a short bitmap is dropped";
    Send(3, Le(10, 1) + std::string(1500, '\0'));
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 0) << "an empty bitmap empties the wardrobe";

    Clear();
    // Only code 1 has a line; code 2 is passed over silently.
    Send(3, Le(12, 1) + Le(2, 1));
    EXPECT_TRUE(Hud().empty());
    Send(3, Le(12, 1) + Le(1, 1));
    EXPECT_EQ(Hud(), Strings{"hud 置衣櫃已有相同配件 3"});
}

TEST_F(NetRcvItemEquipmentTest, MessagesShorterThanTheirFieldsChangeNothing)
{
    // The sword gives the cut kind 3 message something it could wrongly move.
    PutInBag(4, SWORD);
    const std::string Whole[] = {
        Le(2, 1) + Le(OTHER_ID, 4) + Le(1, 1) + Le(SWORD, 2) + Le(30, 2) + Le(0, 2),
        Le(4, 1) + Le(OWN_ID, 4) + Le(1, 1) + Le(0, 2) + Le(0, 2),
        Le(3, 1) + Le(1, 1) + Le(4, 1),
        Le(6, 1) + Le(19, 1) + Le(0, 1) + Le(LOOK_NUMBER, 2),
        Le(8, 1) + Le(LOOK_NUMBER, 2),
        Le(1, 1) + Le(1, 1),
    };
    // Only the last byte is missing, so the fields before it are complete and would show if they
    // were applied before the length was checked.
    for (const std::string& Message : Whole)
        Send(3, Message.substr(0, Message.size() - 1));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Shows(*Other).empty());
    EXPECT_EQ(Bag(4).ItemID, SWORD);
    EXPECT_EQ(Mgr->m_FJqClosetMgr->GetMyTotalClothNum(), 0);
}
} // namespace NetRcvItemEquipmentTestLocal
