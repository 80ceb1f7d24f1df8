// The delivery manager's two receive boxes: their sizes, the selection's
// limits, removal by key and which box the page shows.
#include "items/FVornDeliveryMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The record starts zeroed and strncpy copies at most one byte less than the name field holds, so
// the last byte stays zero and a long sender name is still terminated.
SDelivery_RcvData Record(BYTE Key, const char* Sender = "阿華", DWORD Value = 0)
{
    SDelivery_RcvData R{};
    R.Key = Key;
    std::strncpy(R.SenderName, Sender, sizeof(R.SenderName) - 1);
    R.Value = Value;
    return R;
}

std::vector<int> Keys(const SDelivery_RcvData* Records, BYTE Count)
{
    std::vector<int> Out;
    for (int i = 0; i < Count; i++)
        Out.push_back(Records[i].Key);
    return Out;
}
} // namespace

TEST(DeliveryMgr, EachBoxIgnoresRecordsPastItsSize)
{
    FVornDeliveryMgr M;
    // Keys 0 to 20 are offered. The 21st, key 20, finds the box full, so the count stays 20 and
    // the last place still holds key 19.
    for (int i = 0; i < 21; i++)
        M.SetRcvBox1Data(Record(static_cast<BYTE>(i)));
    // Keys run from 20 to 30. The refused one is 30, which leaves 29 in place 9.
    for (int i = 0; i < 11; i++)
        M.SetRcvBox2Data(Record(static_cast<BYTE>(20 + i)));
    EXPECT_EQ(M.RcvBox1Count, 20);
    EXPECT_EQ(M.RcvBox1[19].Key, 19) << "the 21st record is ignored";
    EXPECT_EQ(M.RcvBox2Count, 10);
    EXPECT_EQ(M.RcvBox2[9].Key, 29) << "the 11th record is ignored";
}

TEST(DeliveryMgr, TheSelectionKeepsToItsBox)
{
    const struct
    {
        int Box;
        BYTE Index;
        bool bAccepted;
        BYTE Stored;
    } Cases[] = {
        {1, 0, true, 0},      {1, 19, true, 19}, {1, 20, false, 255},
        {1, 255, false, 255}, {2, 9, true, 9},   {2, 10, false, 255},
    };
    for (const auto& C : Cases)
    {
        // A fresh manager for each case keeps an index accepted by one case from being read back
        // in the next; 255 is what a manager without a selection returns.
        FVornDeliveryMgr M;
        const bool bAccepted = C.Box == 1 ? M.SetRcvBox1Index(C.Index) : M.SetRcvBox2Index(C.Index);
        EXPECT_EQ(bAccepted, C.bAccepted) << C.Box << "/" << int(C.Index);
        EXPECT_EQ(C.Box == 1 ? M.GetRcvBox1Index() : M.GetRcvBox2Index(), C.Stored)
            << C.Box << "/" << int(C.Index);
    }
}

TEST(DeliveryMgr, RemovingARecordClosesTheGapAndAnAbsentKeyChangesNothing)
{
    FVornDeliveryMgr M;
    // Value repeats the key here, so the record with key 2 can be recognised by a field other than
    // its key after it moves from place 2 to place 1.
    for (BYTE Key : {0, 1, 2})
        M.SetRcvBox1Data(Record(Key, "阿華", Key));
    for (BYTE Key : {20, 21, 22})
        M.SetRcvBox2Data(Record(Key, "阿明", Key));
    M.RemoveRcvBox1Data(1);
    M.RemoveRcvBox2Data(21);
    EXPECT_EQ(Keys(M.RcvBox1, M.RcvBox1Count), (std::vector<int>{0, 2}));
    EXPECT_EQ(M.RcvBox1[1].Value, 2u) << "the record moved down whole";
    EXPECT_EQ(Keys(M.RcvBox2, M.RcvBox2Count), (std::vector<int>{20, 22}));
    const SDelivery_RcvData Zero{};
    EXPECT_EQ(std::memcmp(&M.RcvBox1[2], &Zero, sizeof(Zero)), 0) << "the freed place is zeroed";
    EXPECT_EQ(std::memcmp(&M.RcvBox2[2], &Zero, sizeof(Zero)), 0);

    // The copy covers the whole array, not just the two records in use, so a removal that touched
    // the places behind the count would show as well.
    SDelivery_RcvData Before[FVornDeliveryMgr::BOX1_RECORDS];
    std::memcpy(Before, M.RcvBox1, sizeof(Before));
    // Key 7 was never stored and key 1 went above; neither call may shorten the box or shift a
    // record.
    M.RemoveRcvBox1Data(7);
    M.RemoveRcvBox1Data(1);
    EXPECT_EQ(M.RcvBox1Count, 2);
    EXPECT_EQ(std::memcmp(Before, M.RcvBox1, sizeof(Before)), 0);
}

TEST(DeliveryMgr, ReadingABoxMakesItTheOneShown)
{
    FVornDeliveryMgr M;
    M.SetRcvBox2Data(Record(22));
    const SDelivery_RcvData* Records = nullptr;
    BYTE Count = 0;
    M.GetRcvBox2Data(Records, Count);
    EXPECT_EQ(M.GetRcvKind(), FVornDeliveryMgr::RCV_Box2);
    EXPECT_EQ(Records, M.RcvBox2);
    EXPECT_EQ(Count, 1);
    // Box 1 is empty, yet asking for it still switches the kind and overwrites the count of 1 left
    // by the call before.
    M.GetRcvBox1Data(Records, Count);
    EXPECT_EQ(M.GetRcvKind(), FVornDeliveryMgr::RCV_Box1);
    EXPECT_EQ(Count, 0);
}

TEST(DeliveryMgr, ResetEmptiesBothBoxesAndKeepsTheKinds)
{
    FVornDeliveryMgr M;
    M.SetSendKind(2);
    M.SetRcvKind(1);
    M.SetRcvBox1Data(Record(0));
    M.SetRcvBox2Data(Record(20));
    M.SetRcvBox1Index(0);
    M.SetRcvBox2Index(0);
    M.Reset();
    EXPECT_EQ(M.RcvBox1Count + M.RcvBox2Count, 0);
    EXPECT_EQ(M.GetRcvBox1Index(), 255);
    EXPECT_EQ(M.GetRcvBox2Index(), 255);
    // Box 2's record had key 20, so a sum of 0 shows that its first place was cleared and not
    // merely left out of the count.
    EXPECT_EQ(M.RcvBox1[0].Key + M.RcvBox2[0].Key, 0);
    EXPECT_EQ(M.GetSendKind(), 2);
    EXPECT_EQ(M.GetRcvKind(), 1);
}
