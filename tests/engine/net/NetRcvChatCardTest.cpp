// The chat family: lines with their speakers, filters and item links, and
// the custom channels' protocol; payloads built from the documented layouts.
#include "../ui/ChatFixture.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "society/FXqSocietyMgr.h"

#include <gtest/gtest.h>

namespace NetRcvChatCardTestLocal
{
// This role is made known by SetUp, so messages that carry only its ID can still be shown under
// the name 阿明.
const DWORD SPEAKER = 8001;

// Each test hands a payload straight to RCV_CHAT_CARD and reads the outcome from what the fixture
// recorded: GUI->ChatCalls for shown lines, Net->Calls for answers sent, and Chat() and Data() for
// the channel state.
class ChatCard : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // With every channel shown, a missing line means that the handler dropped it. The one test
        // about hidden channels clears the flags itself.
        ShowAllChannels();
        AddOnline(SPEAKER, "阿明");
    }
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_CHAT_CARD, Sub, Payload);
        Rcv_.RCV_CHAT_CARD(P);
    }
    // A body: L link records, the text, F bytes of each extension array and
    // the links' kinds.
    static std::string Body(const std::string& Text, BYTE Links = 0, BYTE Ext = 0)
    {
        std::string Out(1, char(Links));
        // Each 20-byte record is filled with its own letter, A, B, C, so a record read from the
        // wrong offset or in the wrong order shows up in the comparison.
        for (INT i = 0; i < Links; i++)
            Out += std::string(20, char('A' + i));
        Out += Named(Text) + char(Ext);
        // Both arrays have the same length, and the count before them gives the size of one, not
        // of the pair: Ext = 2 adds "aabb", four bytes.
        if (Ext)
            Out += std::string(Ext, 'a') + std::string(Ext, 'b');
        for (INT i = 0; i < Links; i++)
            Out += char(i + 1);
        return Out;
    }
    // A spoken line with a name on the wire (subs 2 and 4).
    static std::string Spoken(DWORD ID, const std::string& Name, const std::string& Rest)
    {
        // The leading zero is the status. A nonzero status stands alone in the payload, with no
        // speaker after it. For sub 4, Rest starts with the addressee's ID and name, and only then
        // comes the body.
        return std::string(1, '\0') + Le(ID, 4) + Named(Name) + Rest;
    }
    // Encoded just like a name; the separate helper only marks which field of a payload is a
    // password.
    std::string Pw(const std::string& P) { return Named(P); }
    FZKNetRcv Rcv_;
};

TEST_F(ChatCard, LinesCarryKindSpeakerAndText)
{
    Rcv(2, Spoken(SPEAKER, "阿明", Body("大家好")));
    // Sub 5 carries the ID without a name, so the expected 阿明 has to come from the online record
    // added in SetUp.
    Rcv(5, std::string(1, '\0') + Le(SPEAKER, 4) + Body("這裡"));
    // Subs 1 and 13 have no speaker field at all, which leaves ID 0 and an empty name. They differ
    // in bShowSpeaker: 1 for sub 1, 0 for sub 13.
    Rcv(1, std::string(1, '\0') + Body("傳聞"));
    Rcv(13, std::string(1, '\0') + Body("無名"));
    ASSERT_EQ(GUI->ChatCalls.size(), 4u);
    const struct
    {
        BYTE Kind;
        DWORD ID;
        const char* Speaker;
        const char* Text;
        INT bShow;
    } Expected[] = {{2, SPEAKER, "阿明", "大家好", 1},
                    {5, SPEAKER, "阿明", "這裡", 1},
                    {1, 0, "", "傳聞", 1},
                    {13, 0, "", "無名", 0}};
    for (size_t i = 0; i < 4; i++)
    {
        const auto& Call = GUI->ChatCalls[i];
        EXPECT_EQ(Call.Kind, Expected[i].Kind) << i;
        EXPECT_EQ(Call.SpeakerID, Expected[i].ID) << i;
        EXPECT_EQ(Call.Speaker, Expected[i].Speaker) << i;
        EXPECT_EQ(Call.Text, Expected[i].Text) << i;
        EXPECT_EQ(Call.bShowSpeaker, Expected[i].bShow) << i;
    }
}

