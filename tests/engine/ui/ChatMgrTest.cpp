// The chat manager: custom rooms and their members, the stored messages, the
// game masters' words, the client's own mails and the lines held back
// during a map load.
#include "ChatFixture.h"

#include "items/ItemDataType.h"

#include <gtest/gtest.h>

namespace
{
// Drives the chat manager through the fixture: a test fills the manager's tables in place, calls
// its methods and then reads back both the tables and what the recorders caught. Chat lines end up
// in GUI->ChatCalls, page and box actions in GUI->Log, and requests to the server in Net->Calls.
// The steps of a test build on the state left by the ones before, so their order matters.
const WORD ROOM = 31;

class ChatMgr : public ChatTest
{
protected:
    void WriteFiles() override
    {
        // One known item, 42, for the mails' item links.
        _ZK_ItemDataType Sword{};
        Sword.ItemID = 42;
        std::memcpy(Sword.Name, "長劍", std::strlen("長劍"));
        // Object.dat begins with four bytes, of which the third alone is set, and the record
        // follows as its raw struct image. A change to the layout in ItemDataType.h therefore
        // changes what is written here.
        std::string Bytes(4, '\0');
        Bytes[2] = 1;
        Bytes.append(reinterpret_cast<const char*>(&Sword), sizeof(Sword));
        WriteData("Object.dat", Bytes);
    }
    // Makes a slot a live room by writing its ID and name straight into the table, with no join or
    // create request. Slot n gets the ID ROOM + n. The result refers to the manager's own entry,
    // so a test can read later changes through it.
    sTChatListType& Room(INT Slot = 0)
    {
        sTChatListType& R = Chat().Rooms[Slot];
        R.RoomID = ROOM + Slot;
        std::strcpy(R.Name, "江湖");
        return R;
    }
    // Copies the recorded texts without clearing them, so the whole history of the test is
    // compared unless only back() is read.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> Texts;
        for (const auto& Call : GUI->ChatCalls)
            Texts.push_back(Call.Text);
        return Texts;
    }
    FString Word(const std::string& Bytes) { return appBig5ToString(Bytes.c_str()); }
};

TEST_F(ChatMgr, MembersEnterUnlessTheyPassForGameMastersOrTheRoomIsFull)
{
    Room();
    // The name holds "GM", so the entry is refused silently: no member place and no chat line.
    Chat().EnterChatRoom(ROOM, 9001, "小GM");
    EXPECT_EQ(Chat().GetRoomMemberIndexByID(ROOM, 9001), -1);
    EXPECT_TRUE(GUI->ChatCalls.empty());

    Chat().EnterChatRoom(ROOM, 9002, "阿明");
    EXPECT_EQ(Chat().GetRoomMemberIndexByID(ROOM, 9002), 0);
    EXPECT_EQ(Big5(Chat().GetRoomMemberNameByID(ROOM, 9002)), "阿明");
    EXPECT_EQ(Lines(), std::vector<std::string>{"阿明已進入[江湖]頻道。"});

    // 阿明 holds the first place, so MEMBERS - 1 more entries fill the room exactly and 9051 is the
    // first one too many.
    for (DWORD ID = 1; ID < sTChatListType::MEMBERS; ID++)
        Chat().EnterChatRoom(ROOM, INT(ID), "路人");
    const size_t LinesBefore = GUI->ChatCalls.size();
    Chat().EnterChatRoom(ROOM, 9051, "第五十一");
    EXPECT_EQ(Chat().GetRoomMemberIndexByID(ROOM, 9051), -1);
    EXPECT_EQ(GUI->ChatCalls.size(), LinesBefore);

    // The player's own entry succeeds although the room is full, because it takes no place in the
    // member list. It has its own wording, and the index stays -1.
    Chat().EnterChatRoom(ROOM, OWN_ID, "我自己");
    EXPECT_EQ(Lines().back(), "加入自訂頻道，[江湖]成功。");
    EXPECT_EQ(Chat().GetRoomMemberIndexByID(ROOM, OWN_ID), -1);
}

