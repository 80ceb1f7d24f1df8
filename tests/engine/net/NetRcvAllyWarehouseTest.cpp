// The alliance's donation, warehouse and flag messages: the results they
// show, the donation notice's text and its breaks, the flag picture handed
// to the society manager, and messages too short for their fields.
#include "GuildAllyFixture.h"

#include "../items/ItemDataFiles.h"
#include "../society/AllyFlagBytes.h"
#include "Engine.h"

#include <vector>

namespace NetRcvAllyWarehouseTestLocal
{
// Sends donation, warehouse and flag payloads and compares the recorded hud lines, chat lines and
// stored society data with what is expected. Several checks run over tables that pair a payload
// with its outcome, where a null or empty outcome means that nothing may be shown, so the recorded
// lines are cleared before each row. The donation notice joins two sources: the item file written
// here supplies the item names, and the online players supply the donor's.
class AllyWarehouseTest : public GuildAllyTest
{
protected:
    void WriteFiles() override
    {
        // Item 502 has an empty name, which leaves just its count in a notice; the eight
        // characters of 503 give the long notice records of a known size.
        WriteData("Object.dat", ItemFiles::Counted<_ZK_ItemDataType>(
                                    {ItemFiles::Item(501, 31, "金創藥"), ItemFiles::Item(502, 31, ""),
                                     ItemFiles::Item(503, 31, "長名稱的道具甲乙")}));
    }
    std::string Hud() const
    {
        const std::vector<std::string> Lines = GUI->Of("hud");
        return Lines.empty() ? std::string() : Lines.back();
    }
    // The donation notice: donor, {item ID, count} records and money.
    void Donate(DWORD Donor, const std::vector<std::pair<WORD, BYTE>>& Items, DWORD Money = 0)
    {
        std::string P = Le(Donor, 4) + Le(Items.size(), 1);
        for (const auto& [ID, Count] : Items)
            P += Le(ID, 2) + Le(Count, 1);
        Send(81, P + Le(Money, 4));
    }
    std::vector<std::string> AllyLines() const { return GUI->Chat; }
};

TEST_F(AllyWarehouseTest, ResultsShowTheirTexts)
{
    // Payloads that begin with zero are given a length, since a plain literal would end at that
    // byte and arrive empty. A success of 70 or 71 is followed by a four-byte amount, told in
    // units of 10,000: 120003 becomes 12萬3. For 82 a second byte picks the text after a success,
    // and its value 3 shows nothing.
    const struct
    {
        BYTE Sub;
        std::string Payload;
        const char* Hud;
    } Cases[] = {
        {72, std::string("\x00", 1), "hud 上貢聯盟成功 3"},
        {72, "\x01", nullptr},
        {70, std::string("\x00", 1) + Le(50000, 4), "hud 成功存入5萬金幣到聯盟倉庫 3"},
        {70, "\x01", "hud 聯盟倉庫金額已達上限 3"},
        {70, "\x02", nullptr},
        {71, std::string("\x00", 1) + Le(120003, 4), "hud 成功從聯盟倉庫領出12萬3金幣 3"},
        {71, "\x01", "hud 您沒有權限 3"},
        {71, "\x02", "hud 聯盟倉庫金額餘額不足 3"},
        {73, std::string("\x00", 1), "hud 存入成功 3"},
        {73, "\x02", "hud 身上數量不足 3"},
        {74, "\x03", "hud 您的權限不足 3"},
        {74, "\x04", nullptr},
        {79, std::string("\x00", 1), "hud 修改聯盟徽章成功！ 3"},
        {79, "\x01", "hud 你無此權限 3"},
        {79, "\x02", nullptr},
        {82, std::string("\x00\x01", 2), "hud <聯倉權限>的設定已完成 5"},
        {82, std::string("\x00\x02", 2), "hud 完成<聯倉權限取消>的設定 5"},
        {82, std::string("\x00\x03", 2), nullptr},
        {82, "\x01", "hud 您不是聯盟的成員 5"},
        {82, "\x02", "hud <聯倉權限>設定的人數已達上限 5"},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        Send(C.Sub, C.Payload);
        EXPECT_EQ(GUI->Of("hud"), C.Hud ? std::vector<std::string>{C.Hud} : std::vector<std::string>{})
            << int(C.Sub) << " " << int(C.Payload[0]);
    }
    // The right's setting is also told in the chat window; the upload
    // refreshes the society page.
    GUI->Log.clear();
    GUI->Chat.clear();
    Send(82, std::string("\x00\x01", 2));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 <聯倉權限>的設定已完成"}));
    Send(79, std::string("\x00", 1));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_Society 500"));
}

TEST_F(AllyWarehouseTest, ShortMessagesShowNothing)
{
    // Rows stop inside a field or a list. The one for 70 has the success byte and two of the
    // amount's four bytes, the one for 81 announces two items but ends after the first, and the
    // one for 78 has the alliance ID but no version.
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {70, std::string("\x00\x10\x27", 3)},
        {71, std::string("\x00", 1)},
        {72, ""},
        {73, ""},
        {74, ""},
        {79, ""},
        {82, std::string("\x00", 1)},
        {85, "\x05\x00"},
        {81, Le(9, 4) + "\x02" + Le(501, 2) + "\x01"},
        {78, std::string("\x00\x04\x00", 3)},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        Send(C.Sub, C.Payload);
        EXPECT_TRUE(GUI->Log.empty() && GUI->Chat.empty()) << int(C.Sub);
    }
    EXPECT_EQ(Society().AllyBriefNum, 0) << "no flag stored";
}

