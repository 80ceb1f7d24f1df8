// The shared text parser: colour markers into colour escapes, item markers
// into item names (with what the player owns already), and the 1,023
// characters its result holds at most.
#include "../ManagerTables.h"

#include "game/manager/FZkGameMgr.h"
#include "items/FWTreasureMgr.h"
#include "items/ItemDataType.h"
#include "pets/FTzPetMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace TextParserTestLocal
{
using FText = std::u16string;

FText Esc(BYTE R, BYTE G, BYTE B)
{
    return FText{27, TCHAR(R), TCHAR(G), TCHAR(B)};
}

FText Wide(const char* Big5)
{
    return appBig5ToString(Big5).GetCharArray();
}

_ZK_ItemDataType Item(WORD ID, const char* Name, WORD Kind = 1, WORD LookKey = 0)
{
    _ZK_ItemDataType Record{};
    Record.ItemID = ID;
    std::strcpy(Record.Name, Name);
    Record.ItemType = Kind;
    Record.AtkRankID = LookKey;
    return Record;
}

class TextParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string File(4, '\0');
        const _ZK_ItemDataType Items[] = {Item(99, "玄鐵劍"), Item(123, "金創藥"), Item(124, ""),
                                          Item(300, "白虎", 88, 7)};
        const WORD Count = sizeof(Items) / sizeof(Items[0]);
        std::memcpy(&File[2], &Count, sizeof(Count));
        File.append(reinterpret_cast<const char*>(Items), sizeof(Items));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), File);
        Game = std::make_unique<FZkGameMgr>();
        GZkGameMgr = Game.get();
        Parser = Game->m_FWTreasureMgr;
    }
    void TearDown() override
    {
        GZkGameMgr = nullptr;
        Game.reset();
        ManagerTables::RemoveFile("Object.dat");
    }

    FText Parse(const char* Text, bool ItemNames = false, bool MarkOwned = false)
    {
        TCHAR Out[FWTreasureMgr::PRASE_OUT_LEN];
        Parser->f_PraseString(Text, Out, ItemNames, MarkOwned);
        return Out;
    }

    std::unique_ptr<FZkGameMgr> Game;
    FWTreasureMgr* Parser = nullptr;
};

TEST_F(TextParserTest, ColourMarkers)
{
    const struct
    {
        const char* Text;
        FText Expected;
    } Cases[] = {
        {"%rRed%wWhite", Esc(255, 1, 1) + u"Red" + Esc(255, 255, 255) + u"White"},
        {"%%rx", u"%" + Esc(255, 1, 1) + u"x"}, // a '%' before a marker stays
        {"*gGo", Esc(128, 255, 1) + u"Go"},     // "*g" is a marker too
        {"%G%W", u"%G%W"},                      // markers are lower case
        {"plain text", u"plain text"},
        {"", u""},
        {"%*gg", u"%" + Esc(128, 255, 1) + u"g"}, // split characters are not joined again
        {"%q%f%z%l%j%b%o%p%y%g", Esc(202, 190, 56) + Esc(255, 128, 192) + Esc(187, 142, 255) +
                                     Esc(1, 128, 255) + Esc(128, 255, 128) + Esc(1, 255, 255) +
                                     Esc(255, 128, 1) + Esc(128, 1, 255) + Esc(255, 255, 1) + Esc(1, 255, 1)},
        {"*x00099", u"*x00099"}, // no item pass
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Parse(C.Text), C.Expected) << C.Text;
    TCHAR Out[FWTreasureMgr::PRASE_OUT_LEN];
    const FText Wide = u"a%yb";
    Parser->f_PraseString(Wide.c_str(), Out, false, false);
    EXPECT_EQ(FText(Out), u"a" + Esc(255, 255, 1) + u"b") << "the wide form";
}

// The result holds at most 1,023 characters and its terminator, also when
// the escapes make it longer than its text.
TEST_F(TextParserTest, ResultIsCutAt1023)
{
    std::string Markers;
    for (int i = 0; i < 300; i++)
        Markers += "%r";
    const struct
    {
        std::string Text;
        size_t Length;
    } Cases[] = {{std::string(1023, 'a'), 1023},
                 {std::string(2000, 'a'), 1023},
                 {std::string(600, ' '), 600},
                 {Markers, 1023}}; // 300 escapes of four
    for (const auto& C : Cases)
    {
        TCHAR Out[FWTreasureMgr::PRASE_OUT_LEN + 8];
        std::fill(std::begin(Out), std::end(Out), TCHAR('#'));
        Parser->f_PraseString(C.Text.c_str(), Out, true, false);
        EXPECT_EQ(FText(Out).size(), C.Length);
        EXPECT_EQ(Out[FWTreasureMgr::PRASE_OUT_LEN], TCHAR('#')) << "nothing past the buffer";
    }
}

// With item names, "*x" and five digits become the item's name; a number
// that names no item with a name vanishes.
TEST_F(TextParserTest, ItemMarkers)
{
    const struct
    {
        const char* Text;
        FText Expected;
    } Cases[] = {
        {"*x00123", Wide("金創藥")},
        {"a*x00099b*x00000c", u"a" + Wide("玄鐵劍") + u"b" + u"c"},
        {"*x00500!", u"!"}, // no such item
        {"*x00124!", u"!"}, // an item without a name
        {"%y*x00099", Esc(255, 255, 1) + Wide("玄鐵劍")},
        {"*x001", u""}, // a short marker at the end
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Parse(C.Text, true), C.Expected) << C.Text;
}

TEST_F(TextParserTest, OneItemsName)
{
    EXPECT_EQ(FText(*Parser->ExchangeItemIDToName(99, 5, false)), Wide("玄鐵劍") + u"*5");
    EXPECT_EQ(FText(*Parser->ExchangeItemIDToName(99, 0, false)), Wide("玄鐵劍"));
    EXPECT_EQ(FText(*Parser->ExchangeItemIDToName(0, 5, false)), u"");
    EXPECT_EQ(FText(*Parser->ExchangeItemIDToName(124, 5, false)), u"");

    // A pet look the player owns: the remark in red after the name, and
    // without the colour in texts.
    EXPECT_EQ(FText(*Parser->ExchangeItemIDToName(300, 0, true)), Wide("白虎"));
    Game->m_FTzPetMgr->TamingFlags[7 - 1] = 1; // the item's look ID is 7
    EXPECT_EQ(FText(*Parser->ExchangeItemIDToName(300, 0, true)),
              Wide("白虎") + Esc(255, 1, 1) + Wide("(已擁有此外型)"));
    EXPECT_EQ(Parse("*x00300", true, true), Wide("白虎") + Wide("(已擁有此外型)"));
    EXPECT_EQ(Parse("*x00300", true, false), Wide("白虎"));
}
} // namespace TextParserTestLocal
