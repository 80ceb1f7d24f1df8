// The login family's online players, clocks and values, with packets built
// from their layouts: too short ones and lists beyond their messages are
// dropped and change nothing.
#include "LoginFixture.h"
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvLoginParts.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvLoginValuesTestLocal
{
std::string Word(WORD V)
{
    return std::string{static_cast<char>(V & 0xFF), static_cast<char>(V >> 8)};
}

std::string Dword(DWORD V)
{
    return Word(static_cast<WORD>(V & 0xFFFF)) + Word(static_cast<WORD>(V >> 16));
}

std::string Text(const std::string& T)
{
    return std::string(1, static_cast<char>(T.size())) + T;
}

// One online record in the wire layout of subs 9 and 11.
std::string OnlineRecord(DWORD ID, const std::string& Name, const std::string& Nick)
{
    return Dword(ID) + Text(Name) + Text(Nick) + Word(77) + "\x02\x03\x04" + Dword(123456) + "\x01";
}

// The lines logged while it is the log.
class FLogLines : public FOutputDevice
{
public:
    FLogLines() : Previous(GLog) { GLog = this; }
    ~FLogLines() override { GLog = Previous; }
    void Serialize(const TCHAR* Text, EName) override { Lines.push_back(appToUtf8(Text)); }

    std::vector<std::string> Lines;

private:
    FOutputDevice* Previous;
};

class NetRcvLoginValuesTest : public LoginTest
{
protected:
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(1, Sub, Payload);
        Rcv_.RCV_Login(P);
    }
    static _ZK_RoleOnlineData Read(const std::string& Payload, bool bNameLimit, bool& bOk)
    {
        FSMessagePacket P = Packet(1, 9, Payload);
        FPacketReader In(P);
        _ZK_RoleOnlineData Record;
        ZkReadOnlineRecord(In, Record, bNameLimit);
        bOk = In.Ok() && In.Remaining() == 0;
        return Record;
    }
    FZKNetRcv Rcv_;
};

TEST_F(NetRcvLoginValuesTest, AnOnlineRecordReadsEveryFieldInItsPlace)
{
    bool bOk = false;
    const _ZK_RoleOnlineData R = Read(OnlineRecord(5001, "俠客", "小李"), true, bOk);
    ASSERT_TRUE(bOk);
    EXPECT_EQ(R.RoleID, 5001u);
    EXPECT_STREQ(R.Name, "俠客");
    EXPECT_STREQ(R.SubName, "小李");
    EXPECT_EQ(R.GuildID, 77);
    EXPECT_EQ(R.GuildRank, 2);
    EXPECT_EQ(R.AllyRank, 3);
    EXPECT_EQ(R.School, 4);
    EXPECT_EQ(R.OnlineValue, 123456u);
    EXPECT_EQ(R.OnlineFlag, 1);
}

TEST_F(NetRcvLoginValuesTest, LongNamesAreLeftOutOrCutAndLaterFieldsKeepTheirPlaces)
{
    const std::string Long(20, 'A');
    struct
    {
        bool bNameLimit;
        const char* Name;
    } Cases[] = {{true, ""}, {false, "AAAAAAAAAAAAAA"}};
    for (const auto& C : Cases)
    {
        bool bOk = false;
        const _ZK_RoleOnlineData R = Read(OnlineRecord(7, Long, Long), C.bNameLimit, bOk);
        ASSERT_TRUE(bOk);
        EXPECT_STREQ(R.Name, C.Name);
        EXPECT_STREQ(R.SubName, "AAAAAAAAAAAAAA"); // cut to 14 bytes and the terminator
        EXPECT_EQ(R.GuildID, 77);
        EXPECT_EQ(R.OnlineFlag, 1);
    }
}

TEST_F(NetRcvLoginValuesTest, ShortOnlineMessagesAreDroppedAndLoggedOnce)
{
    // A record cut short, a list that counts more records than it carries,
    // and a leave message without its ID: none of them may read past the
    // payload, and the refused records are freed (the sanitizer run sees
    // both). Each pair of ids is logged the first time only.
    ZkRcvForgetLoggedMessages();
    FLogLines Log;
    const std::string Record = OnlineRecord(1, "A", "B");
    Rcv(9, Record.substr(0, 12));
    Rcv(11, Word(3) + Record);
    Rcv(10, "\x01\x02");
    Rcv(9, Record.substr(0, 5));
    EXPECT_EQ(Log.Lines, (std::vector<std::string>{"FZKNetRcv::RCV_Login: message 1/9 of 12 bytes dropped",
                                                   "FZKNetRcv::RCV_Login: message 1/11 of 20 bytes dropped",
                                                   "FZKNetRcv::RCV_Login: message 1/10 of 2 bytes dropped"}));

    // Whole ones are taken without a word.
    Rcv(9, Record);
    Rcv(11, Word(2) + Record + OnlineRecord(2, "C", "D"));
    Rcv(10, Dword(1));
    EXPECT_EQ(Log.Lines.size(), 3u);
}