TEST_F(AllyWarehouseTest, AGrantedRightIsToldForAMemberOnly)
{
    // The member sits in the third guild's fourth place, so the search has to go past the first
    // entries of both arrays.
    FXQ_AllyMemberDatum& Member = Society().RoleAlly.Guild[2].Member[3];
    Member.RoleID = 4242;
    appStrncpy(Member.Name, *appBig5ToString("小龍女"), 15);
    Send(85, Le(4242, 4));
    // No member has the ID 4243, so this message adds no line and the single line below comes from
    // 4242.
    Send(85, Le(4243, 4));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 恭喜小龍女榮獲聯盟倉庫提領權限！"}));
}

TEST_F(AllyWarehouseTest, ADonationNamesTheDonorAndTheItems)
{
    AddOnline(3001, "李逍遙");
    AddOnline(3002, "0123456789");
    AddOnline(3003, "0123456789A");
    // Parts are joined by 、 with none left at the end, and money of 0 adds no part. A donor's name
    // of 10 bytes is still accepted, while one of 11 suppresses the whole notice.
    const struct
    {
        DWORD Donor;
        std::vector<std::pair<WORD, BYTE>> Items;
        DWORD Money;
        std::vector<std::string> Lines;
    } Cases[] = {
        {3001, {{501, 3}, {502, 2}}, 0, {"7 李逍遙上貢聯盟金創藥3個、2個"}},
        {3001, {{501, 1}}, 0, {"7 李逍遙上貢聯盟金創藥1個"}},
        {3001, {}, 0, {"7 李逍遙上貢聯盟"}},
        {3001, {{501, 1}}, 50000, {"7 李逍遙上貢聯盟金創藥1個、5萬金幣"}},
        {3002, {{501, 1}}, 0, {"7 0123456789上貢聯盟金創藥1個"}},
        {3003, {{501, 1}}, 0, {}},         // a name of 11 bytes
        {0, {{501, 1}}, 0, {}},            // no donor
        {3999, {{501, 1}}, 0, {}},         // a donor not known
        {3001, {{501, 1}, {0, 1}}, 0, {}}, // an item ID 0 drops it all
    };
    for (const auto& C : Cases)
    {
        GUI->Chat.clear();
        Donate(C.Donor, C.Items, C.Money);
        EXPECT_EQ(GUI->Chat, C.Lines) << C.Donor << " " << C.Items.size();
    }
}

TEST_F(AllyWarehouseTest, ALongDonationBreaksTwiceAndStopsAtItsBuffer)
{
    AddOnline(3001, "李逍遙");
    // Each record "長名稱的道具甲乙9個、" is 11 characters; the head is 7.
    Donate(3001, std::vector<std::pair<WORD, BYTE>>(30, {503, 9}));
    ASSERT_EQ(GUI->Chat.size(), 3u);
    // The first two bytes are the recorded number and a space. The rest is turned into characters
    // before counting, as Big5 takes two bytes for an ideograph. Ten records give 7 + 10 × 11 =
    // 117; twenty give 227, which leaves 110 for the second line.
    const FString First = appBig5ToString(GUI->Chat[0].substr(2).c_str());
    const FString Second = appBig5ToString(GUI->Chat[1].substr(2).c_str());
    EXPECT_EQ(First.Len(), 117) << "the first record past 110 characters";
    EXPECT_EQ(Second.Len(), 110) << "the first record past 220 characters";

    // 255 records need more than the text holds: it ends at 1,023.
    GUI->Chat.clear();
    // Uncut, the text would have about 7 + 255 × 11 = 2,812 characters.
    Donate(3001, std::vector<std::pair<WORD, BYTE>>(255, {503, 9}));
    INT Total = 0;
    for (const std::string& Line : GUI->Chat)
        Total += appBig5ToString(Line.substr(2).c_str()).Len();
    EXPECT_EQ(Total + 2, 1023) << "two breaks and the text";
}

TEST_F(AllyWarehouseTest, AFlagAnswerStoresThePictureWithItsVersion)
{
    using namespace AllyFlagBytes;
    const std::string Picture = BorderedImage({0, 0, 200});
    // Alliance 6 was not listed before, so this answer alone fills its entry, found at the index
    // equal to its ID.
    Send(78, std::string("\x00", 1) + Le(6, 2) + Le(12, 4) + FlagData(Deflate(Picture)));
    const UTexture* Flag = Society().AllyBrief[6].FlagTex;
    ASSERT_NE(Flag, nullptr);
    EXPECT_EQ(Society().AllyBrief[6].FlagVer, 12u);
    // The last of the three colour bytes, 200, comes out as red. The border texel is transparent
    // and the one inside it opaque.
    const FColor Border = Flag->GetTexel(0, 0), Inside = Flag->GetTexel(1, 1);
    EXPECT_EQ((std::vector<int>{Border.A, Inside.R, Inside.A}), (std::vector<int>{0, 200, 255}));

    // A refusal keeps what is stored.
    Send(78, std::string("\x01", 1) + Le(6, 2) + Le(13, 4));
    EXPECT_EQ(Society().AllyBrief[6].FlagVer, 12u);
}
} // namespace NetRcvAllyWarehouseTestLocal
