// A player built from its look takes its name and standing from the online
// roster (none without a record; fixed fields are cut with their
// terminator), rides its own mount rather than another's, and the removals
// let passengers off their drivers whatever the order.
#include "RoleMgrFixture.h"

namespace PlayerInsertionTestLocal
{
// Each test enters the own player, sets up the roster or a look record, and then inserts, because
// the name, standing and mount are settled while the player is built. Insert and InsertPlayer
// build at once; Queue leaves a role waiting until GetPlayerbyID asks for it. Riders are tied to
// drivers by role ID, so the removal tests run every order and then tick the manager to show that
// no such tie is left dangling.
class PlayerInsertionTest : public RoleMgrFixture
{
protected:
    // A player on the sample mount.
    FZkPlayer* Riding(DWORD RoleID)
    {
        _ZK_RoleLookData L = Look(RoleID);
        L.MountItem = ZkSampleItems::Mount;
        return Roles->InsertPlayer(&L);
    }
};

// Reads a fixed field up to its terminator or its end, whichever comes first, so a field filled to
// the last byte is not overrun.
std::string Field(const char* Text, size_t Size)
{
    return std::string(Text, strnlen(Text, Size));
}

TEST_F(PlayerInsertionTest, WithoutAnOnlineRecordThePlayerHasNoNameGuildOrTitle)
{
    EnterOwn();
    FZkPlayer* Player = Insert(42);
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(Field(Player->Name, sizeof(Player->Name)), "");
    EXPECT_EQ(Field(Player->SubName, sizeof(Player->SubName)), "");
    EXPECT_TRUE(Player->Pawn->ShowName.IsEmpty());
    EXPECT_EQ(Player->GuildID, 0);
    EXPECT_EQ(Player->AllyID, 0);
    EXPECT_EQ(Player->Title[0], 0);
    EXPECT_EQ(Player->OnlineValue, 0u);
}

TEST_F(PlayerInsertionTest, TheOnlineRecordGivesNameGuildRanksSchoolAndTitle)
{
    EnterOwn();
    // The roster's own record is edited through this pointer. That must happen before
    // InsertPlayer, which takes the values over.
    _ZK_RoleOnlineData* Online = AddOnline(42, "");
    // Both names fill their fields to the last byte: the player keeps 14.
    std::memset(Online->Name, 'N', sizeof(Online->Name));
    std::memset(Online->SubName, 'S', sizeof(Online->SubName));
    Online->GuildID = 12;
    Online->GuildRank = 3;
    Online->AllyRank = 2;
    Online->School = 4;
    Online->OnlineValue = 20260101;
    Online->OnlineFlag = 1;
    // Only the title's characters are filled. The check below reads the player's copy as a
    // terminated string, so it must end right after the tenth T.
    for (INT i = 0; i < _ZK_RoleOnlineData::TITLE_LEN; i++)
        Online->Title[i] = 'T';
    _ZK_RoleLookData L = Look(42);
    L.School = 2;
    FZkPlayer* Player = Roles->InsertPlayer(&L);
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(Field(Player->Name, sizeof(Player->Name)), std::string(14, 'N'));
    EXPECT_EQ(Field(Player->SubName, sizeof(Player->SubName)), std::string(14, 'S'));
    EXPECT_EQ(ZkTest::Big5(Player->Pawn->ShowName), std::string(14, 'N'));
    EXPECT_EQ(Player->GuildID, 12);
    EXPECT_EQ(Player->GuildRank, 3);
    EXPECT_EQ(Player->AllyRank, 2);
    EXPECT_EQ(Player->School, 4) << "the record's school overrides the look's";
    EXPECT_EQ(Player->OnlineValue, 20260101u);
    EXPECT_EQ(Player->OnlineFlag, 1);
    EXPECT_EQ(std::u16string(Player->Title), std::u16string(10, u'T'));
}

TEST_F(PlayerInsertionTest, NamesAreFoundInMapOrderByTheWholeName)
{
    EnterOwn();
    // Roles 42 and 43 share a name and the one first in the map is found. "Bo" begins all three
    // names but equals none, so it gives 0, the answer for no match.
    AddOnline(42, "Bob");
    AddOnline(43, "Bob");
    AddOnline(44, "Bobby");
    for (DWORD ID : {42u, 43u, 44u})
        ASSERT_NE(Insert(ID), nullptr);
    EXPECT_EQ(Roles->GetNearRoleIDbyName(TEXT("Bob")), 42u);
    EXPECT_EQ(Roles->GetNearRoleIDbyName(TEXT("Bobby")), 44u);
    EXPECT_EQ(Roles->GetNearRoleIDbyName(TEXT("Bo")), 0u);
    EXPECT_EQ(Roles->GetNearRoleIDbyName(TEXT("Nobody")), 0u);
}

TEST_F(PlayerInsertionTest, ARiderOfItsOwnMountIsNobodysPassenger)
{
    EnterOwn();
    FZkPlayer* Driver = Riding(50);
    ASSERT_TRUE(Driver && Driver->IsMounting());
    // The look names both a mount and a driver. The mount wins, and the driver's passenger count
    // must stay at 0.
    _ZK_RoleLookData L = Look(51);
    L.MountItem = ZkSampleItems::Mount;
    L.CoMountDriverID = 50;
    FZkPlayer* Rider = Roles->InsertPlayer(&L);
    ASSERT_NE(Rider, nullptr);
    EXPECT_TRUE(Rider->IsMounting());
    EXPECT_FALSE(Rider->IsCoMounting());
    EXPECT_EQ(Driver->GetCoMountCount(), 0);

    // Without a mount of its own the role rides along with its driver.
    L = Look(52);
    // The fresh look for role 52 no longer carries the mount item set for 51, so now the driver's
    // ID takes effect.
    L.CoMountDriverID = 50;
    FZkPlayer* Passenger = Roles->InsertPlayer(&L);
    ASSERT_NE(Passenger, nullptr);
    EXPECT_TRUE(Passenger->IsCoMounting());
    EXPECT_EQ(Driver->GetCoMountCount(), 1);
}

// A passenger keeps its driver's ID; whichever of the two goes first, the
// other is left with nothing that points at it.
TEST_F(PlayerInsertionTest, RemovalsLetPassengersOffInAnyOrder)
{
    // The lambdas capture nothing, which lets them be held as plain function pointers and be given
    // the manager of the running test.
    const struct
    {
        const char* What;
        void (*Remove)(FZkRoleMgr&);
    } Cases[] = {
        {"all", [](FZkRoleMgr& R) { R.RemoveAllPlayer(); }},
        {"others", [](FZkRoleMgr& R) { R.RemoveOtherPlayer(); }},
        {"driver first",
         [](FZkRoleMgr& R)
         {
             R.RemovePlayer(50);
             R.RemovePlayer(51);
         }},
        {"passenger first",
         [](FZkRoleMgr& R)
         {
             R.RemovePlayer(51);
             R.RemovePlayer(50);
         }},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        FZkPlayer* Own = EnterOwn();
        FZkPlayer* Driver = Riding(50);
        FZkPlayer* Passenger = Insert(51);
        ASSERT_TRUE(Own && Driver && Passenger);
        // Driver 50 carries two passengers, role 51 and the own player with ID 1, so each removal
        // has to let off a player that may itself stay.
        Roles->PlayerCoMount(51, 50);
        Roles->PlayerCoMount(1, 50);
        ASSERT_TRUE(Passenger->IsCoMounting() && Own->IsCoMounting());
        C.Remove(*Roles);
        EXPECT_EQ(Roles->GetPlayerHashbyID(50), nullptr);
        EXPECT_EQ(Roles->GetPlayerHashbyID(51), nullptr);
        // The own player need not survive every removal, RemoveAllPlayer above all, so it is
        // checked only where it is still there.
        if (FZkPlayer* Kept = Mgr->GetMyPlayer())
        {
            EXPECT_FALSE(Kept->IsCoMounting()) << "the own player rides nobody's mount";
        }
        // A few frames run over whoever is left, since a leftover driver ID or pointer might be
        // followed only in a later tick.
        for (INT Frame = 0; Frame < 3; Frame++)
            Roles->Tick(0.1f);
        // The next case enters the own player and inserts 50 and 51 again, so it has to start from
        // an empty map.
        Roles->RemoveAllPlayer();
    }
}

TEST_F(PlayerInsertionTest, AQueuedRoleBuiltLaterFadesIn)
{
    EnterOwn();
    // GetPlayerbyID builds the waiting role as a side effect. Insert(43) below never waits in the
    // queue, and that alone makes the difference in fading.
    Queue(42);
    FZkPlayer* Player = Roles->GetPlayerbyID(42);
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(Player->FadeType, FADE_In);
    EXPECT_FLOAT_EQ(Player->FadeTime, 2.f);
    FZkPlayer* AtOnce = Insert(43);
    ASSERT_NE(AtOnce, nullptr);
    EXPECT_EQ(AtOnce->FadeType, FADE_None) << "a player built at once shows at once";
}
} // namespace PlayerInsertionTestLocal
