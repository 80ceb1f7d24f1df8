// The game manager's text services: numerals, hours, dates, genders,
// grouped numbers, full-width letters, amounts of money and the byte
// reversal of the scrambled data files.
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace TextUtilitiesTestLocal
{
// Compares the manager's text results with literal texts, both turned into UTF-8 so that gtest
// compares and prints contents rather than pointers. A null pointer becomes "<null>", which keeps
// it distinct from an empty text. One manager serves the whole suite, so whatever a test writes
// into it, such as the role's money, stays there for the tests that run after it.
std::string Utf8(const TCHAR* Text)
{
    return Text ? appToUtf8(Text) : "<null>";
}

class TextUtilitiesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Mgr = new FZkGameMgr(); }
    static void TearDownTestSuite()
    {
        delete Mgr;
        Mgr = nullptr;
    }
    static FZkGameMgr* Mgr;
};
FZkGameMgr* TextUtilitiesTest::Mgr = nullptr;

TEST_F(TextUtilitiesTest, NumeralsHoursAndGenders)
{
    EXPECT_EQ(Utf8(Mgr->GetChineseNumberName(0)), Utf8(u"零"));
    EXPECT_EQ(Utf8(Mgr->GetChineseNumberName(7)), Utf8(u"七"));
    EXPECT_EQ(Utf8(Mgr->GetChineseNumberName(10)), Utf8(u"十"));
    // Numerals exist for 0 to 10; a number on either side gives an empty text, not null.
    EXPECT_EQ(Utf8(Mgr->GetChineseNumberName(11)), Utf8(u""));
    EXPECT_EQ(Utf8(Mgr->GetChineseNumberName(-1)), Utf8(u""));
    // Hours count from 1 to 12, so 0 is outside the range just as 13 is.
    EXPECT_EQ(Utf8(Mgr->GetHourName(1)), Utf8(u"子"));
    EXPECT_EQ(Utf8(Mgr->GetHourName(12)), Utf8(u"亥"));
    EXPECT_EQ(Utf8(Mgr->GetHourName(0)), Utf8(u""));
    EXPECT_EQ(Utf8(Mgr->GetHourName(13)), Utf8(u""));
    EXPECT_EQ(Utf8(Mgr->GetGenderStr(0)), Utf8(u"男"));
    EXPECT_EQ(Utf8(Mgr->GetGenderStr(1)), Utf8(u"女"));
    EXPECT_EQ(Utf8(Mgr->GetGenderStr(2)), Utf8(u""));
}

TEST_F(TextUtilitiesTest, Dates)
{
    struct FCase
    {
        INT Month, Day, Hour;
        const TCHAR* Text;
    };
    // The rows cover the joints of the numerals: 10 is a bare 十, 20 is 二十 with nothing after it,
    // 23 is 二十三. Hour 0 has no name, but its 時 is still written.
    const FCase Cases[] = {
        {12, 3, 1, u"十二月三日子時"},    {10, 20, 12, u"十月二十日亥時"}, {1, 23, 5, u"一月二十三日辰時"},
        {11, 30, 2, u"十一月三十日丑時"}, {2, 9, 0, u"二月九日時"},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Utf8(Mgr->GetTimeStr(C.Month, C.Day, C.Hour)), Utf8(C.Text)) << C.Month << "/" << C.Day;
}

TEST_F(TextUtilitiesTest, GroupedNumbers)
{
    struct FCase
    {
        INT N;
        const TCHAR* Text;
    };
    // Digits are grouped by four. 305020109 splits into 3, 0502 and 0109: the middle group loses
    // its leading zero, the last keeps four digits because a higher group stands before it. A
    // group of zeros is left out with its unit, so 200000005 has no 萬.
    const FCase Cases[] = {
        {0, u"0"},
        {1234, u"1234"},
        {50000, u"5萬"},
        {305020109, u"3億502萬0109"},
        {200070005, u"2億7萬0005"},
        {100000000, u"1億"},
        {200000005, u"2億0005"},
        {12340005, u"1234萬0005"},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Utf8(Mgr->GetCathayNumberString(C.N)), Utf8(C.Text)) << C.N;
}

