// The learned martial arts of the own attribute messages (kind 17): each
// entry stored and marked in the art records, a replaced art unmarked, an
// entry index outside the list and a cut record refused.
#include "../FightDataFiles.h"
#include "../GameRig.h"
#include "WireBytes.h"

#include "game/manager/GameMgrRecords.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"

#include <cstring>
#include <string>

namespace NetRcvLearnedArtsTestLocal
{
using namespace FightDataFiles;

using Wire::Le;

// A learned-list record: entry index, art ID, level, percent, rank.
std::string Record(WORD Index, WORD ID, BYTE Level)
{
    return Le(Index, 2) + Le(ID, 2) + Le(Level, 1) + Le(0, 1) + Le(0, 1);
}

class NetRcvLearnedArtsTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        WriteArts({Art(201), Art(202)});
        AddMgr();
        Fight = Mgr->m_FZkFightMgr;
    }
    void Receive(const std::string& Payload, BYTE Sub = 1)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_PlayerInfo, Sub, Le(17, 1) + Payload);
        FZKNetRcv().RCV_PlayerInfo(P);
    }
    FZkFightMgr* Fight = nullptr;
};

TEST_F(NetRcvLearnedArtsTest, StoresAndMarksTheEntries)
{
    Receive(Record(1, 201, 3) + Record(2, 202, 1) + Record(0, 202, 9) + Record(256, 202, 9));
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(201), 3);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(202), 1) << "indexes outside 1-255 are passed over";
    EXPECT_EQ(Fight->GetLearnedWogonAmount(), 2);
    EXPECT_EQ(Fight->GetWogonData(201)->LearnedSlot, 1);

    Receive(Record(1, 202, 4));
    EXPECT_EQ(Fight->GetWogonData(201)->LearnedSlot, 0) << "the replaced art is unmarked";
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(201), -1);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(202), 4);
}

TEST_F(NetRcvLearnedArtsTest, ACutRecordChangesNothingAfterTheWholeOnes)
{
    Receive(Record(1, 201, 3) + Record(2, 202, 1).substr(0, 4));
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(201), 3) << "whole records before the cut one are applied";
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(202), -1);
    Receive(Record(3, 202, 1), 2);
    EXPECT_EQ(Fight->GetLearnedWogonLVByID(202), -1) << "another sub id is not the attribute message";
}
} // namespace NetRcvLearnedArtsTestLocal
