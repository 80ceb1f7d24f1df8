// Big5 <-> 16-bit conversion: golden pairs of the game's own texts, bad byte
// sequences, and buffers cut to size. Inputs that must not be over-read live
// in heap blocks of exactly their length, so that the sanitizer build catches
// a read past them.
#include "Core.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// Turns each pair of hex digits into one byte: "a4a4" gives two bytes of 0xA4. A single digit left
// at the end is ignored.
std::string FromHex(const char* Hex)
{
    std::string Bytes;
    for (; Hex[0] && Hex[1]; Hex += 2)
        Bytes += static_cast<char>(std::stoi(std::string(Hex, 2), nullptr, 16));
    return Bytes;
}

std::string Utf8(const std::u16string& S)
{
    return appToUtf8(S.c_str());
}

// A heap copy of Bytes with no room after them (and a terminator only when
// asked for).
std::unique_ptr<char[]> ExactCopy(const std::string& Bytes, bool Terminate)
{
    // The size is exact on purpose; spare room would hide a read past the end.
    std::unique_ptr<char[]> Copy(new char[Bytes.size() + (Terminate ? 1 : 0)]);
    Bytes.copy(Copy.get(), Bytes.size());
    if (Terminate)
        Copy[Bytes.size()] = 0;
    return Copy;
}

// Texts the game shows, and their Big5 bytes.
const struct
{
    const TCHAR* Text;
    const char* Big5Hex;
} GoldenPairs[] = {
    {TEXT("未成功搜尋到移動路徑"), "a5bca6a8a55cb76ab44da8ecb2beb0cab8f4ae7c"},
    {TEXT("戰鬥狀態下，無法點選"), "bed4b0abaaacba41a455a141b54caa6bc249bfef"},
    {TEXT("十二月三日子時"), "a451a447a4eba454a4e9a46caec9"},
    {TEXT("不合法帳號!"), "a4a3a658aa6bb162b8b921"},
    {TEXT("已沒有資源採集器可供使用！"), "a477a853a6b3b8eab7bdb1c4b6b0beb9a569a8d1a8cfa5cea149"},
    {TEXT("1234萬5金幣"), "31323334b85535aaf7b9f4"},
};

// Some second bytes fall in the ASCII range: 功 is a5 5c, and 5c alone is a backslash. The
// converters therefore have to read whole pairs, and these texts would show it if they did not.
TEST(CodePage, GoldenPairsConvertBothWays)
{
    for (const auto& P : GoldenPairs)
    {
        const std::string Big5 = FromHex(P.Big5Hex);
        const std::u16string Text = P.Text;
        const std::string Name = Utf8(Text);

        EXPECT_EQ(Utf8(appBig5ToString(Big5.c_str()).GetCharArray()), Name);
        TCHAR Wide[64];
        // The converters return the length without the terminator, while the size functions count
        // it. The first text has 10 characters and 20 bytes, so the sizes are 11 and 21.
        EXPECT_EQ(winToUNICODE(Wide, Big5.c_str(), ARRAY_COUNT(Wide)), INT(Text.size())) << Name;
        EXPECT_EQ(Utf8(Wide), Name);
        EXPECT_EQ(winGetSizeUNICODE(Big5.c_str()), INT(Text.size()) + 1) << Name;

        EXPECT_EQ(appStringToBig5(P.Text), Big5) << Name;
        char Narrow[64];
        EXPECT_EQ(winToANSI(Narrow, P.Text, sizeof(Narrow)), INT(Big5.size())) << Name;
        EXPECT_EQ(std::string(Narrow), Big5) << Name;
        EXPECT_EQ(winGetSizeANSI(P.Text), INT(Big5.size()) + 1) << Name;
    }
}