TEST_F(TextUtilitiesTest, FullWidthLettersAndDigitsBecomeAscii)
{
    // Only letters and digits are converted; full-width punctuation stays, as the next check
    // shows.
    EXPECT_EQ(Utf8(Mgr->TransferHoloAlphabetToHalf(u"ＡＢ１ｚ９Ｚ０ａ")), Utf8(u"AB1z9Z0a"));
    EXPECT_EQ(Utf8(Mgr->TransferHoloAlphabetToHalf(u"中文，！＠ Ok")), Utf8(u"中文，！＠ Ok"))
        << "the rest is kept";
    EXPECT_EQ(Utf8(Mgr->TransferHoloAlphabetToHalf(nullptr)), Utf8(u""));

    // Inputs are cut to the 1023 units of a static buffer.
    std::u16string Long(3000, u'Ｘ');
    // 3000 units go in and 1023 come out, since the last place holds the terminating zero.
    EXPECT_EQ(appStrlen(Mgr->TransferHoloAlphabetToHalf(Long.c_str())), STATIC_STRING_SIZE - 1);
}

TEST_F(TextUtilitiesTest, Money)
{
    struct FCase
    {
        DWORD Amount;
        bool bUnit;
        const TCHAR* Text;
    };
    // Money has 萬 as its only unit, so the largest DWORD gives 429496萬7295 without 億. The lower
    // part is not padded: 12340005 ends in 5, not 0005. Zero gives an empty text even when the
    // unit is asked for.
    const FCase Cases[] = {
        {0, true, u""},
        {12340005, true, u"1234萬5金幣"},
        {12340000, false, u"1234萬"},
        {9999, true, u"9999金幣"},
        {10000, false, u"1萬"},
        {4294967295u, false, u"429496萬7295"},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Utf8(Mgr->f_FormatMoneyStr(C.Amount, C.bUnit)), Utf8(C.Text)) << C.Amount;

    DWORD Parts[2] = {};
    // Parts[0] receives the remainder by 10000 and Parts[1] the quotient.
    Mgr->f_FormatMoney(Parts, 12340005);
    EXPECT_EQ(Parts[0], 5u);
    EXPECT_EQ(Parts[1], 1234u);
    // Every bit set stands for the own role's carried money.
    const DWORD Money = 7654321;
    // The amount sits at byte 238 of the role data, which is not a multiple of four, so it is
    // copied as bytes.
    memcpy(Mgr->GetMyRoleData()->Bytes + 238, &Money, sizeof(Money));
    Mgr->f_FormatMoney(Parts, 0xFFFFFFFFu);
    EXPECT_EQ(Parts[0], 4321u);
    EXPECT_EQ(Parts[1], 765u);
}

TEST_F(TextUtilitiesTest, ByteReversalIsItsOwnInverse)
{
    struct FCase
    {
        std::string In, Out;
    };
    // Covers no byte, one byte, and even and odd lengths; an odd length leaves its middle byte in
    // place.
    const FCase Cases[] = {{"", ""}, {"a", "a"}, {"ab", "ba"}, {"abc", "cba"}, {"abcdef", "fedcba"}};
    for (const FCase& C : Cases)
    {
        std::string Bytes = C.In;
        FZkGameMgr::DataEnDeCode(reinterpret_cast<BYTE*>(Bytes.data()), static_cast<INT>(Bytes.size()));
        EXPECT_EQ(Bytes, C.Out);
        FZkGameMgr::DataEnDeCode(reinterpret_cast<BYTE*>(Bytes.data()), static_cast<INT>(Bytes.size()));
        EXPECT_EQ(Bytes, C.In);
    }
}
} // namespace TextUtilitiesTestLocal