TEST_F(ChatMgr, LeavingTellsTheNewChiefAndTheOwnLeavingEmptiesTheRoom)
{
    sTChatListType& R = Room();
    Chat().EnterChatRoom(ROOM, 9002, "阿明");
    Chat().EnterChatRoom(ROOM, 9003, "阿華");
    R.ChiefID = 9002;
    // The third argument is the ID of the new chief, whose name the line shows; the leaver is the
    // second.
    Chat().LeaveChatRoom(ROOM, 9002, 9003);
    EXPECT_EQ(Lines().back(), "阿華已成為[江湖]頻道室長。");
    EXPECT_EQ(R.ChiefID, 9003u);
    EXPECT_EQ(Chat().GetRoomMemberIndexByID(ROOM, 9002), -1);

    // The saved entry has the room's name. Leaving by one's own will empties it with its password;
    // AutoMakeOrJoinRoom would otherwise find it and go back in.
    std::strcpy(Data().SavedChannels[0].Name, "江湖");
    std::strcpy(Data().SavedChannels[0].Password, "1234");
    Chat().LeaveChatRoom(ROOM, OWN_ID, 0);
    EXPECT_EQ(Lines().back(), "退出自訂頻道[江湖]。");
    EXPECT_EQ(Chat().GetChatRoomIndexByID(ROOM), -1);
    EXPECT_STREQ(Data().SavedChannels[0].Name, "");
    EXPECT_STREQ(Data().SavedChannels[0].Password, "");
    // The recorder covers the whole test, so the departure of 阿明 and the player's own leaving send
    // this once between them.
    EXPECT_EQ(SentCalls("ChatRoomChanged").size(), 1u);
}

TEST_F(ChatMgr, SavedChannelsAreJoinedWhenListedAndAskedForOtherwise)
{
    std::strcpy(Data().SavedChannels[0].Name, "江湖");
    std::strcpy(Data().SavedChannels[0].Password, "1234");
    std::strcpy(Data().SavedChannels[1].Name, "新房");
    std::strcpy(Data().SavedChannels[1].Password, "99");
    Chat().PublicCount = 1;
    Chat().PublicChannels[0].RoomID = 77;
    std::strcpy(Chat().PublicChannels[0].Name, "江湖");

    // One call deals with one saved channel. 江湖 is in the public list, so its listed ID 77 is
    // joined with the saved password; 新房 is not listed, so the next call asks for its creation and
    // keeps the name in CreateName.
    Chat().AutoMakeOrJoinRoom();
    ASSERT_EQ(SentCalls("JoinChatRoom").size(), 1u);
    EXPECT_EQ(SentCalls("JoinChatRoom")[0].Args, (std::vector<FNetArg>{77, std::string("1234")}));
    Chat().AutoMakeOrJoinRoom();
    EXPECT_EQ(SentCalls("CreateChatRoom").size(), 1u);
    EXPECT_STREQ(Chat().CreateName, "新房");
    Chat().AutoMakeOrJoinRoom(); // both were tried
    EXPECT_EQ(Net->Calls.size(), 2u);
}