TEST_F(NetRcvLoginValuesTest, ValuesGoToTheGameManagerAndShortOnesAreDropped)
{
    Rcv(12, Dword(0x01020304));
    EXPECT_EQ(Mgr->SmallMapClock, 0x01020304u);
    Rcv(12, "\x01");
    EXPECT_EQ(Mgr->SmallMapClock, 0x01020304u);

    Rcv(26, Word(4321));
    Rcv(34, "\x09");
    EXPECT_EQ(Mgr->ServerUIValues.LoginValue26, 4321);
    EXPECT_EQ(Mgr->ServerUIValues.LoginValue34, 9);
}

// Sub 21 switches the UI model's alliance bonus on with its interval: the
// model's timer claims it at once and then each interval, until sub 21
// switches it off.
TEST_F(NetRcvLoginValuesTest, TheAllianceBonusIsClaimedEachIntervalWhileOn)
{
    FZkGUIDataMgr& GUIData = *Mgr->m_FZkGUIDataMgr;
    auto Claims = [&] { return Net->CallsTo("Send_AllyExpAdd").size(); };
    Rcv(21, "\x01" + Word(600));
    Rcv(22, Word(35));
    EXPECT_EQ(GUIData.bAllyExpOn, 1);
    EXPECT_EQ(GUIData.AllyExpInterval, 600);
    EXPECT_EQ(GUIData.AllyExpValue, 35);
    Rcv(21, "\x01"); // the interval is missing
    EXPECT_EQ(GUIData.AllyExpInterval, 600);
    GUIData.DelayTimeSet(0.5f);
    EXPECT_EQ(Claims(), 1u);
    GUIData.DelayTimeSet(599.f);
    EXPECT_EQ(Claims(), 1u);
    GUIData.DelayTimeSet(1.f);
    EXPECT_EQ(Claims(), 2u) << "one claim each 600 seconds";

    Rcv(21, std::string("\x00", 1));
    EXPECT_EQ(GUIData.bAllyExpOn, 0);
    EXPECT_EQ(GUIData.AllyExpValue, 0);
    GUIData.DelayTimeSet(700.f);
    EXPECT_EQ(Claims(), 2u) << "switched off";
}

TEST_F(NetRcvLoginValuesTest, TheItemShopClosesWhenItIsNotAvailable)
{
    Rcv(20, "\x01");
    EXPECT_EQ(Mgr->bItemShopOpened, 1);
    EXPECT_TRUE(GUI->Of("close").empty());
    Rcv(20, "\x02");
    EXPECT_EQ(Mgr->bItemShopOpened, 0);
    EXPECT_EQ(GUI->Of("close"), std::vector<std::string>{"close ZKGUI.JQ_Treasure"});
}

TEST_F(NetRcvLoginValuesTest, TheServerDateSetsTheLoginDateOnce)
{
    Rcv(30, Word(2024) + "\x05\x06\x07\x08");
    EXPECT_EQ(Mgr->LoginDate.Year, 2024);
    EXPECT_EQ(Mgr->LoginDate.Minute, 8);
    Rcv(30, Word(2025) + "\x01\x02\x03\x04");
    EXPECT_EQ(Mgr->LoginDate.Year, 2024);
    EXPECT_EQ(Mgr->ServerClock.Year, 2025);
    EXPECT_EQ(Mgr->ServerClock.Day, 2);
    Rcv(30, Word(2026) + "\x01");
    EXPECT_EQ(Mgr->ServerClock.Year, 2025);
}

TEST_F(NetRcvLoginValuesTest, TheServerDateAsksForTheItemShopOnlyWhileItsPageIsOpen)
{
    Rcv(30, Word(2024) + "\x05\x06\x07\x08");
    EXPECT_TRUE(Net->Calls.empty());
    GUI->OpenPages.push_back("ZKGUI.JQ_Treasure");
    Rcv(30, Word(2024) + "\x05\x06\x07\x09");
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_AskTreasureData", {}}}));
}

TEST_F(NetRcvLoginValuesTest, TheServerTimeSetsTheClockAndFeedsTheSpeedCheck)
{
    Rcv(27, std::string("\x0A\x14\x00", 3));
    EXPECT_EQ(Mgr->ServerClock.Hour, 10);
    EXPECT_EQ(Mgr->ServerClock.Minute, 20);
    // A minute on both clocks is fine; ten minutes locally against one on
    // the server is a clock that runs ahead.
    appAdvanceTestClock(60.0);
    Rcv(27, std::string("\x0A\x15\x00", 3));
    EXPECT_TRUE(Net->Calls.empty());
    appAdvanceTestClock(600.0);
    Rcv(27, std::string("\x0A\x16\x00", 3));
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_SpeedCheckFail", {}}}));
    Rcv(27, "\x0A\x16");
    EXPECT_EQ(Mgr->ServerClock.Minute, 22);
}

TEST_F(NetRcvLoginValuesTest, TheSpeedCheckCountsAcrossMidnightAndStartsOverAfterAReport)
{
    EXPECT_FALSE(ZkSpeedCheck(*Mgr, 86390.0, 1000.0));
    EXPECT_FALSE(ZkSpeedCheck(*Mgr, 20.0, 1030.0)); // 30 s on both clocks
    EXPECT_TRUE(ZkSpeedCheck(*Mgr, 30.0, 1100.0));  // 40 s against 100 s
    EXPECT_FALSE(ZkSpeedCheck(*Mgr, 40.0, 1110.0)); // the new reference
}
} // namespace NetRcvLoginValuesTestLocal
