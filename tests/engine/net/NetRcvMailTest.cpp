// The mail messages of the communication family: delivered mails, the
// result of sending one and the game's own mails, with their item links.
#include "ComuFixture.h"

#include "RunningOS.h"
#include "events/FZkEventMgr.h"
#include "items/ItemDataType.h"
#include "ui/MailLinks.h"

#include <gtest/gtest.h>

namespace NetRcvMailTestLocal
{
// These IDs tie the records in "Object.dat" to the links in the mail bodies: "item00123" names
// LINKED and "item00124" names LONG_NAMED.
enum : WORD
{
    LINKED = 123,
    LONG_NAMED = 124,
};
// A name of 20 bytes: a link of 9 characters grows by 11.
const char* const LongName = "ABCDEFGHIJKLMNOPQRST";

// Writes a two-item table for the link tests, builds wire payloads and feeds them in through Comu;
// the tests then read what the recording GUI and the sent calls kept.
class MailNet : public ComuTest
{
protected:
    // "Object.dat": a 4-byte header with the count, then 204-byte records.
    void WriteFiles() override
    {
        std::string Bytes(4, '\0');
        // The count sits at offset 2 of the header and must match the number of records the loop
        // appends.
        Bytes[2] = 2;
        for (const auto& [ID, Name] :
             {std::pair<WORD, const char*>{LINKED, "玄鐵劍"}, {LONG_NAMED, LongName}})
        {
            // Zeroed first, so the bytes after the copied name stay zero; the copy below leaves
            // out the terminator.
            _ZK_ItemDataType R{};
            R.ItemID = ID;
            std::memcpy(R.Name, Name, std::strlen(Name));
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        }
        WriteData("Object.dat", Bytes);
    }
    void TearDown() override
    {
        // The running system is a global that a test may set to OS_WIN98, so it is put back here
        // for the tests that follow.
        GRunningOS = OS_CURRENT;
        ComuTest::TearDown();
    }
    // A delivered mail: sender, name, title and body with their length
    // bytes, then the 16-bit and four-byte fields.
    static std::string Delivered(DWORD Sender, const std::string& Name, const std::string& Title,
                                 const std::string& Body)
    {
        // The explicit length of 4 keeps the final zero byte, which a plain C string would lose,
        // leaving the mail one byte short.
        return Le(Sender, 4) + Named(Name) + Named(Title) + Named(Body) + Le(2026, 2) +
               std::string("\x0c\x1b\x0d\x00", 4);
    }
    // Kind 1 is a delivered mail, 2 the result of sending one and 3 a mail the game composes from
    // templates.
    void Mail(BYTE Kind, const std::string& Data) { Comu(2, Kind, Data); }
    void Block(DWORD RoleID)
    {
        Soc().BlackList[0].RoleID = RoleID;
        Soc().BlackNum = 1;
    }
    // The reference points into GUI->Mails, so it must not be used after that list is cleared.
    const URecordingGUI::FMail& OnlyMail() const
    {
        EXPECT_EQ(GUI->Mails.size(), 1u);
        return GUI->Mails.back();
    }
};

TEST_F(MailNet, AMailIsStoredWithItsFieldsAndTold)
{
    Mail(1, Delivered(3001, "李逍遙", "問候", "你好嗎"));
    const URecordingGUI::FMail& M = OnlyMail();
    EXPECT_EQ(M.Call, "MailToFile");
    EXPECT_EQ(M.RoleID, OWN_ID);
    EXPECT_EQ(M.Year, 2026);
    EXPECT_EQ(M.Sender + "|" + M.Title + "|" + M.Body, "李逍遙|問候|你好嗎");
    // Three Big5 characters of two bytes each.
    EXPECT_EQ(M.BodyBytes, 6);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox 李逍遙寄信給你 "));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 300"));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_MailList 0"));
}

TEST_F(MailNet, TheOldSystemsStoreThroughTheNarrowCall)
{
    GRunningOS = OS_WIN98;
    Mail(1, Delivered(3001, "李逍遙", "問候", "你好嗎"));
    EXPECT_EQ(OnlyMail().Call, "MailToFileA");
}

