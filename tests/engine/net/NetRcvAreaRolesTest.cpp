// The area messages that change players in sight: a player that leaves
// fades out and goes a second later, and one role's change of state,
// nickname, guild, looks, title or GUI values, each read no further than
// its payload.
#include "../roles/managers/RoleMgrFixture.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"

namespace NetRcvAreaRolesTestLocal
{
using Wire::Le;

class NetRcvAreaRolesTest : public RoleMgrFixture
{
protected:
    void Area(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_AreaInfo, Sub, Payload);
        Rcv.RCV_AreaInfo(P);
    }
    void Frames(FLOAT Seconds)
    {
        for (FLOAT T = 0.f; T < Seconds; T += 0.1f)
            Roles->Tick(0.1f);
    }
    FZKNetRcv Rcv;
};

TEST_F(NetRcvAreaRolesTest, ALeavingPlayerFadesOutAndGoesASecondLater)
{
    FZkPlayer* Own = EnterOwn(1);
    FZkPlayer* Other = Insert(42);
    ASSERT_TRUE(Own && Other);
    APawn* Pawn = Other->Pawn;
    Area(2, Le(42, 4));
    EXPECT_EQ(Other->FadeType, FADE_Out);
    EXPECT_FLOAT_EQ(Other->FadeTime, 1.f);
    Frames(0.8f);
    EXPECT_EQ(Roles->GetPlayerHashbyID(42), Other) << "still fading";
    Frames(0.5f);
    EXPECT_EQ(Roles->GetPlayerHashbyID(42), nullptr);
    EXPECT_FALSE(InLevel(Pawn));

    // The own role does not leave; a queued role is built to fade out.
    Area(2, Le(1, 4));
    EXPECT_EQ(Own->FadeType, FADE_None);
    Queue(43);
    Area(2, Le(43, 4));
    ASSERT_NE(Roles->GetPlayerHashbyID(43), nullptr);
    EXPECT_EQ(Roles->GetPlayerHashbyID(43)->FadeType, FADE_Out);
}

TEST_F(NetRcvAreaRolesTest, ARoleChangeAppliesItsKind)
{
    EnterOwn(1);
    FZkPlayer* P = Insert(42);
    ASSERT_NE(P, nullptr);
    P->Look.HairStyle = 3;
    P->Look.HairColor = 1;
    const DWORD Before = appTimeGetTime();
    Area(7, Le(42, 4) + Le(1, 1) + Le(25, 1));
    EXPECT_EQ(P->RoleState, 25);
    Area(7, Le(42, 4) + Le(4, 1) + Le(123456, 4));
    EXPECT_EQ(P->StampedValue, 123456u);
    EXPECT_GE(P->StampedValueTime, Before);
    Area(7, Le(42, 4) + Le(5, 1) + Le(300, 2));
    EXPECT_EQ(P->GuildID, 300);
    Area(7, Le(42, 4) + Le(12, 1) + Le(6, 1));
    EXPECT_EQ(P->Look.HairStyle, 3) << "a hair colour keeps the style";
    EXPECT_EQ(P->Look.HairColor, 6);
    Area(7, Le(42, 4) + Le(16, 1) + Le(77, 2));
    EXPECT_EQ(P->TitleID, 77);
    Area(7, Le(42, 4) + Le(21, 1) + Le(8, 1));
    Area(7, Le(42, 4) + Le(23, 1) + Le(9, 1));
    EXPECT_EQ(P->GUIValues[0], 8);
    EXPECT_EQ(P->GUIValues[1], 9);
}

TEST_F(NetRcvAreaRolesTest, ANicknameIsCutToItsFieldAndValuesBeyondThePayloadChangeNothing)
{
    EnterOwn(1);
    FZkPlayer* P = Insert(42);
    ASSERT_NE(P, nullptr);
    P->Pawn->NickWidth = 50;
    Area(7, Le(42, 4) + Le(3, 1) + std::string(40, 'n'));
    EXPECT_EQ(std::string(P->SubName, strnlen(P->SubName, sizeof(P->SubName))), std::string(14, 'n'));
    EXPECT_EQ(P->SubName[14], 0);
    EXPECT_EQ(P->Pawn->NickWidth, 0) << "measured again";
    Area(7, Le(42, 4) + Le(3, 1) + "Li");
    EXPECT_EQ(std::string(P->SubName), "Li");

    P->GuildID = 5;
    P->TitleID = 6;
    Area(7, Le(42, 4) + Le(5, 1) + Le(1, 1)); // half a guild ID
    Area(7, Le(42, 4) + Le(16, 1));           // no title ID
    Area(7, Le(42, 4) + Le(4, 1) + Le(1, 3)); // three bytes of four
    EXPECT_EQ(P->GuildID, 5);
    EXPECT_EQ(P->TitleID, 6);
    EXPECT_EQ(P->StampedValue, 0u);
}

// The own role record keeps the own look at bytes 97 to 103 (body, hair
// style, face style, skin colour, hair colour, trait, underwear style); the
// whole-look kind carries them in another order.
TEST_F(NetRcvAreaRolesTest, TheOwnLookChangesReachTheRecordsLookBytes)
{
    ASSERT_NE(EnterOwn(1), nullptr);
    ASSERT_NE(Insert(42), nullptr);
    const BYTE* Look = Mgr->GetMyRoleData()->Bytes + 97;
    Area(7, Le(1, 4) + Le(10, 1) + Le(4, 1));
    Area(7, Le(1, 4) + Le(12, 1) + Le(8, 1));
    EXPECT_EQ(Look[2], 4) << "face style";
    EXPECT_EQ(Look[4], 8) << "hair colour";
    Area(7, Le(42, 4) + Le(13, 1) + Le(9, 1));
    EXPECT_EQ(Look[3], 0) << "another player's skin stays out of the record";
    Area(7, Le(1, 4) + Le(14, 1) + std::string("\x01\x02\x03\x04\x05\x06\x07", 7));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Look), 7),
              std::string("\x01\x02\x05\x06\x03\x04\x07", 7));
}
} // namespace NetRcvAreaRolesTestLocal
