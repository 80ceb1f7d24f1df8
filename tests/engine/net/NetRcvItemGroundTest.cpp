// The ground item messages (151/2) through the item dispatcher: records
// inserted lying or thrown, IDs removed, short and over-counted lists
// refused whole, and the result lines of deleting and picking up.
#include "../roles/pawns/GroundItemFixture.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"

#include <vector>

namespace
{
using Wire::Le;

// One record is 14 bytes: ID, X and Y, a zero byte, the item, its count and the target. The
// default target of 0, 0 makes the item lie.
std::string Record(WORD ID, WORD X, WORD Y, WORD Item, BYTE Count = 1, WORD TargetX = 0, WORD TargetY = 0)
{
    return Le(ID, 2) + Le(X, 2) + Le(Y, 2) + Le(0, 1) + Le(Item, 2) + Le(Count, 1) + Le(TargetX, 2) +
           Le(TargetY, 2);
}

// Messages enter through RCV_ItemMisc, so the choice of handler by sub is tested along with the
// handler. Results are read from the PickUps list and the GUI log.
class NetRcvItemGroundTest : public GroundItemWorld
{
protected:
    void SetUp() override
    {
        GroundItemWorld::SetUp();
        ZkRcvForgetLoggedMessages();
    }
    // Kind is the first payload byte, and sub 2 is the ground item message; the last test passes
    // another sub.
    void Send(BYTE Kind, const std::string& Rest, BYTE Sub = 2)
    {
        const std::string Payload = Le(Kind, 1) + Rest;
        FSMessagePacket P = Wire::Packet(ZKMSG_ItemMisc, Sub, Payload);
        FZKNetRcv().RCV_ItemMisc(P);
    }
};

TEST_F(NetRcvItemGroundTest, AppearingRecordsAreInsertedInOrderLyingOrThrown)
{
    Send(1, Le(3, 2) + Record(11, 100, 200, POTION) + Record(12, 150, 250, GEM, 4, 160, 260) +
                Record(13, 170, 270, POTION, 1, 5, 0));
    // Stops the test if records are missing, as the checks below index the list.
    ASSERT_EQ(Items->PickUps.Num(), 3);
    EXPECT_EQ(Items->PickUps(0)->GroundObjID, 11);
    EXPECT_EQ(Items->PickUps(0)->DropMode, DROP_Lying);
    // The second record starts at offset 17: its fields land whole.
    AZkPickUp* Thrown = Items->PickUps(1);
    EXPECT_EQ(Thrown->GroundObjID, 12);
    EXPECT_EQ(Thrown->ItemID, GEM);
    EXPECT_EQ(Thrown->DropMode, DROP_Thrown);
    EXPECT_EQ(ZkTest::Big5(Thrown->LabelText), "寶石x4");
    // The landing spot is the record's own X, 150, and not the target's 160.
    EXPECT_FLOAT_EQ(Thrown->LandingSpot.X, 150.f);
    // Target X 5 with target Y 0 is no target.
    EXPECT_EQ(Items->PickUps(2)->DropMode, DROP_Lying);
}

TEST_F(NetRcvItemGroundTest, VanishingIDsAreRemovedAndUnknownOnesChangeNothing)
{
    Send(1, Le(2, 2) + Record(11, 100, 200, POTION) + Record(12, 150, 250, GEM));
    // Known ID first, unknown second: the unknown one must neither undo the removal nor take
    // another item with it.
    Send(2, Le(2, 2) + Le(11, 2) + Le(99, 2));
    ASSERT_EQ(Items->PickUps.Num(), 1);
    EXPECT_EQ(Items->PickUps(0)->GroundObjID, 12);
}

TEST_F(NetRcvItemGroundTest, ShortOrOverCountedListsApplyNothing)
{
    // The one item that has to survive every case below, as both its ID and the count of 1 are
    // checked.
    Send(1, Le(1, 2) + Record(11, 100, 200, POTION));
    // The counts are chosen to mislead a size check: 0x8000 IDs of 2 bytes need 65536 bytes, which
    // is 0 when kept in 16 bits. The short ID lists begin with 11, so applying them up to their
    // end would remove the item.
    const struct
    {
        BYTE Kind;
        std::string Rest;
    } Cases[] = {
        {1, Le(2, 2) + Record(12, 100, 200, POTION)},               // two announced, one sent
        {1, Le(1, 2) + Record(12, 100, 200, POTION).substr(0, 13)}, // one byte short
        {1, Le(0xFFFF, 2) + Record(12, 100, 200, POTION)},          // a count far past the payload
        {1, Le(1, 1)},                                              // the count cut in half
        {2, Le(2, 2) + Le(11, 2)},                                  // two IDs announced, one sent
        {2, Le(0x8000, 2) + Le(11, 2)},
    };
    for (const auto& Case : Cases)
    {
        Send(Case.Kind, Case.Rest);
        ASSERT_EQ(Items->PickUps.Num(), 1)
            << "kind " << int(Case.Kind) << " of " << Case.Rest.size() << " bytes";
        EXPECT_EQ(Items->PickUps(0)->GroundObjID, 11);
    }
    // A count of 0 is a whole message with nothing in it.
    Send(1, Le(0, 2));
    EXPECT_EQ(Items->PickUps.Num(), 1);
}

TEST_F(NetRcvItemGroundTest, ResultCodesShowTheirLines)
{
    const struct
    {
        BYTE Kind, Code;
        const char* Line; // null: none
    } Cases[] = {
        {3, 1, "刪除物品成功!"},
        {3, 4, "物品使用中,無法刪除!"},
        {3, 5, "無此物品!"},
        {3, 6, nullptr},
        {4, 1, nullptr},
        {4, 2, "無此地上物!"},
        {4, 6, "身上負重限制或物品空間不足，無法撿拾!"},
        {4, 7, nullptr},
        {0, 2, nullptr},
        {5, 2, nullptr},
    };
    for (const auto& Case : Cases)
    {
        GUI->Log.clear();
        Send(Case.Kind, Le(Case.Code, 1));
        std::vector<std::string> Expected;
        if (Case.Line)
            Expected.push_back(std::string("hud ") + Case.Line + " 5");
        // Deleting refreshes this page after the line for every code here, even 6, which has no
        // line; picking up never does.
        if (Case.Kind == 3)
            Expected.push_back("update ZKGUI.XQ_AddWDPoint 0");
        EXPECT_EQ(GUI->Log, Expected) << "kind " << int(Case.Kind) << " code " << int(Case.Code);
    }
    GUI->Log.clear();
    Send(3, ""); // the code missing
    // Without its code the message is dropped before the page update too.
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvItemGroundTest, OtherItemSubsStayUnbuilt)
{
    // The payload is the one that inserts an item under sub 2, so only the sub can be the reason
    // that nothing appears.
    Send(1, Le(1, 2) + Record(11, 100, 200, POTION), 5);
    EXPECT_EQ(Items->PickUps.Num(), 0);
}
} // namespace