TEST_F(MailNet, ABlockedSendersMailIsRefusedUnstored)
{
    Block(3901);
    Mail(1, Delivered(3901, "黑風客", "借錢", "借我一點錢吧"));
    EXPECT_TRUE(GUI->Mails.empty());
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(SentCalls("RejectBlockedRole"), (std::vector<FNetCall>{{"Send_RejectBlockedRole", {3901}}}));
}

TEST_F(MailNet, TheGameNamesItselfAndANamelessPlayerOpensNoBox)
{
    // Sender ID 1 stands for the game, so the empty name is replaced; the same empty name from
    // player 3001 below stays empty and the mail is stored silently.
    Mail(1, Delivered(1, "", "通知", "x"));
    EXPECT_EQ(OnlyMail().Sender, "系統");
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox 系統寄信給你 "));
    GUI->Log.clear();
    GUI->Mails.clear();
    Mail(1, Delivered(3001, "", "通知", "x"));
    EXPECT_EQ(OnlyMail().Sender, "");
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(MailNet, TheGamesBodyHasItsItemLinksExpanded)
{
    const struct
    {
        const char* Body;
        const char* Stored;
    } Cases[] = {
        {"拿item00123去", "拿玄鐵劍去"}, {"item00123與item00123", "玄鐵劍與玄鐵劍"},
        {"itemX1234", "ItemX1234"},   // not five digits
        {"item54321", "Item54321"},   // no such item
        {"item65659", "Item65659"},   // above 16 bits: not item 123
        {"看item0012", "看Item0012"}, // four characters after the word
        {"item00000", "item00000"},   // an ID of 0 keeps the body as sent
        {"ITEM00123", "ITEM00123"},   // the word is case-sensitive
    };
    for (const auto& C : Cases)
    {
        GUI->Mails.clear();
        Mail(1, Delivered(1, "", "t", C.Body));
        EXPECT_EQ(OnlyMail().Body, C.Stored) << C.Body;
    }
    GUI->Mails.clear();
    Mail(1, Delivered(3001, "李逍遙", "t", "item00123"));
    EXPECT_EQ(OnlyMail().Body, "item00123") << "a player's links stay";
}

// The client's own mails name their links without the rule of the zero:
// naming alone turns every link it cannot name into "Item".
TEST_F(MailNet, NamingLinksAloneNamesEveryLinkAndTellsTheLastID)
{
    const struct
    {
        const char* Body;
        const char* Named;
        INT LastID;
    } Cases[] = {
        {"item00123與item00000", "玄鐵劍與Item00000", 0},
        {"item00000與item00123", "Item00000與玄鐵劍", 123},
        {"itemX1234", "ItemX1234", -1},
    };
    for (const auto& C : Cases)
    {
        // Starts at -2 because -1 is a real result, the one for a link without five digits; an
        // untouched value would therefore show.
        INT LastID = -2;
        const FString Named =
            ZkMailLinks::NameItemLinks(appBig5ToString(C.Body), *Mgr->m_FZkItemMgr, &LastID);
        EXPECT_EQ(Big5(Named), C.Named) << C.Body;
        EXPECT_EQ(LastID, C.LastID) << C.Body;
    }
}

TEST_F(MailNet, TheBodyLengthNeverExceedsTheStoredBody)
{
    // A body of 201 bytes is still read but stored as 200, while 202 counts as no body.
    // "item00123" shrinks from 9 bytes to the 6 of its name, and the length follows the expanded
    // text.
    const struct
    {
        std::string Body;
        BYTE Bytes;
    } Cases[] = {
        {"", 0},
        {std::string(202, 'a'), 0}, // above the field: not read
        {"item00123", 6},           // the expanded name is shorter
        {std::string(201, 'a'), 200},
    };
    for (const auto& C : Cases)
    {
        GUI->Mails.clear();
        Mail(1, Delivered(1, "", "t", C.Body));
        EXPECT_EQ(OnlyMail().BodyBytes, C.Bytes) << C.Body.size();
    }
    GUI->Mails.clear();
    // 9 + 192 makes 201 bytes, the longest body that is read. Expanded it would be 20 + 192 = 212,
    // so the stored 200 are the name and 180 of the x's.
    std::string Grown = "item00124" + std::string(192, 'x');
    Mail(1, Delivered(1, "", "t", Grown));
    EXPECT_EQ(OnlyMail().Body, (LongName + std::string(192, 'x')).substr(0, 200)) << "cut to its field";
    EXPECT_EQ(OnlyMail().BodyBytes, 200);
}

TEST_F(MailNet, AMailCutShortIsDropped)
{
    GUI->Log.clear();
    std::string Whole = Delivered(3001, "李逍遙", "問候", "你好嗎");
    // Lacks only the last of the four closing bytes; the next message ends inside the sender ID.
    Mail(1, Whole.substr(0, Whole.size() - 1));
    Mail(1, Le(3001, 2));
    EXPECT_TRUE(GUI->Mails.empty());
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(MailNet, SendResultsAndTheNamesOfAMailThatReachedSome)
{
    // The four single-byte results account for the first three chat lines expected below.
    Mail(2, "\x01");
    Mail(2, "\x02");
    Mail(2, "\x04");
    Mail(2, "\x05");
    // Result 3 carries two counted lists, first the names that do not exist, then those whose
    // mailbox is full. The empty name counts as an entry but gives no line.
    Mail(2, std::string("\x03", 1) + char(2) + Named("甲") + Named("") + char(1) + Named("乙"));
    // Two empty lists add no chat line.
    Mail(2, std::string("\x03", 1) + char(0) + char(0));
    // A list longer than the payload shows the names it holds.
    Mail(2, std::string("\x03", 1) + char(3) + Named("丙"));
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"寄信成功", "對方信箱已滿!", "GM目前不在線上",
                                                     "無此玩家 甲", "玩家 乙 信箱已滿!", "無此玩家 丙"}));
}

