// The number and item texts the GUI package labels with.
#include "../ManagerTables.h"
#include "GameRig.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

#include <gtest/gtest.h>

namespace NumberTextsTestLocal
{
// Checks the model's label functions against fixed texts, with both sides turned into UTF-8
// strings first. U8 does this for the char8_t literals and Text for the engine's FString, so a
// failure prints readable text. The first tests need no manager; the bonus names look items up in
// a table, so their fixture writes one and adds the manager.
std::string U8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}
std::string Text(const FString& S)
{
    return appToUtf8(*S);
}

TEST(NumberTexts, FormatIntegerInChineseNumerals)
{
    // Ten has no leading one, a zero in the units is not spoken, and from 100 on plain digits are
    // used. Zero and negative values give an empty text. The smallest INT is written as a
    // subtraction because 2147483648 does not fit an int.
    const struct
    {
        INT Value;
        const char8_t* Text;
    } Cases[] = {
        {0, u8""},
        {1, u8"一"},
        {9, u8"九"},
        {10, u8"十"},
        {11, u8"十一"},
        {19, u8"十九"},
        {20, u8"二十"},
        {21, u8"二十一"},
        {35, u8"三十五"},
        {50, u8"五十"},
        {59, u8"五十九"},
        {60, u8"六十"},
        {99, u8"九十九"},
        {100, u8"100"},
        {-1, u8""},
        {-35, u8""},
        {-2147483647 - 1, u8""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Text(FZkGUIDataMgr::FormatInteger(C.Value)), U8(C.Text)) << C.Value;
}

TEST(NumberTexts, RanksRestrictionsAndIconPackages)
{
    // Ranks 1 to 6 have names; 0 and everything from 7 up give an empty text.
    for (const BYTE Rank : {0, 7, 8, 255})
        EXPECT_TRUE(FZkGUIDataMgr::GetWpnRankStr(Rank).IsEmpty()) << Rank;
    EXPECT_EQ(Text(FZkGUIDataMgr::GetWpnRankStr(1)), U8(u8"一般的"));
    EXPECT_EQ(Text(FZkGUIDataMgr::GetWpnRankStr(6)), U8(u8"神話的"));

    EXPECT_EQ(Text(FZkGUIDataMgr::GetItemHandleStr(2)), U8(u8"不可轉移"));
    // Some types share a text: 14 reads like 2, and 12 like 5.
    EXPECT_EQ(Text(FZkGUIDataMgr::GetItemHandleStr(14)), Text(FZkGUIDataMgr::GetItemHandleStr(2)));
    EXPECT_EQ(Text(FZkGUIDataMgr::GetItemHandleStr(4)), U8(u8"不可(轉移、刪除)"));
    EXPECT_EQ(Text(FZkGUIDataMgr::GetItemHandleStr(11)), U8(u8"不可賣NPC"));
    EXPECT_EQ(Text(FZkGUIDataMgr::GetItemHandleStr(12)), Text(FZkGUIDataMgr::GetItemHandleStr(5)));
    EXPECT_EQ(Text(FZkGUIDataMgr::GetItemHandleStr(7)), U8(u8"租用中"));
    for (const BYTE Type : {0, 1, 15, 200})
        EXPECT_TRUE(FZkGUIDataMgr::GetItemHandleStr(Type).IsEmpty()) << Type;

    // Numbers 1 to 30 name the UI packages, and 31 to 99 the PI packages counted from one again,
    // so 99 becomes 99 - 30 = 69. Anything outside 1 to 99 falls back to the first UI package.
    const struct
    {
        BYTE Number;
        const char* Name;
    } Packages[] = {{1, "UI01_RQ.utx"}, {30, "UI30_RQ.utx"}, {31, "PI01.utx"},
                    {99, "PI69.utx"},   {0, "UI01_RQ.utx"},  {100, "UI01_RQ.utx"}};
    for (const auto& P : Packages)
        EXPECT_EQ(Text(FZkGUIDataMgr::GetIconPackageStr(P.Number)), P.Name) << int(P.Number);
}

TEST(NumberTexts, ActivityNamesTakeOnlyGivenNamesCutToTen)
{
    FZkGUIDataMgr Data;
    Data.ACTVSetVName(TEXT("First"), TEXT("Second"), TEXT("Third"));
    // An empty or null name leaves the stored one alone, so the second and third survive this
    // call. The first is replaced, and its 14 letters are cut to 10.
    Data.ACTVSetVName(TEXT("ABCDEFGHIJKLMN"), TEXT(""), nullptr);
    EXPECT_EQ(appToUtf8(Data.ActivityVNames[0]), "ABCDEFGHIJ");
    EXPECT_EQ(appToUtf8(Data.ActivityVNames[1]), "Second");
    EXPECT_EQ(appToUtf8(Data.ActivityVNames[2]), "Third");
}

// One item, 500, named in Big5 in the item table.
class BonusNamesTest : public GameRig
{
protected:
    void SetUp() override
    {
        // Four header bytes, with the number of records starting at the third, then the records
        // themselves.
        std::string Items(4, '\0');
        Items[2] = 1;
        _ZK_ItemDataType Item{};
        Item.ItemID = 500;
        std::strcpy(Item.Name, "金創藥");
        Items.append(reinterpret_cast<const char*>(&Item), sizeof(Item));
        // Written before the base SetUp and AddMgr, so the table is in place when the manager
        // comes up.
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Items);
        GameRig::SetUp();
        AddMgr();
    }
};

TEST_F(BonusNamesTest, NamesOfTheTwentyBonusItems)
{
    FZkGUIDataMgr& Data = *Mgr->m_FZkGUIDataMgr;
    // Entries 0 and 19 are the two ends of the list; 999 is an ID the table does not hold.
    Data.BonusItemList[0] = 500;
    Data.BonusItemList[1] = 999;
    Data.BonusItemList[19] = 500;
    EXPECT_EQ(Text(Data.GetBonusNameByIndex(0)), U8(u8"金創藥"));
    EXPECT_EQ(Text(Data.GetBonusNameByIndex(19)), U8(u8"金創藥"));
    EXPECT_TRUE(Data.GetBonusNameByIndex(1).IsEmpty()) << "an unknown item";
    EXPECT_TRUE(Data.GetBonusNameByIndex(20).IsEmpty()) << "past the list";
    EXPECT_TRUE(Data.GetBonusNameByIndex(65535).IsEmpty());
}
} // namespace NumberTextsTestLocal