TEST_F(ChatMgr, StoredMessagesKeepFiftyAndCountOnByKindAndWindow)
{
    FString Message(TEXT("hello"));
    EXPECT_EQ(Chat().StoreChatMsg(13, Message, 1), 0); // no category
    EXPECT_EQ(Chat().StoreChatMsg(2, Message, 9), 0);  // no such kind
    INT Result = 0;
    // Type 2 belongs to category 0. The count starts at -1, so 51 stores bring it to 50, while the
    // last text sits at index 49.
    for (INT i = 0; i < 51; i++)
        Result = Chat().StoreChatMsg(2, Message, 1);
    EXPECT_EQ(Result, 1);
    EXPECT_EQ(Chat().StoreCount[0], 50);
    EXPECT_TRUE(Chat().StoredMsgs[0][49] == Message);
    // Kinds 2 and 3 keep only what the windows do not show.
    Data().ChatWindowFlags[0][5] = 1;
    EXPECT_EQ(Chat().StoreChatMsg(5, Message, 2), 0);
    EXPECT_EQ(Chat().StoreCount[2], -1);
    Data().ChatWindowFlags[0][5] = 0;
    // Type 5 belongs to category 2. With window 0 off and window 1 on, kind 2 stores and kind 3
    // does not, so the two kinds do not ask the same window.
    Data().ChatWindowFlags[1][5] = 1;
    Chat().StoreChatMsg(5, Message, 2);
    EXPECT_EQ(Chat().StoreCount[2], 0);
    Chat().StoreChatMsg(5, Message, 3);
    EXPECT_EQ(Chat().StoreCount[2], 0);
    Chat().ClearStoreMsg(0);
    EXPECT_EQ(Chat().StoreCount[0], -1);
    EXPECT_TRUE(Chat().StoredMsgs[0][10].IsEmpty());
}

TEST_F(ChatMgr, ChannelTypesHaveTheirStoreCategories)
{
    const std::pair<BYTE, SWORD> Cases[] = {
        {0, 23},  {20, 23},  {21, 23},  {1, 1},   {2, 0},   {17, 0},  {18, 0},  {3, 6},   {4, 7},
        {100, 7}, {5, 2},    {6, 4},    {7, 4},   {8, 22},  {9, 5},   {10, 8},  {11, 9},  {12, 21},
        {14, 10}, {101, 11}, {110, 20}, {13, -1}, {15, -1}, {19, -1}, {22, -1}, {99, -1}, {111, -1}};
    // Type is a BYTE, which a stream prints as a character; the cast makes a failure show the
    // number.
    for (const auto& [Type, Category] : Cases)
        EXPECT_EQ(FZkChatMgr::GetSaveIndex(Type), Category) << int(Type);
}

TEST_F(ChatMgr, GameMastersWordsAreCutNormalisedAndKeptToAHundred)
{
    // Two words, the second spelt apart and in full-width letters, then a
    // count that claims more than the payload holds.
    const std::string List = Le(5, 2) + Named("abc") + Named("Ｇ.m-x") + Named("xyz");
    // Leaving off the last two bytes cuts into "xyz". The stated count of 5 is kept all the same,
    // and the words that could not be read stay empty.
    Chat().RcvGMFilterString(List.data(), INT(List.size()) - 2);
    EXPECT_EQ(Chat().GMWordCount, 5);
    EXPECT_TRUE(Chat().GMWords[0] == TEXT("ABC"));
    // Letters are folded to half width and upper case but the marks stay; the bare form drops the
    // marks too, so Ｇ.m-x gives G.M-X and GMX.
    EXPECT_TRUE(Chat().GMWords[1] == TEXT("G.M-X"));
    EXPECT_TRUE(Chat().GMWordsBare[1] == TEXT("GMX"));
    EXPECT_TRUE(Chat().GMWords[2].IsEmpty()); // cut short: not read

    // The first byte is the action, 1 to add and 2 to remove, and the second the length, here 0x19
    // = 25. The word goes in at index 5, the count so far, and is cut to 20 characters.
    const std::string Long = std::string("\x01\x19", 2) + std::string(25, 'q');
    Chat().UpdateGMFilterString(Long.data(), INT(Long.size()));
    EXPECT_EQ(Chat().GMWords[5].Len(), 20);

    // With the list full, adding drops the word at 0 and moves the others down one, which frees
    // index 99 for the new word.
    Chat().GMWordCount = FZkChatMgr::GM_WORDS;
    Chat().GMWords[0] = TEXT("OLDEST");
    Chat().GMWords[1] = TEXT("NEXT");
    const std::string Add = std::string("\x01\x03", 2) + "new";
    Chat().UpdateGMFilterString(Add.data(), INT(Add.size()));
    EXPECT_EQ(Chat().GMWordCount, FZkChatMgr::GM_WORDS);
    EXPECT_TRUE(Chat().GMWords[0] == TEXT("NEXT"));
    EXPECT_TRUE(Chat().GMWords[99] == TEXT("NEW"));

    // The word to remove is normalised before the search, so "next" finds "NEXT". The words after
    // it close the gap and the vacated last place is emptied.
    const std::string Remove = std::string("\x02\x04", 2) + "next";
    Chat().UpdateGMFilterString(Remove.data(), INT(Remove.size()));
    EXPECT_EQ(Chat().GMWordCount, 99);
    EXPECT_TRUE(Chat().GMWords[98] == TEXT("NEW"));
    EXPECT_TRUE(Chat().GMWords[99].IsEmpty());
}

