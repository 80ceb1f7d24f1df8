// The server's text templates as TransStr fills them: the player's name and
// forms of address, the stored parameters (cleared once used), items,
// counts of bag items, event marks and society counters, the protected
// "%XY" tokens, and the rule that a placeholder that cannot be resolved
// ends the expansion.
#include "UiFileFixture.h"

#include "data/OnlineRecord.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "items/ItemDataType.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace TextTemplatesTestLocal
{
std::string U8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}

_ZK_ItemDataType Item(WORD ID, const char* Name, BYTE StackMode)
{
    _ZK_ItemDataType Record{};
    Record.ItemID = ID;
    std::strcpy(Record.Name, Name);
    Record.StackMode = StackMode;
    return Record;
}

class TextTemplatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiFiles::Write("Object.dat",
                       std::vector<_ZK_ItemDataType>{Item(99, "玄鐵劍", 0), Item(1001, "金創藥", 1),
                                                     Item(1002, "木盾", 0)});
        Game = std::make_unique<FZkGameMgr>();
        GZkGameMgr = Game.get();
        Data = Game->m_FZkGUIDataMgr;
        Role = Game->GetMyRoleData()->Bytes;
        std::strcpy(reinterpret_cast<char*>(Role + 5), "俠客");
        // An online role the roster knows.
        _ZK_RoleOnlineData* Online = new _ZK_RoleOnlineData{};
        Online->RoleID = 42;
        std::strcpy(Online->Name, "路人甲");
        Game->m_FZkRoleMgr->GetZkOnlinePlayerHash()->Set(42, Online);
    }
    void TearDown() override
    {
        GZkGameMgr = nullptr;
        Game.reset();
        ManagerTables::RemoveFile("Object.dat");
    }

    template <class T> void Put(INT Offset, T Value) { std::memcpy(Role + Offset, &Value, sizeof(T)); }
    void BagSlot(INT Slot, WORD ItemID, WORD Count)
    {
        Put(956 + 20 * Slot, ItemID);
        Put(956 + 20 * Slot + 15, Count);
    }
    void Mark(INT k, WORD ID, WORD Value)
    {
        Put(6087 + 5 * k, ID);
        Put(6087 + 5 * k + 2, Value);
    }
    std::string Trans(const char* Template, DWORD RoleID = 0, WORD ServerNo = 0)
    {
        return appToUtf8(*Data->TransStr(FString(Template), false, RoleID, ServerNo));
    }

    std::unique_ptr<FZkGameMgr> Game;
    FZkGUIDataMgr* Data = nullptr;
    BYTE* Role = nullptr;
};

TEST_F(TextTemplatesTest, NamesAddressesAndTheStopRule)
{
    const struct
    {
        const char* Template;
        BYTE Gender;
        DWORD RoleID;
        std::string Expected;
    } Cases[] = {
        {"Hello %N", 0, 0, U8(u8"Hello 俠客")},
        {"Hello %N", 0, 42, U8(u8"Hello 路人甲")},
        {"Hello %N", 0, 77, "Hello "}, // a role nobody knows
        {"%B, %Q!", 1, 0, U8(u8"俠女, 臭ㄚ頭!")},
        {"%B, %Q!", 0, 0, U8(u8"大俠, 兔崽子!")},
        {"%E%T", 1, 0, U8(u8"女英雄師妹")},
        {"%E", 7, 0, U8(u8"英雄")}, // not a gender: addressed as a man
        {"a%Sb%Cc", 0, 0, "abc"},   // empty cells; no server number
        {"%I!", 0, 0, "!"},         // no stored name: the empty cell I
        {"%XY12,34% by %N", 0, 0, U8(u8"%XY12,34% by 俠客")},
        {"%XY12", 0, 0, "%XY12%"}, // the token is closed at the end
        {"%V and %N", 0, 0, "%V and %N"},
        {"%S%N, %B", 0, 0, U8(u8"俠客, %B")},
        {"100%", 0, 0, "100%"},
        {"no marks", 0, 0, "no marks"},
        {"%AI99% %N", 0, 0, U8(u8"玄鐵劍 俠客")},
        // An unknown item is no name; the token is then read as a count of
        // bag items (N from "I98": none).
        {"%AI98% %N", 0, 0, U8(u8"0 俠客")},
        {"%AI0099", 0, 0, U8(u8"玄鐵劍")}, // no closing '%': up to the end
    };
    for (const auto& C : Cases)
    {
        Put<BYTE>(97, C.Gender);
        EXPECT_EQ(Trans(C.Template, C.RoleID), C.Expected) << C.Template;
    }
}

// Each stored parameter goes where its placeholder is and is cleared only
// when it was used.
TEST_F(TextTemplatesTest, StoredParametersAreUsedOnce)
{
    Data->TransValueC = 5;
    Data->TransValueD = 7;
    Data->TransValueG = -3;
    EXPECT_EQ(Trans("%AC/%AD"), "5/7");
    EXPECT_EQ(Data->TransValueC, 0);
    EXPECT_EQ(Data->TransValueD, 0);
    EXPECT_EQ(Data->TransValueG, -3) << "its placeholder did not occur";
    EXPECT_EQ(Trans("[%AG]"), "[-3]");
    EXPECT_EQ(Data->TransValueG, 0);

    std::strcpy(Data->TransName, "阿明");
    std::strcpy(Data->TransGuildName, "天龍幫");
    std::strcpy(Data->TransText, "寶箱");
    Data->TransItemID = 99;
    Data->TransItemIDJ = 1001;
    EXPECT_EQ(Trans("%I %AA %AF %AE %AJ"), U8(u8"阿明 天龍幫 寶箱 玄鐵劍 金創藥"));
    EXPECT_EQ(Trans("%I%AJ"), U8(u8"阿明金創藥")) << "kept after use";
    EXPECT_EQ(Data->TransGuildName[0] | Data->TransText[0], 0);
    EXPECT_EQ(Data->TransItemID, 0);
    EXPECT_EQ(Trans("[%AE]"), "[]") << "no item: an empty name";
    EXPECT_EQ(Trans("%AA %N"), "%AA %N") << "no guild name or number";
}

// Count tokens: bag items, event marks and society counters, or what is
// still needed of M.
TEST_F(TextTemplatesTest, CountTokens)
{
    BagSlot(0, 1001, 4);
    BagSlot(7, 1001, 3);
    BagSlot(9, 1002, 50); // not stackable: one
    BagSlot(10, 1002, 2);
    Mark(3, 7, 2);
    FXqSocietyMgr& Society = *Game->m_FXqSocietyMgr;
    Society.RoleGuild.DynamicFlag[4] = {5, 9, 0, 0};
    Society.RoleAlly.DynamicFlag[60] = {5, 9, 0, 0};
    const struct
    {
        const char* Template;
        const char* Expected;
    } Cases[] = {
        {"%A1001/10%", "3"},
        {"%A1001%", "7"},
        {"%A1002%", "2"},
        {"%A1003/4%", "4"},
        {"%Z7%", "2"},
        {"%Z7/5%", "3"},
        {"%Z8%", "0"},
        {"%Z8/5%", "0"},
        {"%X5%", "9"},
        {"%Y5/20%", "11"},
        {"%X6/20%", "0"},
        {"%Y5/3%", "0"},
        {"<%A1001/300%>", "<37>"}, // M's low byte: 300 is 44
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Trans(C.Template), C.Expected) << C.Template;
    BagSlot(12, 1001, 5);
    EXPECT_EQ(Trans("%A1001/10%"), "0") << "12 of 10";
}
} // namespace TextTemplatesTestLocal