TEST_F(ChatCard, StatusesTellWhyNothingWasSaid)
{
    // The same status means different things per sub: 1 is an unknown person for a whisper but
    // missing money for sub 2, and 2 is told only for the whisper. A null Notice means that
    // nothing may be shown.
    const struct
    {
        BYTE Sub, Status;
        const char* Notice;
    } Cases[] = {{4, 1, "查無此人。"},
                 {2, 1, "大洋不足!"},
                 {4, 2, "該玩家不在線上。"},
                 {2, 2, nullptr},
                 {4, 3, nullptr}};
    for (const auto& C : Cases)
    {
        GUI->ChatCalls.clear();
        // The payload is the status byte alone, so the handler has to finish without looking for
        // speaker or text.
        Rcv(C.Sub, std::string(1, char(C.Status)));
        if (!C.Notice)
            EXPECT_TRUE(GUI->ChatCalls.empty()) << int(C.Sub) << "/" << int(C.Status);
        else
        {
            ASSERT_EQ(GUI->ChatCalls.size(), 1u);
            EXPECT_EQ(GUI->ChatCalls[0].Text, C.Notice);
            EXPECT_EQ(GUI->ChatCalls[0].Kind, 0);
        }
    }
}

TEST_F(ChatCard, BlockedSpeakersAreDroppedAndABlockedWhisperIsRefused)
{
    Mgr->m_FXqSocietyMgr->BlackList[0].RoleID = SPEAKER;
    Mgr->m_FXqSocietyMgr->BlackNum = 1;
    // Of the two blocked lines only the whisper is answered with a refusal; the sub 5 line
    // vanishes silently, which is why the total of sent calls below is one.
    Rcv(4, Spoken(SPEAKER, "阿明", Le(OWN_ID, 4) + Named("我自己") + Body("hi")));
    Rcv(5, std::string(1, '\0') + Le(SPEAKER, 4) + Body("hi"));
    EXPECT_TRUE(GUI->ChatCalls.empty());
    ASSERT_EQ(SentCalls("RejectBlockedRole").size(), 1u);
    EXPECT_EQ(SentCalls("RejectBlockedRole")[0].Args, std::vector<FNetArg>{FNetArg(SPEAKER)});
    EXPECT_EQ(Net->Calls.size(), 1u);
}

TEST_F(ChatCard, TheOwnWhispersEchoShowsItsAddressee)
{
    // When the speaker is the own player, the line is shown as kind 100 under the addressee's ID
    // and name. The reply on the next line has the roles reversed and stays an ordinary kind 4
    // under its speaker.
    Rcv(4, Spoken(OWN_ID, "我自己", Le(SPEAKER, 4) + Named("阿明") + Body("在嗎")));
    Rcv(4, Spoken(SPEAKER, "阿明", Le(OWN_ID, 4) + Named("我自己") + Body("在")));
    ASSERT_EQ(GUI->ChatCalls.size(), 2u);
    EXPECT_EQ(GUI->ChatCalls[0].Kind, 100);
    EXPECT_EQ(GUI->ChatCalls[0].SpeakerID, SPEAKER);
    EXPECT_EQ(GUI->ChatCalls[0].Speaker, "阿明");
    EXPECT_EQ(GUI->ChatCalls[1].Kind, 4);
    EXPECT_EQ(GUI->ChatCalls[1].Speaker, "阿明");
}

TEST_F(ChatCard, AtMostThreeLinksAreRead)
{
    // L = 5 on the wire: three link records, and three kinds after the text.
    std::string Payload = std::string(1, '\0') + Le(SPEAKER, 4) + char(5);
    // Built by hand because Body would write as many records as it announces. Here the count says
    // 5 but 60 bytes of records follow; reading 100 would swallow the text and the kinds.
    for (INT i = 0; i < 3; i++)
        Payload += std::string(20, char('A' + i));
    Payload += Named("看") + char(2) + "aabb" + std::string{1, 2, 3};
    Rcv(5, Payload);
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    const auto& Call = GUI->ChatCalls[0];
    EXPECT_EQ(Call.LinkCount, 3);
    EXPECT_EQ(Call.Links, std::string(20, 'A') + std::string(20, 'B') + std::string(20, 'C'));
    EXPECT_EQ(Call.LinkKinds, (std::string{1, 2, 3}));
    EXPECT_EQ(Call.ExtCount, 2);
    EXPECT_EQ(Call.Text, "看");
}

