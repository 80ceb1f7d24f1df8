// Parsing of switches, KEY=value pairs, command words, tokens and lines.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Runs the command line parsers over small tables of streams and compares results as UTF-8, which
// also makes failures readable. ParseParam, Parse and ParseUBOOL search the stream for a key and
// leave the caller's pointer alone. ParseCommand, ParseToken and ParseLine take the pointer by
// address or reference and move it on, so their tests also check what is left of the stream.
std::string Utf8(const TCHAR* S)
{
    return appToUtf8(S);
}
} // namespace

TEST(ParseParam, MatchesWholeWordsIgnoringCaseAndOneDashOrSlash)
{
    struct FCase
    {
        const TCHAR* Stream;
        const TCHAR* Param;
        bool Expected;
    };
    // A switch has to end at a blank or the end of the stream, so "USERLOGO=a.bmp" is a pair and
    // no switch. In "--LOG" the second dash stands where the word should start, which makes it a
    // miss.
    const FCase Cases[] = {
        {u"NewWindow LOG", u"LOG", true},         {u"NewWindow log", u"LOG", true},
        {u"NewWindow -log", u"LOG", true},        {u"/Log NewWindow", u"LOG", true},
        {u"a\t1600x1200\t", u"1600x1200", true},  {u"NewWindow LOGO", u"LOG", false},
        {u"NewWindow XLOG", u"LOG", false},       {u"NewWindow --LOG", u"LOG", false},
        {u"-USERLOGO=a.bmp", u"USERLOGO", false}, {u"", u"LOG", false},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(ParseParam(C.Stream, C.Param) != 0, C.Expected) << Utf8(C.Stream) << " / " << Utf8(C.Param);
}

TEST(Parse, TakesTheValueUpToABlankOrBetweenQuotes)
{
    struct FCase
    {
        const TCHAR* Stream;
        const TCHAR* Match;
        bool Found;
        const char* Value;
    };
    // An empty value still counts as found: "EXEC= b" gives true and "", because the value ends at
    // the blank right after the sign. A missing closing quote lets the value run to the end of the
    // stream.
    const FCase Cases[] = {
        {u"NewWindow -USERLOGO=My.bmp LOG", u"USERLOGO=", true, "My.bmp"},
        {u"NewWindow -userlogo=My.bmp", u"USERLOGO=", true, "My.bmp"},
        {u"EXEC=\"my file.txt\" LOG", u"EXEC=", true, "my file.txt"},
        {u"EXEC=\"unterminated", u"EXEC=", true, "unterminated"},
        {u"EXEC=a\tb", u"EXEC=", true, "a"},
        {u"EXEC= b", u"EXEC=", true, ""},
        {u"NOEXEC=a", u"EXEC=", false, ""},
        {u"NewWindow", u"EXEC=", false, ""},
    };
    for (const FCase& C : Cases)
    {
        // The preset text proves that a miss leaves the caller's value alone, so callers can fill
        // in a default before parsing.
        FString Value(TEXT("untouched"));
        EXPECT_EQ(Parse(C.Stream, C.Match, Value) != 0, C.Found) << Utf8(C.Stream);
        EXPECT_EQ(Value.ToUtf8(), C.Found ? C.Value : "untouched") << Utf8(C.Stream);
    }
}

TEST(Parse, BoundedFormCutsTheValue)
{
    TCHAR Value[4];
    // The size counts the terminator, so four units hold "Lon". A cut value is still reported as
    // found.
    ASSERT_TRUE(Parse(TEXT("-USERLOGO=Longer.bmp"), TEXT("USERLOGO="), Value, ARRAY_COUNT(Value)));
    EXPECT_EQ(Utf8(Value), "Lon");
}

TEST(Parse, NumericFormsNeedANumber)
{
    INT Fps = 99;
    EXPECT_TRUE(Parse(TEXT("BENCHMARK FIXEDFPS=30"), TEXT("FIXEDFPS="), Fps));
    EXPECT_EQ(Fps, 30);
    EXPECT_TRUE(Parse(TEXT("FIXEDFPS=-5"), TEXT("FIXEDFPS="), Fps));
    EXPECT_EQ(Fps, -5);
    // Text that is no number counts as not found, and Fps keeps the -5 from the call before.
    EXPECT_FALSE(Parse(TEXT("FIXEDFPS=fast"), TEXT("FIXEDFPS="), Fps));
    EXPECT_EQ(Fps, -5);

    DWORD Id = 0;
    // The largest DWORD lies above INT_MAX, so this form can't go through a signed parse that
    // saturates.
    EXPECT_TRUE(Parse(TEXT("ID=4294967295"), TEXT("ID="), Id));
    EXPECT_EQ(Id, 0xFFFFFFFFu);

    WORD Port = 0;
    EXPECT_TRUE(Parse(TEXT("PORT=6877"), TEXT("PORT="), Port));
    EXPECT_EQ(Port, 6877);

    FLOAT Scale = 0;
    EXPECT_TRUE(Parse(TEXT("SCALE=.5"), TEXT("SCALE="), Scale));
    EXPECT_FLOAT_EQ(Scale, 0.5f);
}

TEST(Parse, UboolAcceptsTheUsualWordsForOn)
{
    struct FCase
    {
        const TCHAR* Stream;
        UBOOL Expected;
    };
    // An unknown word such as "maybe" turns the value off rather than failing; the return value
    // only tells whether the key was there.
    const FCase Cases[] = {{u"F=True", 1},  {u"F=on", 1}, {u"F=YES", 1},  {u"F=1", 1},
                           {u"F=False", 0}, {u"F=0", 0},  {u"F=maybe", 0}};
    for (const FCase& C : Cases)
    {
        // Starts at 7, neither on nor off, so a missing write shows up.
        UBOOL OnOff = 7;
        EXPECT_TRUE(ParseUBOOL(C.Stream, TEXT("F="), OnOff)) << Utf8(C.Stream);
        EXPECT_EQ(OnOff, C.Expected) << Utf8(C.Stream);
    }
    UBOOL OnOff = 7;
    EXPECT_FALSE(ParseUBOOL(TEXT("G=1"), TEXT("F="), OnOff));
    EXPECT_EQ(OnOff, 7u);
}

TEST(ParseCommand, MatchesAWordNotGluedToALetterOrDigit)
{
    struct FCase
    {
        const TCHAR* Stream;
        const TCHAR* Word;
        bool Expected;
        const char* Rest;
    };
    // A match steps over the word and the blanks after it, so "hwt rain" leaves "rain". A miss
    // still drops leading blanks: "  big" becomes "big", ready for the next word to be tried.
    const FCase Cases[] = {
        {u"  LeftClick", u"LEFTCLICK", true, ""},
        {u"hwt rain", u"HWT", true, "rain"},
        {u"Weapon \t 1203", u"Weapon", true, "1203"},
        {u"UI-2", u"UI", true, "-2"},
        {u"UIX", u"UI", false, "UIX"},
        {u"990", u"99", false, "990"},
        {u"  big", u"sm", false, "big"},
        {u"", u"UI", false, ""},
    };
    for (const FCase& C : Cases)
    {
        const TCHAR* Stream = C.Stream;
        EXPECT_EQ(ParseCommand(&Stream, C.Word) != 0, C.Expected) << Utf8(C.Stream);
        EXPECT_EQ(Utf8(Stream), C.Rest) << Utf8(C.Stream);
    }
}

TEST(ParseToken, TakesPlainOrQuotedTokens)
{
    struct FCase
    {
        const TCHAR* Stream;
        UBOOL UseEscape;
        bool Expected;
        const char* Token;
        const char* Rest;
    };
    const FCase Cases[] = {
        {u"  54053 rest", 0, true, "54053", " rest"},
        {u"\"a b\" c", 0, true, "a b", " c"},
        {u"\"a\\\"b\" c", 1, true, "a\"b", " c"},
        {u"\"a\\\"b\" c", 0, true, "a\\", "b\" c"},
        {u"\"open", 0, true, "open", ""},
        {u"\"\" next", 0, false, "", " next"},
        {u" \t ", 0, false, "", ""},
    };
    for (const FCase& C : Cases)
    {
        const TCHAR* Stream = C.Stream;
        FString Token;
        EXPECT_EQ(ParseToken(Stream, Token, C.UseEscape) != 0, C.Expected) << Utf8(C.Stream);
        EXPECT_EQ(Token.ToUtf8(), C.Token) << Utf8(C.Stream);
        EXPECT_EQ(Utf8(Stream), C.Rest) << Utf8(C.Stream);
    }
}

TEST(ParseToken, BoundedFormCutsButConsumesTheWholeToken)
{
    const TCHAR* Stream = TEXT("abcdef next");
    TCHAR Token[4];
    EXPECT_TRUE(ParseToken(Stream, Token, ARRAY_COUNT(Token), 0));
    EXPECT_EQ(Utf8(Token), "abc");
    // The rest starts after "abcdef", not after the three characters that fitted, so the next call
    // doesn't read "def" as a token.
    EXPECT_EQ(Utf8(Stream), " next");
}

TEST(ParseLine, StepsOverEachKindOfLineBreak)
{
    const TCHAR* Stream = TEXT("one\r\ntwo\n\nthree");
    FString Line;
    // "\r\n" is one break, while "\n\n" is two and yields the empty line between them.
    const char* Expected[] = {"one", "two", "", "three"};
    for (const char* E : Expected)
    {
        ASSERT_TRUE(ParseLine(&Stream, Line));
        EXPECT_EQ(Line.ToUtf8(), E);
    }
    // At the end of the stream the call fails and also empties Line, so "three" does not linger
    // there.
    EXPECT_FALSE(ParseLine(&Stream, Line));
    EXPECT_TRUE(Line.IsEmpty());
}