TEST_F(MailNet, TheGamesMailFillsItsTemplatesFromTheMessage)
{
    ASSERT_NE(Mgr->m_FZkEventMgr, nullptr);
    FZkEventStr& Texts = *Mgr->m_FZkEventMgr->EventStr;
    Texts.SetEventString(11, appBig5ToString("給%I的一封信，它的標題很長很長很長很長很長很長"));
    Texts.SetEventString(12, appBig5ToString("送你item00123"));
    // Starts with the template IDs, 11 for the title and 12 for the body. The numbers after the
    // date differ from each other, so each Trans value checked below points to one field.
    const std::string Payload = Le(11, 2) + Le(12, 2) + Le(2026, 2) + std::string(4, '\x01') + Le(5, 4) +
                                Le(6, 4) + Le(LINKED, 2) + Named("文字") + Le(7, 4) + Named("小明") +
                                Le(21, 2) + Le(22, 2);
    Mail(3, Payload);
    const URecordingGUI::FMail& M = OnlyMail();
    EXPECT_EQ(M.Sender, "系統");
    EXPECT_EQ(M.Title, "給小明的一封信，它的標題很長很長很長很長"); // its first 20
    EXPECT_EQ(M.Body, "送你玄鐵劍");
    // Unlike a delivered mail, whose three characters counted as 6, this length is not in Big5
    // bytes, which would give 10.
    EXPECT_EQ(M.BodyBytes, 5); // characters
    EXPECT_EQ(Data().TransValueC, 5);
    EXPECT_EQ(Data().TransGuildID, 21);
    EXPECT_EQ(Data().TransAllyID, 22);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox 系統寄信給你 "));
    GUI->Mails.clear();
    // One byte short in the last 16-bit field is enough to drop the whole mail.
    Mail(3, Payload.substr(0, Payload.size() - 1));
    EXPECT_TRUE(GUI->Mails.empty());
}
} // namespace NetRcvMailTestLocal