TEST_F(ChatCard, LinesCutShortOrColouredOrUnshownAreNotShownAsSent)
{
    // The whole body is 11 bytes: link count, length, eight bytes of text, extension count. Five
    // of them leave three text bytes where the length promises eight, so the line is dropped
    // rather than shown in part.
    Rcv(5, std::string(1, '\0') + Le(SPEAKER, 4) + Body("長長的話").substr(0, 5));
    EXPECT_TRUE(GUI->ChatCalls.empty());
    // A text with the control byte 0x1b and three bytes after it still produces a line, but its
    // whole text, the plain "a" included, is replaced by six asterisks.
    Rcv(5, std::string(1, '\0') + Le(SPEAKER, 4) + Body("a\x1b\x01\x02\x03"));
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    EXPECT_EQ(GUI->ChatCalls[0].Text, "******");
    std::memset(Data().ChatWindowFlags, 0, sizeof(Data().ChatWindowFlags));
    Rcv(5, std::string(1, '\0') + Le(SPEAKER, 4) + Body("看不到"));
    Rcv(12, std::string(1, '\0') + Le(SPEAKER, 4) + Body("不是朋友"));
    // The count still stands at the masked line from above, so neither of the last two messages
    // added one.
    EXPECT_EQ(GUI->ChatCalls.size(), 1u);
}

TEST_F(ChatCard, AJoinedChannelTakesAFreeSlotAndItsLeaderIsHeldToFifty)
{
    std::string Joined = Le(31, 2) + char(60) + char(0) + Named("江湖") + std::string(10, '\0') + Pw("1234");
    // Fifty member IDs of four bytes each. The fiftieth starts at byte 49 * 4 = 196, and it is the
    // one that has to come out as ChiefID, although the leader's slot on the wire is 60.
    std::string Members(200, '\0');
    const DWORD Fiftieth = 9050;
    std::memcpy(&Members[49 * 4], &Fiftieth, 4);
    // One member name follows, with its slot counted from 1: slot 50 lands in MemberNames[49].
    Joined += Members + char(1) + char(50) + Named("阿五十");
    // Guards the hand-built layout: 216 bytes of fixed fields plus three length-prefixed strings
    // of 5, 5 and 7 bytes make 233. A Chinese character takes two bytes here.
    ASSERT_EQ(Joined.size(), 225u + 8);
    Rcv(52, Joined);
    const sTChatListType& Room = Chat().Rooms[0];
    EXPECT_EQ(Room.RoomID, 31);
    EXPECT_EQ(Room.ChiefSlot, 50);
    EXPECT_EQ(Room.ChiefID, Fiftieth);
    EXPECT_STREQ(Room.Name, "江湖");
    EXPECT_STREQ(Room.Password, "1234");
    EXPECT_STREQ(Room.MemberNames[49], "阿五十");
    EXPECT_STREQ(Data().SavedChannels[0].Password, "1234");
    // A third room while both slots are taken changes nothing.
    Chat().Rooms[1].RoomID = 32;
    // Only the room ID differs from the message accepted above, so the refusal can come from
    // nothing but the occupied slots.
    Rcv(52, Le(33, 2) + Joined.substr(2));
    EXPECT_EQ(Chat().GetChatRoomIndexByID(33), -1);
    // The password goes nowhere but the room and the saved channel.
    for (const std::string& Entry : GUI->Log)
        EXPECT_EQ(Entry.find("1234"), std::string::npos) << Entry;
    for (const auto& Call : GUI->ChatCalls)
        EXPECT_EQ(Call.Text.find("1234"), std::string::npos) << Call.Text;
}

TEST_F(ChatCard, TheChannelListKeepsThreeHundred)
{
    // The list announces and really carries 301 entries, one more than is kept. The IDs run from
    // 1000 to 1300, so index 299 holds 1299 and the entry with 1300 is left out.
    std::string List = Le(301, 2);
    for (INT i = 0; i < 301; i++)
        List += Le(1000 + i, 2) + "xy" + Named("頻道名稱長長長長長長長");
    Rcv(53, List.substr(0, List.size()));
    EXPECT_EQ(Chat().PublicCount, 300);
    EXPECT_EQ(Chat().PublicChannels[299].RoomID, 1299);
    EXPECT_EQ(std::strlen(Chat().PublicChannels[0].Name), 14u); // cut to 14 bytes
}