TEST_F(ChatMgr, ColourCodesInTheFirstBytesHideTheText)
{
    char Coloured[] = "ab\x1b\x01\x02\x03";
    char Plain[] = "abcdef";
    // The escape byte is at index 2: a length of 6 reaches it, a length of 2 stops just before it.
    const struct
    {
        char* Text;
        BYTE Length;
        const char* Expected;
    } Cases[] = {{Coloured, 6, "******"}, {Coloured, 2, "ab\x1b\x01\x02\x03"}, {Plain, 6, "abcdef"}};
    for (const auto& C : Cases)
    {
        // The call gets a local pointer that it can redirect. The buffer itself is not
        // overwritten, since the second case reads the same Coloured bytes again and expects them
        // whole.
        char* Text = C.Text;
        FZkChatMgr::FilterColorStrip(C.Length, Text);
        EXPECT_STREQ(Text, C.Expected) << int(C.Length);
    }
}

TEST_F(ChatMgr, ClientMailsNameTheirItems)
{
    // "item" with five digits becomes the item's name, so item00042 gives 長劍. Letters in place of
    // the digits name no item, and the text stays but for a capital I. The empty sender is shown
    // as 系統.
    Chat().GotClientMail("", "歡迎", "拿去item00042吧itemABCDE");
    const TCHAR* Body = reinterpret_cast<const TCHAR*>(Chat().ClientMail.Body);
    EXPECT_EQ(Big5(FString(Body)), "拿去長劍吧ItemABCDE");
    EXPECT_EQ(Big5(FString(Chat().ClientMail.Sender)), "系統");
    EXPECT_EQ(Chat().ClientMail.RoleID, DWORD(OWN_ID));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox 系統寄信給你 "));
    // A sender of 15 bytes or more writes no mail.
    GUI->Log.clear();
    Chat().GotClientMail("123456789012345", "x", "y");
    EXPECT_FALSE(GUI->Saw("open ZKGUI.ZK_MessageBox 123456789012345寄信給你 "));
}

TEST_F(ChatMgr, LinesQueuedDuringALoadRefreshTheWindowsThatShowThem)
{
    Chat().LineCount = 3;
    Chat().Lines[0].ChannelType = 20;
    Chat().Lines[1].ChannelType = 5;
    Data().ChatWindowFlags[1][5] = 1;
    Data().ChatWindowFlags[2][5] = 1;
    Chat().QueuedCount = 3;
    Chat().Queue[0] = 0;
    Chat().Queue[1] = 1;
    Chat().Queue[2] = 9; // past the lines: dropped
    Chat().CheckLoadMapMissMsg();
    EXPECT_EQ(GUI->Of("update"),
              (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 10", "update ZKGUI.ZK_MainMenu 16",
                                        "update ZKGUI.ZK_MainMenu 13"}));
    // The replay leaves the queue ready for the next load: the count is 0 and even the dropped
    // entry is reset.
    EXPECT_EQ(Chat().QueuedCount, 0);
    EXPECT_EQ(Chat().Queue[2], FZkChatMgr::QUEUE_EMPTY);
    EXPECT_EQ(Chat().CurrentLine, FZkChatMgr::LINES - 1);
}
} // namespace
