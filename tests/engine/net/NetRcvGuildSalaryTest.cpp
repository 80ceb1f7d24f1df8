// Renames and the guild salary: the result boxes of the three renames, the
// rename by item told to the members, the salary's state, multipliers and
// claim results.
#include "../ui/ChatFixture.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "society/FXqSocietyMgr.h"

#include <string>
#include <vector>

namespace NetRcvGuildSalaryTestLocal
{
// Each test builds a raw payload, hands it to the receiver through Send and then reads the outcome
// from the GUI's recorded log and chat or from the society manager.
class GuildSalary : public ChatTest
{
protected:
    // ZKMSG_GuildAlly is the one main id routed to Rcv_GuildAlly. Any other value reaches
    // RCV_OtherMisc, so a test for a third main id needs its own branch here.
    void Send(BYTE Main, BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(Main, Sub, Payload);
        if (Main == ZKMSG_GuildAlly)
            Rcv.Rcv_GuildAlly(P);
        else
            Rcv.RCV_OtherMisc(P);
    }
    FXqSocietyMgr& Society() { return *Mgr->m_FXqSocietyMgr; }
    FZKNetRcv Rcv;
};

TEST_F(GuildSalary, RenameResultsOpenTheirBoxOrNothing)
{
    // Code is the single payload byte, and a null Box means that no box may open. The same code
    // can differ by message: 1 is an illegal name for 80 but a duplicate name for 26.
    const struct
    {
        BYTE Main, Sub, Code;
        const char* Box;
    } Cases[] = {
        {ZKMSG_GuildAlly, 27, 0, "修改名稱成功"},
        {ZKMSG_GuildAlly, 27, 2, "天地鎖密碼錯誤"},
        {ZKMSG_GuildAlly, 27, 3, nullptr},
        {ZKMSG_GuildAlly, 80, 1, "名稱不合法"},
        {ZKMSG_OtherMisc, 26, 1, "名稱重覆，請重新輸入"},
        {ZKMSG_OtherMisc, 26, 4, "名稱不合法"},
        {ZKMSG_OtherMisc, 26, 5, nullptr},
    };
    for (const auto& C : Cases)
    {
        // The log keeps growing across cases, so without this the box of an earlier row would be
        // counted again.
        GUI->Log.clear();
        Send(C.Main, C.Sub, std::string(1, char(C.Code)));
        EXPECT_EQ(GUI->Of("open"),
                  C.Box ? std::vector<std::string>{std::string("open ZKGUI.ZK_MessageBox ") + C.Box + " "}
                        : std::vector<std::string>{})
            << int(C.Main) << "/" << int(C.Sub) << " " << int(C.Code);
    }
}

TEST_F(GuildSalary, ARenameByItemIsToldOnlyForAKnownRoleOfTheOwnGuild)
{
    Society().RoleGuild.GuildID = 5;
    appStrncpy(Society().RoleGuild.Name, *appBig5ToString("青龍"), 15);
    AddOnline(3001, "李逍遙");
    // The length 2 is given explicitly because the literal starts with a zero byte, which would
    // otherwise end the string at once.
    const std::string Renamed = std::string("\x00\x01", 2) + Le(3001, 4);
    Send(ZKMSG_GuildAlly, 231, Renamed);
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"6 <李逍遙>將幫會名稱更改為<青龍>"});
    GUI->Chat.clear();
    Send(ZKMSG_GuildAlly, 231, std::string("\x00\x01", 2) + Le(4444, 4)); // not known
    Send(ZKMSG_GuildAlly, 231, std::string("\x00\x02", 2) + Le(3001, 4)); // no alliance
    EXPECT_TRUE(GUI->Chat.empty());
    // A first byte other than 0 is a failure, and it needs no role ID after it.
    Send(ZKMSG_GuildAlly, 231, "\x01");
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 密碼錯誤! 5"});
}

TEST_F(GuildSalary, TheStateTheOnlineTimeAndTheMultipliers)
{
    // The fraction shows that the stored time is cut, not rounded: 1234.7 becomes 1234.
    appSetTestClock(1234.7);
    Send(ZKMSG_GuildAlly, 28, "\x05" + Le(600, 4));
    EXPECT_TRUE(Society().GetMySalaryState());
    EXPECT_EQ(Society().GetSalaryOnLineTime(), 1234u);
    EXPECT_EQ(Society().GetThisMonthSalaryOnLineTime(), 600u);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society"), std::vector<std::string>{"update ZKGUI.JQ_Society 100"});
    std::string Multipliers = "\x01";
    // One multiplier takes 3 bytes, a 2-byte ID and a 1-byte number, so the whole message is 1 + 8
    // * 3 = 25 bytes.
    for (int i = 0; i < 8; i++)
        Multipliers += Le(900 + i, 2) + char(i + 1);
    Send(ZKMSG_GuildAlly, 30, Multipliers);
    // With a leading 0 the entries must be ignored. Had they been stored, the loop below would
    // read 7 as each number.
    Send(ZKMSG_GuildAlly, 30, std::string("\x00", 1) + std::string(24, '\x07'));
    Send(ZKMSG_GuildAlly, 30, Multipliers.substr(0, 20)); // cut short: nothing
    for (int i = 0; i < 8; i++)
    {
        EXPECT_EQ(Society().GetSalaryDblID(i), 900 + i);
        EXPECT_EQ(Society().GetSalaryDblNum(i), i + 1);
    }
}

TEST_F(GuildSalary, AClaimWithAnUnknownItemShowsNoBoxButIsTaken)
{
    Send(ZKMSG_GuildAlly, 29, std::string("\x00", 1) + Le(300, 4) + Le(65000, 2) + "\x02");
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_TRUE(Society().GetMySalaryState());
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society"), std::vector<std::string>{"update ZKGUI.JQ_Society 100"});
    GUI->Log.clear();
    // Item 0 with count 0 is a claim of money alone, which does get its box. The last byte is
    // built with a count because a "\0" literal would append nothing.
    Send(ZKMSG_GuildAlly, 29, std::string("\x00", 1) + Le(300, 4) + Le(0, 2) + std::string(1, '\0'));
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox 領取薪資 300枚銀幣 "});
    GUI->Log.clear();
    Send(ZKMSG_GuildAlly, 29, "\x07");
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox 空間負重不足 "});
}
} // namespace NetRcvGuildSalaryTestLocal
