// The online roster through its messages: the login family lists and drops
// online roles (the first record of a role wins, a list that does not fit
// its message lists nobody), and the area family changes single fields of
// a listed role.
#include "LoginFixture.h"

#include "data/OnlineRecord.h"
#include "data/ZKNetRcv.h"
#include "roles/managers/FZkRoleMgr.h"

#include <string>

namespace NetRcvOnlineRosterTestLocal
{
// The lowest byte goes first: Le(300, 2) gives 2C 01.
std::string Le(unsigned long long V, int Bytes)
{
    std::string S;
    for (int i = 0; i < Bytes; i++)
        S.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
    return S;
}

// The length byte counts bytes, not characters, so a Chinese name of two characters has a length
// above 2.
std::string Text(const std::string& T)
{
    return std::string(1, static_cast<char>(T.size())) + T;
}

// The two texts make the length vary, so a list can only be walked record by record. With the name
// "A" a record takes 4+2+1+2+3+4+1 = 17 bytes.
std::string OnlineRecord(DWORD ID, const std::string& Name)
{
    return Le(ID, 4) + Text(Name) + Text("") + Le(77, 2) + "\x02\x03\x04" + Le(123456, 4) + "\x01";
}

class NetRcvOnlineRosterTest : public LoginTest
{
protected:
    void Login(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_Login, Sub, Payload);
        Rcv.RCV_Login(P);
    }
    void Area(const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_AreaInfo, 11, Payload);
        Rcv.RCV_AreaInfo(P);
    }
    // An ID that is not listed gives nullptr, which the last check of the area test relies on.
    _ZK_RoleOnlineData* Online(DWORD ID) { return Mgr->m_FZkRoleMgr->GetZkOnlinePlayerHash()->FindRef(ID); }
    FZKNetRcv Rcv;
};

TEST_F(NetRcvOnlineRosterTest, LoginMessagesListAndDropOnlineRoles)
{
    FZkRoleMgr& Roles = *Mgr->m_FZkRoleMgr;
    Login(9, OnlineRecord(5, "俠客"));
    // Role 5 is listed already. Its second record must still be read to its end, or role 6 behind
    // it would not be found.
    Login(11, Le(2, 2) + OnlineRecord(5, "other") + OnlineRecord(6, "小李"));
    EXPECT_STREQ(Roles.GetNamebyRoleID(5), "俠客");
    EXPECT_STREQ(Roles.GetNamebyRoleID(6), "小李");

    // Three counted, two carried: none of them is listed.
    Login(11, Le(3, 2) + OnlineRecord(7, "A") + OnlineRecord(8, "B"));
    // Both records are complete, so a reader that listed roles while it walked the message would
    // have added them before it noticed that the third is missing.
    EXPECT_FALSE(Roles.IsPlayerOnline(7));
    EXPECT_FALSE(Roles.IsPlayerOnline(8));

    Login(10, Le(5, 4));
    EXPECT_FALSE(Roles.IsPlayerOnline(5));
    EXPECT_TRUE(Roles.IsPlayerOnline(6));
}

TEST_F(NetRcvOnlineRosterTest, AreaChangesReachTheListedRoleOnly)
{
    Login(9, OnlineRecord(5, "俠客"));
    // A tail is one byte that selects the field, then the value. The nickname has no length byte
    // and runs to the end of the message, cut to 14 bytes; the title ends at its zero byte, so the
    // "xx" behind it must not show.
    struct
    {
        const char* What;
        std::string Tail;
        bool (*Check)(const _ZK_RoleOnlineData&);
    } Cases[] = {
        {"nickname", std::string("\x01") + "小李",
         [](const _ZK_RoleOnlineData& R) { return std::string(R.SubName) == "小李"; }},
        {"long nickname cut", "\x01" + std::string(20, 'N'),
         [](const _ZK_RoleOnlineData& R) { return std::string(R.SubName) == std::string(14, 'N'); }},
        {"GUI value", "\x02" + Le(99, 4), [](const _ZK_RoleOnlineData& R) { return R.OnlineValue == 99; }},
        {"school", "\x04\x03", [](const _ZK_RoleOnlineData& R) { return R.School == 3; }},
        {"GUI flag", "\x05\x07", [](const _ZK_RoleOnlineData& R) { return R.OnlineFlag == 7; }},
        {"guild", "\x06" + Le(300, 2), [](const _ZK_RoleOnlineData& R) { return R.GuildID == 300; }},
        {"guild rank", "\x07\x04", [](const _ZK_RoleOnlineData& R) { return R.GuildRank == 4; }},
        {"ally rank", "\x08\x02", [](const _ZK_RoleOnlineData& R) { return R.AllyRank == 2; }},
        {"title", std::string("\x09") + "掌門" + std::string(1, '\0') + "xx",
         [](const _ZK_RoleOnlineData& R) { return FString(R.Title) == appBig5ToString("掌門"); }},
        {"post card", "\x0a\x01", [](const _ZK_RoleOnlineData& R) { return R.PostCard == 1; }},
    };
    for (const auto& C : Cases)
    {
        Area(Le(5, 4) + C.Tail);
        EXPECT_TRUE(C.Check(*Online(5))) << C.What;
    }
    // A value cut off changes nothing; an unlisted role gets no record.
    Area(Le(5, 4) + "\x02" + Le(1, 2));
    EXPECT_EQ(Online(5)->OnlineValue, 99u);
    Area(Le(9, 4) + "\x04\x03");
    EXPECT_EQ(Online(9), nullptr);
}
} // namespace NetRcvOnlineRosterTestLocal
