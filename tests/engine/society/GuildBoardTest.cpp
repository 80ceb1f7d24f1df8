// The guild message board: the full list and where a bad number or a short
// entry stops it, adding and deleting with their results, authors who are
// not members, texts over 100 bytes, and the order of the sorted list.
#include "GuildFixture.h"

namespace GuildBoardTestLocal
{
using namespace GuildTest;

class GuildBoard : public GuildWorld
{
protected:
    void SetUp() override
    {
        GuildWorld::SetUp();
        Full();
        Clear();
    }
    // One entry after its number: author, text, the three sort fields.
    static std::string Entry(DWORD Author, const std::string& Text, unsigned S1, unsigned S2 = 0,
                             unsigned S3 = 0)
    {
        return D(Author) + GuildTest::Text(Text) + W(S1) + B(S2) + B(S3);
    }
    void All(const std::string& Bytes)
    {
        Society->Rcv_GuildMsg_AllData(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    void Add(const std::string& Bytes)
    {
        Society->Rcv_GuildMsg_AddData(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    void Delete(const std::string& Bytes)
    {
        Society->Rcv_GuildMsg_DeleteData(Bytes.data(), static_cast<INT>(Bytes.size()));
    }
    // The listed messages' texts in their order.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> Texts;
        for (const FXQ_GuildMsgDatum* Msg : Society->GuildMsgList)
            Texts.push_back(Msg->Text);
        return Texts;
    }
};

TEST_F(GuildBoard, TheFullListSortedNewestFirst)
{
    All(B(4) + B(1) + Entry(FOX, "old", 5, 1, 1) + B(2) + Entry(99, "stranger", 5, 2, 0) + B(3) +
        Entry(OWN, "new", 6, 0, 0) + B(50) + Entry(ELK, "same day later", 5, 2, 9));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"new", "same day later", "stranger", "old"}));
    EXPECT_STREQ(Society->GuildMsgData[0].Author, "Fox");
    EXPECT_STREQ(Society->GuildMsgData[1].Author, ""); // not a member
    EXPECT_EQ(Society->GuildMsgData[49].Number, 50);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society 1400").size(), 2u); // the clear, then the list
}

TEST_F(GuildBoard, ABadNumberOrAShortEntryStopsTheList)
{
    const std::vector<std::pair<const char*, std::string>> Cases = {
        {"number 51",
         B(3) + B(1) + Entry(FOX, "kept", 1) + B(51) + Entry(FOX, "x", 2) + B(2) + Entry(FOX, "y", 3)},
        {"number 0", B(3) + B(1) + Entry(FOX, "kept", 1) + B(0) + Entry(FOX, "x", 2)},
        {"a short entry", B(2) + B(1) + Entry(FOX, "kept", 1) + B(2) + D(FOX) + B(9) + "abc"},
    };
    for (const auto& [Name, Bytes] : Cases)
    {
        Society->Rcv_GuildMsg_AllData(nullptr, 0); // an empty board
        All(Bytes);
        EXPECT_STREQ(Society->GuildMsgData[0].Text, "kept") << Name;
        EXPECT_EQ(Society->GuildMsgData[1].Number, 0) << Name;
        EXPECT_TRUE(Listed().empty()) << Name; // as the clear left it
    }
}

TEST_F(GuildBoard, AddingAndDeleting)
{
    Add(B(0) + B(7) + Entry(FOX, "hello", 1));
    EXPECT_EQ(Listed(), std::vector<std::string>{"hello"});
    Add(B(1) + B(8) + Entry(FOX, "refused", 1));
    Add(B(0) + B(51) + Entry(FOX, "no number", 1));
    Delete(B(1) + B(7));
    Delete(B(0) + B(0));
    EXPECT_EQ(Listed(), std::vector<std::string>{"hello"});
    Delete(B(0) + B(7));
    EXPECT_TRUE(Listed().empty());
    // Added again by a stranger: the name stays as the delete left it.
    Add(B(0) + B(7) + Entry(99, "again", 1));
    EXPECT_STREQ(Society->GuildMsgData[6].Author, "");
    EXPECT_STREQ(Society->GuildMsgData[6].Text, "again");
    // A text over 100 bytes is cut to 100; the fields after it still read.
    Add(B(0) + B(9) + Entry(FOX, std::string(120, 't'), 300));
    EXPECT_EQ(std::string(Society->GuildMsgData[8].Text), std::string(100, 't'));
    EXPECT_EQ(Society->GuildMsgData[8].Sort1, 300);
}
} // namespace GuildBoardTestLocal
