// A pet's name change among the area's role changes: the pet shows the new
// name, or its look's name when the name is empty; a name longer than its
// field changes nothing.
#include "../pets/PetSceneFixture.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "roles/pawns/AZkPetPawn.h"

#include <gtest/gtest.h>

namespace NetRcvPetNameChangeTestLocal
{
using Wire::B;
using Wire::D;

const BYTE PetNameKind = 15;

class NetRcvPetNameChangeTest : public PetSceneTest
{
protected:
    void Rename(DWORD MasterID, const std::string& Name)
    {
        FSMessagePacket P = Wire::Packet(
            ZKMSG_AreaInfo, 7, D(MasterID) + B(PetNameKind) + B(static_cast<unsigned>(Name.size())) + Name);
        FZKNetRcv().RCV_AreaInfo(P);
    }
};

TEST_F(NetRcvPetNameChangeTest, ThePetShowsTheNameOrItsLooksNameWhenItIsEmpty)
{
    AddPlayer(OTHER_ID);
    FTzPet* Pet = InsertPet(OTHER_ID);
    ASSERT_TRUE(Pet && Pet->GetPawn());
    AZkPetPawn* Pawn = Pet->GetPawn();
    Pawn->NameWidth = 40;
    Rename(OTHER_ID, "Tiger");
    EXPECT_EQ(ZkTest::Big5(Pawn->ShowName), "Tiger");
    EXPECT_EQ(Pawn->NameWidth, 0) << "measured again";
    Rename(OTHER_ID, "");
    EXPECT_EQ(ZkTest::Big5(Pawn->ShowName), "白虎");
    Rename(OTHER_ID, "ABCDEFGHIJK");
    EXPECT_EQ(ZkTest::Big5(Pawn->ShowName), "白虎") << "eleven bytes do not fit";
}
} // namespace NetRcvPetNameChangeTestLocal