TEST(CodePage, BadBytesBecomeReplacementsWithoutOverRead)
{
    const struct
    {
        const char* Name;
        // Some literals below are split because a hex escape runs on over every hex digit after
        // it: "\xFFb" would be read as one escape.
        std::string Bytes;
        std::u16string Expected;
    } Cases[] = {
        {"0xFF alone", "\xFF", u"\uFFFD"},
        {"0xFF between letters",
         "a\xFF"
         "b",
         u"a\uFFFDb"},
        {"lead byte at the end", "A\xA4", u"A\uFFFD"},
        {"lead byte alone", "\xA5", u"\uFFFD"},
        {"ASCII after a lead byte is read again", "\xA4 x", u"\uFFFD x"},
        {"bad pair is one replacement",
         "\xFE\xFE"
         "a",
         u"\uFFFDa"},
        {"good text after a bad byte", "\xFF\xA4\xA4", u"\uFFFD\u4E2D"},
    };
    for (const auto& C : Cases)
    {
        const std::string Expected = Utf8(C.Expected);
        // No terminator here, so the given length is the one thing that stops the reader.
        auto Exact = ExactCopy(C.Bytes, false);
        EXPECT_EQ(Utf8(appBig5ToString(Exact.get(), INT(C.Bytes.size())).GetCharArray()), Expected) << C.Name;

        // winToUNICODE takes no source length and needs the terminator. After a lead byte at the
        // end, that zero must not be taken as the second half of a pair, or reading would run on.
        auto Terminated = ExactCopy(C.Bytes, true);
        TCHAR Wide[16];
        EXPECT_EQ(winToUNICODE(Wide, Terminated.get(), ARRAY_COUNT(Wide)), INT(C.Expected.size())) << C.Name;
        EXPECT_EQ(Utf8(Wide), Expected) << C.Name;
        EXPECT_EQ(winGetSizeUNICODE(Terminated.get()), INT(C.Expected.size()) + 1) << C.Name;
    }
}

TEST(CodePage, LengthLimitedInputStopsAtZero)
{
    // A fixed-width record field: the text, then zero padding.
    const std::string Field = FromHex("a4a4a4e5") + std::string(6, '\0');
    // The length covers all 10 bytes, but the text ends at the first zero; counting the padding
    // would give 8 characters instead of 2.
    EXPECT_EQ(appBig5ToString(Field.data(), INT(Field.size())).Len(), 2);
    EXPECT_EQ(appBig5ToString(Field.data(), 2).Len(), 1) << "the given length cuts";
    EXPECT_EQ(appBig5ToString(Field.data(), 1).GetCharArray(), std::u16string(u"\uFFFD"))
        << "half a character";
    EXPECT_TRUE(appBig5ToString(nullptr).IsEmpty());
}

TEST(CodePage, ToUnicodeCutsToTheDestination)
{
    const std::string Big5 = FromHex("a5bca6a8a55c"); // three characters
    // The Z marks show which elements the calls leave alone.
    TCHAR Wide[4] = {'Z', 'Z', 'Z', 'Z'};
    // The size counts the terminator, so 3 leaves room for two of the three characters.
    EXPECT_EQ(winToUNICODE(Wide, Big5.c_str(), 3), 2);
    EXPECT_EQ(Wide[2], 0);
    EXPECT_EQ(Wide[3], 'Z') << "wrote past DestChars";
    // Size 0 has no room even for a terminator, so the buffer keeps the result of the first call.
    EXPECT_EQ(winToUNICODE(Wide, Big5.c_str(), 0), 0);
    EXPECT_EQ(Wide[0], TCHAR(0x672A)) << "nothing written for size 0";
}

TEST(CodePage, ToBig5NeverSplitsACharacter)
{
    const TCHAR* Text = TEXT("a中文");
    char Narrow[8];
    std::memset(Narrow, 'Z', sizeof(Narrow));
    // Room for 'a' and one half of 中: the half is not written.
    EXPECT_EQ(winToANSI(Narrow, Text, 3), 1);
    EXPECT_EQ(std::string(Narrow), "a");
    // The terminator went to index 1, right after the 'a', and the free byte behind it was left
    // alone.
    EXPECT_EQ(Narrow[2], 'Z');
    // One byte for 'a', two for 中 and one for the terminator just fit.
    EXPECT_EQ(winToANSI(Narrow, Text, 4), 3);
    EXPECT_EQ(std::string(Narrow), "a" + FromHex("a4a4"));
    // Room for the terminator alone gives an empty string.
    EXPECT_EQ(winToANSI(Narrow, Text, 1), 0);
    EXPECT_EQ(Narrow[0], 0);
}

TEST(CodePage, CharactersBig5LacksBecomeQuestionMarks)
{
    const TCHAR LoneSurrogate[] = {'x', 0xDC00, 'y', 0};
    EXPECT_EQ(appStringToBig5(TEXT("\u00E9中")), "?" + FromHex("a4a4"));
    EXPECT_EQ(appStringToBig5(TEXT("a\U0001F600b")), "a?b") << "a surrogate pair is one character";
    EXPECT_EQ(appStringToBig5(LoneSurrogate), "x?y");
    // One byte for the question mark and one for the terminator.
    EXPECT_EQ(winGetSizeANSI(TEXT("\u00E9")), 2);
    EXPECT_EQ(appStringToBig5(TEXT("Server.ini [Line 3]")), "Server.ini [Line 3]");
}
} // namespace