TEST_F(ChatCard, AnInvitationWhileABoxIsOpenIsRefusedAtOnce)
{
    // The byte after the room ID selects the form of message 57: 1 is an invitation with inviter,
    // room and password, 2 is the result of an invitation the player sent.
    const std::string Invite = Le(31, 2) + char(1) + Named("阿明") + Named("江湖") + Pw("12");
    // Listing the box as open is enough for the handler to refuse; no room may then be left
    // pending.
    GUI->OpenPages.push_back("ZKGUI.ZK_YNBox");
    Rcv(57, Invite);
    ASSERT_EQ(SentCalls("RefuseChatRoomInvite").size(), 1u);
    EXPECT_EQ(Chat().InviteRoomID, 0);
    GUI->OpenPages.clear();
    Rcv(57, Invite);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 阿明邀請您加入[江湖]頻道內，是否同意接受邀請？|10 "));
    EXPECT_EQ(Chat().InviteRoomID, 31);
    // Answering yes joins with the room and password remembered from the invitation, then clears
    // InviteRoomID so that no invitation stays pending.
    Data().MsgBoxYes();
    ASSERT_EQ(SentCalls("JoinChatRoom").size(), 1u);
    EXPECT_EQ(SentCalls("JoinChatRoom")[0].Args, (std::vector<FNetArg>{31, std::string("12")}));
    EXPECT_EQ(Chat().InviteRoomID, 0);
}

TEST_F(ChatCard, InvitationResultsAndSettingsAreTold)
{
    Chat().Rooms[0].RoomID = 31;
    std::strcpy(Chat().Rooms[0].Name, "江湖");
    std::strcpy(Chat().Rooms[0].Password, "12");
    std::strcpy(Chat().PendingPassword, "99");
    Rcv(57, Le(31, 2) + char(2) + char(5));
    Rcv(57, Le(31, 2) + char(2) + char(4)); // no text
    // For room 31, code 1 moves PendingPassword into the room, code 4 empties the password and
    // code 5 names a new leader. The last message is about room 99, which no slot holds, so it
    // must leave no text.
    Rcv(59, Le(31, 2) + char(1));
    EXPECT_STREQ(Chat().Rooms[0].Password, "99");
    Rcv(59, Le(31, 2) + char(4));
    EXPECT_STREQ(Chat().Rooms[0].Password, "");
    Rcv(59, Le(31, 2) + char(5) + Le(SPEAKER, 4) + Named("阿明"));
    EXPECT_EQ(Chat().Rooms[0].ChiefID, SPEAKER);
    Rcv(59, Le(99, 2) + char(2)); // not joined
    std::vector<std::string> Texts;
    for (const auto& Call : GUI->ChatCalls)
        Texts.push_back(Call.Text);
    EXPECT_EQ(Texts, (std::vector<std::string>{"邀請失敗！查無此人，無法邀請。", "更改密碼成功。",
                                               "取消密碼成功。", "阿明已成為[江湖]頻道室長。"}));
    // Four texts reach the chat but only three HUD lines appear, so one of them is told in the
    // chat alone.
    EXPECT_EQ(GUI->Of("hud").size(), 3u);
}

TEST_F(ChatCard, ChannelLinesNameTheirMembers)
{
    Chat().Rooms[1].RoomID = 32;
    // Members and MemberNames are parallel: index 3 in both ties the ID to its name.
    Chat().Rooms[1].Members[3] = SPEAKER;
    std::strcpy(Chat().Rooms[1].MemberNames[3], "阿明");
    // Here the speaker's ID comes before the room ID, unlike messages 52, 57 and 59, which start
    // with the room. Room 40 in the next message is in no slot, so its line is dropped.
    Rcv(56, Le(SPEAKER, 4) + Le(32, 2) + Body("頻道話"));
    Rcv(56, Le(SPEAKER, 4) + Le(40, 2) + Body("別處"));
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    // The kind is not the sub ID: sub 56 is shown as kind 11.
    EXPECT_EQ(GUI->ChatCalls[0].Kind, 11);
    EXPECT_EQ(GUI->ChatCalls[0].Speaker, "阿明");
}
} // namespace NetRcvChatCardTestLocal
