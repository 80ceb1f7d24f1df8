// The core's TCHAR string functions and formatter.
#include "Core.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

namespace StringTestLocal
{
// Checks the formatter, the search, compare, copy and number functions, the ring of static buffers
// and the text conversions, mostly by comparing results as UTF-8. Where a size limit matters, the
// destination is larger than the limit and holds 'Z' just past it, so a write too far shows up
// inside the test's own array. The static buffers are state shared by the whole process, so their
// test relies on the order of calls, not on a known starting slot.
std::string Utf8(const TCHAR* S)
{
    return appToUtf8(S);
}

// Each case wraps its own call because the number and types of the variadic arguments differ and
// can't be stored in a table.
struct FFormatCase
{
    const char* Name;
    std::function<INT(TCHAR* Dest, INT DestChars)> Format;
    const TCHAR* Expected;
};

// Several cases end in a further directive to show that the arguments stay in step: if %ld took 64
// bits, the %s after it could read the wrong one. %hd keeps the low 16 bits, so 65535 prints as -1
// and 65537 with %hu as 1. In "%y%d%" the unknown %y is copied without using up the 5, and the
// lone percent at the end is kept.
const FFormatCase FormatCases[] = {
    {"TCHAR text", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("[%s]"), TEXT("中文")); },
     TEXT("[中文]")},
    {"ls is TCHAR too", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%ls"), TEXT("ab")); },
     TEXT("ab")},
    {"8-bit text", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%hs!"), "log.txt"); },
     TEXT("log.txt!")},
    {"null text", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%s"), (const TCHAR*)nullptr); },
     TEXT("(null)")},
    {"l is 32 bits",
     [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%ld %lu %s"), -5, 0xFFFFFFFFu, TEXT("x")); },
     TEXT("-5 4294967295 x")},
    {"I64 and ll are 64 bits",
     [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%I64u %lld"), 1ULL << 40, -(1LL << 40)); },
     TEXT("1099511627776 -1099511627776")},
    {"h narrows", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%hd %hu"), 65535, 65537); },
     TEXT("-1 1")},
    {"width and precision", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%5.2f"), 3.14159); },
     TEXT(" 3.14")},
    {"L takes a double", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%.1Lf|%d"), 2.75, 7); },
     TEXT("2.8|7")},
    {"left aligned", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%-4d|"), 7); }, TEXT("7   |")},
    {"zero padded hex", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%08X %x"), 0xBEEF, 255); },
     TEXT("0000BEEF ff")},
    {"plus and star width", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%+d|%*d|"), 3, 4, 5); },
     TEXT("+3|   5|")},
    {"TCHAR character", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%c%c"), TEXT('中'), 'a'); },
     TEXT("中a")},
    {"percent", [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("100%%")); }, TEXT("100%")},
    {"text width and precision",
     [](TCHAR* D, INT N)
     { return appSnprintf(D, N, TEXT("%4s|%-3s|%.2s"), TEXT("ab"), TEXT("c"), TEXT("xyz")); },
     TEXT("  ab|c  |xy")},
    {"unknown directive kept, takes no argument",
     [](TCHAR* D, INT N) { return appSnprintf(D, N, TEXT("%y%d%"), 5); }, TEXT("%y5%")},
};

TEST(StringFormat, FormatsEachDirective)
{
    for (const FFormatCase& C : FormatCases)
    {
        TCHAR Buffer[256];
        const INT Result = C.Format(Buffer, ARRAY_COUNT(Buffer));
        EXPECT_EQ(Utf8(Buffer), Utf8(C.Expected)) << C.Name;
        // The result counts TCHAR units without the terminator.
        EXPECT_EQ(Result, appStrlen(C.Expected)) << C.Name;
    }
}

TEST(StringFormat, CutToSizeReturnsMinusOneAndTerminates)
{
    TCHAR Buffer[8];
    for (TCHAR& C : Buffer)
        C = 'Z';
    // DestChars includes the terminator, so 5 leaves room for "abcd".
    EXPECT_EQ(appSnprintf(Buffer, 5, TEXT("%s"), TEXT("abcdefgh")), -1);
    EXPECT_EQ(Utf8(Buffer), "abcd");
    EXPECT_EQ(Buffer[5], 'Z') << "wrote past DestChars";

    // An exact fit is not a cut.
    EXPECT_EQ(appSnprintf(Buffer, 5, TEXT("%d"), 1234), 4);
    // Leaves the same "1234" as the exact fit above; only the -1 tells the caller that a digit was
    // lost.
    EXPECT_EQ(appSnprintf(Buffer, 5, TEXT("%d"), 12345), -1);
    EXPECT_EQ(Utf8(Buffer), "1234");
    EXPECT_EQ(appSnprintf(Buffer, 0, TEXT("x")), -1);
}

TEST(StringFormat, SprintfHolds1024Characters)
{
    std::u16string Long(2000, 'a');
    TCHAR Buffer[1100];
    // appSprintf is given no size and stops at 1024 units, terminator included, so this is the
    // first unit it must not touch.
    Buffer[1024] = 'Z';
    EXPECT_EQ(appSprintf(Buffer, TEXT("%s"), Long.c_str()), -1);
    EXPECT_EQ(appStrlen(Buffer), 1023);
    EXPECT_EQ(Buffer[1024], 'Z');
}

TEST(StringSearch, StrfindMatchesOnlyAtWordStarts)
{
    const TCHAR* Cmd = TEXT("main.exe -log NewWindow SILHOUETTE=True");
    // The offsets count from the start of Cmd: "main.exe " takes 9 units and "-log " 5, which puts
    // NewWindow at 14.
    EXPECT_EQ(appStrfind(Cmd, TEXT("newwindow")), Cmd + 14);
    EXPECT_EQ(appStrfind(Cmd, TEXT("silhouette")), Cmd + 24);
    EXPECT_EQ(appStrfind(Cmd, TEXT("true")), Cmd + 35) << "'=' is no letter";
    EXPECT_EQ(appStrfind(Cmd, TEXT("Window")), nullptr) << "inside a word";
    EXPECT_EQ(appStrfind(TEXT("xNewWindow"), TEXT("NewWindow")), nullptr);
    EXPECT_EQ(appStrfind(Cmd, TEXT("absent")), nullptr);
}

TEST(StringSearch, StrstrAndStrchrAreCaseSensitive)
{
    const TCHAR* S = TEXT("abcABC");
    EXPECT_EQ(appStrstr(S, TEXT("ABC")), S + 3);
    EXPECT_EQ(appStrstr(S, TEXT("abd")), nullptr);
    EXPECT_EQ(appStrstr(S, TEXT("")), S);
    EXPECT_EQ(appStrchr(S, 'B'), S + 4);
    EXPECT_EQ(appStrchr(S, 'z'), nullptr);
    // Searching for 0 finds the terminator, not null.
    EXPECT_EQ(appStrchr(S, 0), S + 6);
}

TEST(StringCompare, IgnoringCaseFoldsAsciiOnly)
{
    EXPECT_EQ(appStricmp(TEXT("NewWindow"), TEXT("NEWWINDOW")), 0);
    EXPECT_LT(appStricmp(TEXT("abc"), TEXT("ABD")), 0);
    // '_' (0x5F) lies between the upper and lower case letters, so folding to upper case would
    // turn this order round.
    EXPECT_LT(appStricmp(TEXT("_x"), TEXT("Ax")), 0) << "folds to lower case, '_' sorts first";
    EXPECT_NE(appStricmp(TEXT("Ａ"), TEXT("ａ")), 0) << "full-width letters are not folded";
    EXPECT_EQ(appStrnicmp(TEXT("ABCx"), TEXT("abcY"), 3), 0);
    EXPECT_GT(appStrcmp(TEXT("b"), TEXT("B")), 0);
    EXPECT_LT(appStrcmp(TEXT("ab"), TEXT("abc")), 0);
    // A null string compares equal to an empty one.
    EXPECT_EQ(appStrcmp(nullptr, TEXT("")), 0);
}

TEST(StringCopy, BoundedCopiesCutAndTerminate)
{
    TCHAR Name[14];
    appStrncpy(Name, TEXT("ABCDEFGHIJKLMNOPQRST"), ARRAY_COUNT(Name));
    EXPECT_EQ(Utf8(Name), "ABCDEFGHIJKLM");

    TCHAR Buffer[8] = {'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z'};
    // The rest up to MaxLen is filled with zeros even for a short text, so MaxLen must never
    // exceed the destination.
    appStrncpy(Buffer, TEXT("ab"), 6);
    EXPECT_EQ(Utf8(Buffer), "ab");
    EXPECT_EQ(Buffer[5], 0) << "filled up to MaxLen";
    EXPECT_EQ(Buffer[6], 'Z');

    // appStrncat's limit is the size of the whole destination.
    TCHAR Cat[8] = {'a', 'b', 'c', 0};
    // "abc" is already there, so a limit of 8 leaves room for four more characters and the
    // terminator.
    appStrncat(Cat, TEXT("defghijk"), ARRAY_COUNT(Cat));
    EXPECT_EQ(Utf8(Cat), "abcdefg");
    appStrcat(appStrcpy(Buffer, TEXT("x")), TEXT("yz"));
    EXPECT_EQ(Utf8(Buffer), "xyz");
}

TEST(StringNumbers, ParsingStopsAndSaturates)
{
    EXPECT_EQ(appAtoi(TEXT("  -12x")), -12);
    EXPECT_EQ(appAtoi(TEXT("00123")), 123);
    EXPECT_EQ(appAtoi(TEXT("abc")), 0);
    EXPECT_EQ(appAtoi(TEXT("99999999999")), INT_MAX);
    EXPECT_EQ(appAtoi(TEXT("-99999999999")), INT_MIN);
    EXPECT_FLOAT_EQ(appAtof(TEXT(" 2.5e1z")), 25.f);

    TCHAR* End = nullptr;
    const TCHAR* Hex = TEXT("0x1Fg");
    // Base 0 takes the base from the prefix: 0x1F is 31, and End points at the 'g'.
    EXPECT_EQ(appStrtoi(Hex, &End, 0), 31);
    EXPECT_EQ(End, Hex + 4);
    EXPECT_EQ(appStrtoi(TEXT("777"), nullptr, 8), 511);
    const TCHAR* None = TEXT("-q");
    // A sign without digits is not consumed, so End goes back to the start of the text.
    EXPECT_EQ(appStrtoi(None, &End, 10), 0);
    EXPECT_EQ(End, None) << "nothing read";

    // Written as a subtraction because 2147483648 does not fit an INT; its negation can't be
    // formed in one either.
    EXPECT_EQ(Utf8(appItoa(-2147483647 - 1)), "-2147483648");
}

TEST(StaticStrings, RingOf256EmptiedBuffers)
{
    std::set<TCHAR*> Seen;
    TCHAR* First = appStaticString1024();
    appStrcpy(First, TEXT("kept"));
    Seen.insert(First);
    // Starts at 1 because First already took a slot. The loop uses up the others, so the next call
    // comes round to First. A returned buffer therefore lasts for STATIC_STRING_COUNT - 1 further
    // calls.
    for (INT i = 1; i < STATIC_STRING_COUNT; i++)
        Seen.insert(appStaticString1024());
    EXPECT_EQ(Seen.size(), size_t(STATIC_STRING_COUNT));
    EXPECT_EQ(Utf8(First), "kept") << "reused too early";

    TCHAR* Again = appStaticString1024();
    EXPECT_EQ(Again, First);
    EXPECT_EQ(Again[0], 0) << "handed out empty";

    ANSICHAR* Ansi = appAnsiStaticString1024();
    Ansi[STATIC_STRING_SIZE - 1] = 0; // the whole size is writable
    EXPECT_EQ(Ansi[0], 0);
}

TEST(TextEncoding, AnsiWidensAndNarrowsEachUnit)
{
    // Each byte becomes the unit of the same value, so A4 40 stays two units and is not decoded as
    // one character. Going back, a unit above 0xFF such as U+4E2D turns into '?'.
    EXPECT_EQ(appFromAnsi("A\xA4\x40"), std::u16string(u"A\u00A4\u0040"));
    EXPECT_EQ(appToAnsi(u"A\u00A4\u4E2D"), std::string("A\xA4?"));
    EXPECT_EQ(appToAnsi(appFromAnsi("\x81\xFE").c_str()), std::string("\x81\xFE"));
}

TEST(TextEncoding, Utf8RoundTripsAndReplacesMalformed)
{
    const std::u16string Text = u"移動 path \U0001F600";
    const std::string Bytes = appToUtf8(Text.c_str());
    // U+1F600 is a surrogate pair in TCHARs and has to come out as one sequence of four bytes, not
    // as two of three.
    EXPECT_EQ(Bytes, "\xE7\xA7\xBB\xE5\x8B\x95 path \xF0\x9F\x98\x80");
    EXPECT_EQ(appFromUtf8(Bytes.c_str()), Text);

    // The literal is split because the 'b' would otherwise be read as another digit of the hex
    // escape.
    EXPECT_EQ(appFromUtf8("a\xFF"
                          "b"),
              std::u16string(u"a\uFFFDb"));
    // Each byte of the broken sequence gets its own U+FFFD, so two bytes give two.
    EXPECT_EQ(appFromUtf8("a\xE7\xA7"), std::u16string(u"a\uFFFD\uFFFD")) << "cut sequence at the end";
    EXPECT_EQ(appFromUtf8("\xC0\xAF"), std::u16string(u"\uFFFD\uFFFD")) << "overlong form";
    // Built as an array because a string literal can't name a lone surrogate; the terminator must
    // then be given by hand.
    const TCHAR LoneSurrogate[] = {'x', 0xD800, 'y', 0};
    EXPECT_EQ(appToUtf8(LoneSurrogate), "x\xEF\xBF\xBDy");
}
} // namespace StringTestLocal
