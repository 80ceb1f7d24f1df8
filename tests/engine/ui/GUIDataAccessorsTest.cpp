// The UI model's small computations: the item of the next on-line gift and
// the order of two characters by their Big5 bytes.
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

TEST(GUIDataAccessors, TheNextGiftItemFollowsTheGiftsTaken)
{
    FZkGUIDataMgr Data;
    struct
    {
        BYTE Taken;
        DWORD Item;
    } const Cases[] = {{0, 39362}, {1, 39361}, {4, 55105}};
    for (const auto& C : Cases)
    {
        Data.GiftTakeNum = C.Taken;
        EXPECT_EQ(Data.GetCountDownGiftItemID(), C.Item) << int(C.Taken);
    }
}

TEST(GUIDataAccessors, CharactersSortByLeadByteThenTrailByte)
{
    // Big5: 一 A4 40, 乙 A4 41, 世 A5 40.
    struct
    {
        TCHAR A, B;
        INT Order;
    } const Cases[] = {
        {u'一', u'乙', 0x40 - 0x41}, // same lead: the trail decides
        {u'乙', u'一', 0x41 - 0x40},
        {u'乙', u'世', 0xA4 - 0xA5}, // the lead decides before the larger trail
        {u'一', u'一', 0},
        {u'A', u'一', 0x41 - 0xA4}, // a single-byte character by its one byte
        {u'B', u'A', 1},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FZkGUIDataMgr::CompareTCHAR(C.A, C.B), C.Order) << int(C.A) << " " << int(C.B);
}
