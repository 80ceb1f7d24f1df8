// The guild's messages: the list of all guilds in batches with its
// acknowledgements and its arrival list, a founded guild, the invitation
// and its answers, a member's call for help, the result texts and the
// entry point of the NPC's guild pages.
#include "GuildAllyFixture.h"

#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace NetRcvGuildOrganTestLocal
{
// Builds the guild messages byte by byte with small helpers, so that a test can name the guilds it
// sends and still cut or lengthen a payload where it needs to.
class GuildOrgan : public GuildAllyTest
{
protected:
    // A guild as the list carries it.
    static std::string Guild(WORD ID, const std::string& Name, WORD Ally = 0, WORD Score = 0)
    {
        // The name has a length byte in front, so records differ in size and a reader finds the
        // next one only by walking through this one. The last three bytes are the single-byte
        // values.
        return Le(ID, 2) + Named(Name) + Le(Ally, 2) + Le(Score, 2) + "\x01\x02\x03";
    }
    // A two-byte count followed by the records without any padding. Tests that need a wrong count
    // write the count themselves.
    static std::string List(const std::vector<std::string>& Guilds)
    {
        std::string Out = Le(Guilds.size(), 2);
        for (const std::string& G : Guilds)
            Out += G;
        return Out;
    }
    // Copies the filled part of the fixed array, so that a failed comparison prints the IDs in
    // their order of arrival.
    std::vector<DWORD> ArrivalList() const
    {
        const FXqSocietyMgr& S = *Mgr->m_FXqSocietyMgr;
        return std::vector<DWORD>(S.GuildIDList, S.GuildIDList + S.GuildIDListNum);
    }
    // The own role record's level (byte 41) and money on hand (byte 238).
    void SetOwnLevelAndMoney(WORD OwnLevel, DWORD Money)
    {
        BYTE* Record = reinterpret_cast<BYTE*>(Mgr->GetMyRoleData());
        // Copied with memcpy because the fields lie unaligned in the byte record: 41 is odd and
        // 238 is no multiple of four.
        std::memcpy(Record + 41, &OwnLevel, sizeof(OwnLevel));
        std::memcpy(Record + 238, &Money, sizeof(Money));
    }
    std::string NameOf(WORD GuildID) { return Big5(FString(Society().GetGuildName(GuildID))); }
};

// Two batches of 3 and 2 guilds move the base to 5. The founded guild of message 2 joins the
// arrival list as its sixth entry, but it neither moves the base nor causes an acknowledgement, so
// two acknowledgements stand against three messages.
TEST_F(GuildOrgan, BatchesFillTheArrivalListInOrderAndAreEachAcknowledged)
{
    Send(1, List({Guild(5, "青龍"), Guild(9, "白虎"), Guild(2, "朱雀")}));
    Send(1, List({Guild(7, "玄武"), Guild(3, "麒麟")}));
    Send(2, Guild(11, "鳳凰") + Named(""));
    EXPECT_EQ(ArrivalList(), (std::vector<DWORD>{5, 9, 2, 7, 3, 11}));
    EXPECT_EQ(Society().GuildIDListBase, 5);
    EXPECT_EQ(NameOf(3), "麒麟");
    EXPECT_EQ(Net->CallsTo("Send_GuildListAck").size(), 2u);
    // An empty batch is acknowledged and moves nothing.
    Send(1, List({}));
    EXPECT_EQ(Society().GuildIDListBase, 5);
    EXPECT_EQ(Net->CallsTo("Send_GuildListAck").size(), 3u);
}

// The players belong to guilds 5, 9, 4 and 5. The first batch lacks guild 4, so that plate stays
// empty until a later batch brings the name; guild 2 has no player here and changes no plate.
TEST_F(GuildOrgan, ABatchGivesThePlatesOfItsGuildsPlayersTheirNames)
{
    if (!Mgr->m_FZkRoleMgr)
        Mgr->m_FZkRoleMgr = new FZkRoleMgr();
    TMap<DWORD, FZkPlayer*>& Players = Mgr->m_FZkRoleMgr->PlayerHash;
    const WORD GuildOf[] = {5, 9, 4, 5};
    // Owns the players, while the hash holds plain pointers to them. The objects stay where they
    // are when the vector grows.
    std::vector<std::unique_ptr<FZkPlayer>> Made;
    for (DWORD i = 0; i < 4; i++)
    {
        Made.push_back(std::make_unique<FZkPlayer>());
        Made.back()->RoleID = 100 + i;
        Made.back()->GuildID = GuildOf[i];
        Players.Set(100 + i, Made.back().get());
    }
    Send(1, List({Guild(5, "青龍"), Guild(9, "白虎"), Guild(2, "朱雀")}));
    std::vector<std::string> Plates;
    for (const auto& Player : Made)
        Plates.push_back(Big5(FString(Player->GuildName)));
    EXPECT_EQ(Plates, (std::vector<std::string>{"青龍", "白虎", "", "青龍"}));
    // Guilds of later batches: only their players' plates change.
    Send(1, List({Guild(4, "玄武")}));
    EXPECT_EQ(Big5(FString(Made[2]->GuildName)), "玄武");
    // A guild sent again under a new name renames its player's plate and leaves that of guild 5 as
    // it was.
    Send(1, List({Guild(9, "麒麟")}));
    EXPECT_EQ(Big5(FString(Made[1]->GuildName)), "麒麟");
    EXPECT_EQ(Big5(FString(Made[0]->GuildName)), "青龍");
    // The hash has to be emptied before Made destroys the players, or it would keep pointers to
    // deleted objects.
    Players.Empty();
}

// A batch is stored whole or not at all. In the second case 22 bytes hold the first record
// completely and cut the second, and still guild 5 must not be stored.
TEST_F(GuildOrgan, ABatchThatDoesNotFitIsDroppedUnacknowledged)
{
    const struct
    {
        const char* Why;
        std::string Payload;
    } Cases[] = {
        {"more than 7,000", Le(7001, 2) + Guild(5, "青龍")},
        {"a record short", List({Guild(5, "青龍"), Guild(9, "白虎")}).substr(0, 22)},
        {"no count", "\x01"},
    };
    for (const auto& C : Cases)
    {
        Send(1, C.Payload);
        EXPECT_TRUE(ArrivalList().empty()) << C.Why;
        EXPECT_EQ(NameOf(5), "") << C.Why;
    }
    // Covers the three cases together: a dropped batch is not acknowledged.
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(GuildOrgan, TheArrivalListEndsAtItsLastPlaceButTheGuildsAreStored)
{
    // 7000 is the last index of the list. The first guild takes it and the second finds no place,
    // yet its name is stored. The count is 1 because it grows with the entries written and does
    // not follow the base set by hand.
    Society().GuildIDListBase = 7000;
    Send(1, List({Guild(5, "青龍"), Guild(9, "白虎")}));
    EXPECT_EQ(Society().GuildIDList[7000], 5u);
    EXPECT_EQ(Society().GuildIDListNum, 1);
    EXPECT_EQ(NameOf(9), "白虎");
}

TEST_F(GuildOrgan, ANameOfTwentyBytesKeepsFourteenAndReadsOnAfterThem)
{
    const std::string Name = "ABCDEFGHIJKLMNOPQRST";
    // The six bytes after the fourteen are the ally and score words and two
    // of the three values.
    const std::string Payload = Le(1, 2) + Le(40, 2) + char(20) + Name + "\x07";
    Send(1, Payload);
    const FXQ_GuildBriefDatum* Brief = Society().GetGuildBriefDatum(40);
    ASSERT_NE(Brief, nullptr);
    EXPECT_EQ(Big5(FString(Brief->Name)), "ABCDEFGHIJKLMN");
    EXPECT_EQ(Brief->AllyID, 'O' | ('P' << 8));
    EXPECT_EQ(Brief->Score, 'Q' | ('R' << 8));
    EXPECT_EQ(Brief->Value1, 'S');
    EXPECT_EQ(Brief->Value3, 7);
}

// The founder's name follows the guild record. When it is empty the guild is still stored and the
// page updated, but there is nobody to congratulate and the chat stays silent.
TEST_F(GuildOrgan, AFoundedGuildIsToldOnlyWithItsFounder)
{
    Send(2, Guild(12, "青龍") + Named(""));
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_EQ(NameOf(12), "青龍");
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society"), std::vector<std::string>{"update ZKGUI.JQ_Society 400"});
    Send(2, Guild(13, "白虎") + Named("李逍遙"));
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 恭喜 李逍遙 成功創立 白虎 幫會"});
    EXPECT_TRUE(GUI->Of("hud").empty());
}

class GuildInvitation : public GuildOrgan
{
protected:
    // An invitation can be shown only when the inviter is online and the guild's name is known, so
    // both are prepared. The calls are cleared last because the batch has already sent its
    // acknowledgement, which would spoil the checks for no calls.
    void SetUp() override
    {
        GuildOrgan::SetUp();
        Send(1, List({Guild(5, "青龍")}));
        AddOnline(3001, "李逍遙");
        (*Mgr->m_FZkRoleMgr->GetZkOnlinePlayerHash()->Find(3001))->GuildID = 5;
        Mgr->UserSetting.GuildConfirm = 1;
        Net->Calls.clear();
    }
};

// The message holds just the inviter's role ID; the name and guild in the question are looked up
// from it. Yes is sent as 1 together with the stored ID.
TEST_F(GuildInvitation, AskedWithTheInvitersNameAndGuildAndAnsweredForTheStoredInviter)
{
    Send(8, Le(3001, 4));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 李逍遙邀請你加入「青龍」幫會|15 "));
    Data().MsgBoxYes();
    EXPECT_EQ(Net->CallsTo("Send_GuildInviteReply"),
              (std::vector<FNetCall>{{"Send_GuildInviteReply", {1, 3001}}}));
}

TEST_F(GuildInvitation, RefusedAtOnceWithoutGuildConfirmAndUnansweredFromAnUnknownInviter)
{
    Mgr->UserSetting.GuildConfirm = 0;
    Send(8, Le(3001, 4));
    EXPECT_EQ(Net->CallsTo("Send_GuildInviteReply"),
              (std::vector<FNetCall>{{"Send_GuildInviteReply", {0, 3001}}}));
    Mgr->UserSetting.GuildConfirm = 1;
    Net->Calls.clear();
    // Role 4444 is not online. It is stored as the inviter all the same, but without a name no
    // question opens and no answer is sent.
    Send(8, Le(4444, 4));
    EXPECT_EQ(Society().GetGuildInviter(), 4444u);
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_TRUE(GUI->Of("open").empty());
}

struct FResultCase
{
    BYTE Sub;
    std::string Payload;
    std::vector<std::string> Hud; // "hud <text> <seconds>"
    // White by default, so that cases expecting no text can leave it out; their colour is not
    // compared.
    FColor Colour = FColor(255, 255, 255, 255);
};

// The first payload byte is the code, and its meaning depends on the message: code 2 shows nothing
// for 21 but reports a lack of money in the coffer for 22. A code of 0 is written with an explicit
// length, since a plain literal would end at it and give an empty payload.
TEST_F(GuildOrgan, ResultCodesShowTheirTextInTheirColourOrNothing)
{
    const FColor Red(255, 64, 64, 255);
    const FColor White(255, 255, 255, 255);
    const FResultCase Cases[] = {
        {7, "\x09", {}},
        {7, "\x0B", {"hud 加入幫會成功 3"}, White},
        {7, "\x0C", {"hud 人數已達上限，無法加入 3"}, Red},
        {7, "\x05", {"hud 此人所在場景無法加入幫會 3"}, Red},
        {5, "\x03", {"hud 等級未滿 10 級，無法創立！ 3"}, Red},
        {11, "\x02", {"hud 文字長度不可超過200個中文 3"}, Red},
        {26, std::string("\x00", 1), {"hud 成功購買幫會召集令一張  5"}, Red},
        {25, std::string(7, '\0'), {}},
        {25, "\x06" + std::string(6, '\0'), {"hud 此場景無法傳送 3"}, Red},
        {21, "\x02" + Le(0, 4), {}},
        {22, "\x02" + Le(0, 4), {"hud 幫會金庫金錢不足 3"}, Red},
        {6, "\x05", {}},
    };
    for (const FResultCase& C : Cases)
    {
        GUI->Log.clear();
        GUI->HudColours.clear();
        Send(C.Sub, C.Payload);
        EXPECT_EQ(GUI->Of("hud"), C.Hud) << int(C.Sub) << " " << int(BYTE(C.Payload[0]));
        // Nothing is recorded for a silent case, and back() on the empty list would be undefined.
        if (!C.Hud.empty())
        {
            EXPECT_EQ(GUI->HudColours.back(), C.Colour) << int(C.Sub);
        }
    }
}

TEST_F(GuildOrgan, TheRescueAnswerStoresTheServersTimeWhateverItsCode)
{
    // Code 0 shows no text, yet the time after it is stored: a two-byte year, then month 0x0C =
    // 12, day 0x1B = 27, hour 0x12 = 18 and minute 5. The values all differ, so swapped fields
    // would be noticed.
    Send(25, std::string("\x00", 1) + Le(2026, 2) + "\x0C\x1B\x12\x05");
    const _XQ_ServerTime& Time = Society().GetRoleGuildDatum().LastRescueTime;
    EXPECT_EQ((std::vector<int>{Time.Year, Time.Month, Time.Day, Time.Hour, Time.Minute}),
              (std::vector<int>{2026, 12, 27, 18, 5}));
    EXPECT_TRUE(GUI->Of("hud").empty());
}

TEST_F(GuildOrgan, ADepositIsToldInTheChatAndOnTheHud)
{
    // The amount is split at ten thousand: 51000 is 5 * 10000 + 1000 and reads 5萬1000.
    Send(21, std::string("\x00", 1) + Le(51000, 4));
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 成功將5萬1000金幣存入幫會金庫"});
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 成功將5萬1000金幣存入幫會金庫 3"});
}

// The event is closed in every case, before anything else. A member then asks for the trade lock,
// and the 3 sent is also kept as the purpose, so that the answer can be matched to the coffer.
// Page 27 does nothing more than close the event.
TEST_F(GuildOrgan, TheCofferPageAsksForTheTradeLockOnlyForAMember)
{
    Rcv.Rcv_Guild_OpenUI(24);
    EXPECT_EQ(Net->Names(), std::vector<std::string>{"Send_EventClose"});
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 尚未加入幫會 3"});
    Society().RoleGuild.GuildID = 5;
    Net->Calls.clear();
    Rcv.Rcv_Guild_OpenUI(24);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_EventClose", {}},
                                                 {"Send_GoldKeyCommand", {1, std::string(1, '\x03')}}}));
    EXPECT_EQ(Mgr->GoldKeyPurpose, 3);
    Net->Calls.clear();
    Rcv.Rcv_Guild_OpenUI(27);
    EXPECT_EQ(Net->Names(), std::vector<std::string>{"Send_EventClose"});
}

TEST_F(GuildOrgan, TheNamePromptSendsAValidNameOnly)
{
    // Level 10 is the least that the refusal text for founding a guild allows, so the prompt
    // opens.
    SetOwnLevelAndMoney(10, 5000);
    Rcv.Rcv_Guild_OpenUI(26);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox_Edit 請輸入幫會名稱 1"));
    ASSERT_NE(Data().EditBoxOk, nullptr);
    // The empty name is tried first and sends nothing; the same callback then still accepts a
    // valid name.
    Data().EditBoxOk(FString());
    EXPECT_TRUE(Net->CallsTo("Send_CreateGuild").empty());
    Data().EditBoxOk(appBig5ToString("青龍幫"));
    EXPECT_EQ(Net->CallsTo("Send_CreateGuild"),
              (std::vector<FNetCall>{{"Send_CreateGuild", {std::string("青龍幫")}}}));
}

TEST_F(GuildOrgan, ACallForHelpKeepsTheOrderWithTheMembersName)
{
    Society().RoleGuild.GuildID = 5;
    // The third member entry and not the first, so the caller has to be found by role ID. The
    // message itself brings no name.
    FXQ_GuildMemberDatum& Member = Society().RoleGuild.Member[2];
    Member.RoleID = 3001;
    appStrncpy(Member.Name, *appBig5ToString("李逍遙"), 15);
    Send(24, Le(3001, 4) + Le(120, 2) + Le(340, 2) + Le(1201, 2));
    ASSERT_EQ(Society().GetGuildSOSNum(), 1);
    const FXQ_GuildSOSDatum& Order = *Society().GetGuildSOSDatum(0);
    EXPECT_EQ((std::vector<DWORD>{Order.RoleID, Order.X, Order.Y, Order.SceneNo}),
              (std::vector<DWORD>{3001, 120, 340, 1201}));
    EXPECT_EQ(Big5(FString(Order.Name)), "李逍遙");
    // Without the Y and the scene the call is dropped, and the one order stored before stays the
    // only one.
    Send(24, Le(3001, 4) + Le(120, 2));
    EXPECT_EQ(Society().GetGuildSOSNum(), 1);
}
} // namespace NetRcvGuildOrganTestLocal
