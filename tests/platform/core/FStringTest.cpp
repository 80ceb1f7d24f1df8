// The engine's FString: case-insensitive comparison and hashing, the slicing
// and searching members, and their edges.
#include "Core.h"

#include <gtest/gtest.h>

#include <string>

namespace FStringTestLocal
{
std::string Utf8(const FString& S)
{
    return S.ToUtf8();
}

TEST(FStringCompare, EqualityAndOrderIgnoreCase)
{
    EXPECT_TRUE(FString(TEXT("Main.ini")) == FString(TEXT("MAIN.INI")));
    EXPECT_TRUE(FString(TEXT("Main.ini")) == TEXT("main.INI"));
    EXPECT_TRUE(TEXT("main.ini") == FString(TEXT("Main.ini")));
    EXPECT_FALSE(FString(TEXT("Main")) == FString(TEXT("Main2")));
    EXPECT_TRUE(FString(TEXT("Main")) != TEXT("Mein"));
    EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("BANANA")));
    // Strings that differ only in case must not be less than each other, or an ordered search
    // would treat equal keys as different.
    EXPECT_FALSE(FString(TEXT("APPLE")) < FString(TEXT("apple")));
    // Equality ignores case, so the hash has to ignore it too. Otherwise a map could look for an
    // equal key in the wrong bucket and miss it.
    EXPECT_EQ(GetTypeHash(FString(TEXT("ZkGameSetting"))), GetTypeHash(FString(TEXT("zkgamesetting"))));
}

TEST(FStringCompare, MapKeysMatchWhateverTheCase)
{
    TMap<FString, INT> Keys;
    Keys.Set(TEXT("GraphicProc"), 1);
    // Matches the key above, so the value is replaced and the count stays at 1.
    Keys.Set(TEXT("GRAPHICPROC"), 2);
    EXPECT_EQ(Keys.Num(), 1);
    ASSERT_NE(Keys.Find(TEXT("graphicproc")), nullptr);
    EXPECT_EQ(*Keys.Find(TEXT("graphicproc")), 2);
}

// One row of the slicing table. Result is computed while the table is being built, so the loop
// only compares, and Name identifies the row when a comparison fails.
struct FSliceCase
{
    const char* Name;
    FString Result;
    const TCHAR* Expected;
};

TEST(FStringSlice, PartsClampToTheText)
{
    const FString S(TEXT("abcdef"));
    // A range is cut to the part that overlaps the text, not shifted into it: Mid(-2, 4) covers
    // positions -2 to 1, of which 0 and 1 exist, so it gives "ab" and not "abcd". Negative counts
    // give an empty string and excessive ones stop at the end.
    const FSliceCase Cases[] = {
        {"Mid from 2", S.Mid(2), TEXT("cdef")},
        {"Mid 2,3", S.Mid(2, 3), TEXT("cde")},
        {"Mid negative start", S.Mid(-2, 4), TEXT("ab")},
        {"Mid past the end", S.Mid(10), TEXT("")},
        {"Mid count past the end", S.Mid(4, 100), TEXT("ef")},
        {"Mid negative count", S.Mid(2, -1), TEXT("")},
        {"Left", S.Left(2), TEXT("ab")},
        {"Left negative", S.Left(-1), TEXT("")},
        {"Left too long", S.Left(100), TEXT("abcdef")},
        {"Right", S.Right(2), TEXT("ef")},
        {"Right 0", S.Right(0), TEXT("")},
        {"Right too long", S.Right(100), TEXT("abcdef")},
        {"LeftChop", S.LeftChop(2), TEXT("abcd")},
        {"LeftChop too long", S.LeftChop(100), TEXT("")},
        {"Caps", FString(TEXT("aZ1中")).Caps(), TEXT("AZ1中")},
        {"Locs", FString(TEXT("aZ1")).Locs(), TEXT("az1")},
        {"Trim", FString(TEXT(" \t x y \r\n")).Trim(), TEXT("x y")},
        {"Trim blank", FString(TEXT("   ")).Trim(), TEXT("")},
        {"Replace", FString(TEXT("%NA and %NA")).Replace(TEXT("%NA"), TEXT("12")), TEXT("12 and 12")},
        {"Replace case-sensitive", FString(TEXT("aAa")).Replace(TEXT("a"), TEXT("bb")), TEXT("bbAbb")},
        {"Replace empty pattern", S.Replace(TEXT(""), TEXT("x")), TEXT("abcdef")},
        {"Path join", FString(TEXT("../Data")) * FString(TEXT("Server.ini")), TEXT("../Data/Server.ini")},
        {"Path join with separator", FString(TEXT("..\\Data\\")) * FString(TEXT("a")), TEXT("..\\Data\\a")},
        {"Path join empty left", FString() * FString(TEXT("a")), TEXT("a")},
    };
    // Compares UTF-8 text instead of using FString's ==, which ignores case and would accept any
    // result from Caps, Locs or the case-sensitive Replace.
    for (const FSliceCase& C : Cases)
        EXPECT_EQ(Utf8(C.Result), appToUtf8(C.Expected)) << C.Name;
}

TEST(FStringSearch, InStrIsCaseSensitiveFromEitherSide)
{
    const FString S(TEXT("a~b~c"));
    EXPECT_EQ(S.InStr(TEXT("~")), 1);
    // The second argument searches from the right, but the position is still counted from the
    // left: the marks stand at 1 and 3.
    EXPECT_EQ(S.InStr(TEXT("~"), true), 3);
    EXPECT_EQ(S.InStr(TEXT("B")), INDEX_NONE);
    // The pattern has six characters and the text five, so the search must give up without reading
    // past the end.
    EXPECT_EQ(S.InStr(TEXT("a~b~c~")), INDEX_NONE);
    // An empty pattern is found at position 0, so a result of 0 doesn't prove that any text
    // matched.
    EXPECT_EQ(S.InStr(TEXT("")), 0);
    EXPECT_EQ(FString().InStr(TEXT("x")), INDEX_NONE);
}

TEST(FStringSearch, SplitAtFirstOrLast)
{
    const FString S(TEXT("key=val=ue"));
    FString L, R;
    ASSERT_TRUE(S.Split(TEXT("="), &L, &R));
    EXPECT_EQ(Utf8(L), "key");
    EXPECT_EQ(Utf8(R), "val=ue");
    // With the last argument set the cut falls at the final separator, and the earlier one stays
    // in the left part.
    ASSERT_TRUE(S.Split(TEXT("="), &L, &R, true));
    EXPECT_EQ(Utf8(L), "key=val");
    EXPECT_EQ(Utf8(R), "ue");

    FString Left = TEXT("kept"), Right = TEXT("kept");
    // Without a separator the outputs are left untouched, so a caller must test the result before
    // using them.
    EXPECT_FALSE(S.Split(TEXT("~"), &Left, &Right));
    EXPECT_EQ(Utf8(Left), "kept");
    EXPECT_EQ(Utf8(Right), "kept");

    // At the very end: an empty right part (what the colour-mark loop stops on).
    ASSERT_TRUE(FString(TEXT("ab~")).Split(TEXT("~"), &L, &R));
    EXPECT_EQ(Utf8(L), "ab");
    EXPECT_TRUE(R.IsEmpty());

    // Splitting a string into itself.
    FString Self = TEXT("x:y");
    // Null for the left part means it isn't wanted. The output is also the source here, so the
    // right part has to be taken before the string is overwritten.
    ASSERT_TRUE(Self.Split(TEXT(":"), nullptr, &Self));
    EXPECT_EQ(Utf8(Self), "y");
}

TEST(FStringSearch, ParseIntoArrayKeepsEmptyPieces)
{
    TArray<FString> Parts;
    // A leftover element shows that ParseIntoArray empties the array first: without that the count
    // would be 5.
    Parts.AddItem(TEXT("stale"));
    // Three separators give four pieces, including the empty one between the commas and the one
    // after the last.
    EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(TEXT(","), &Parts), 4);
    ASSERT_EQ(Parts.Num(), 4);
    EXPECT_EQ(Utf8(Parts(0)), "a");
    EXPECT_TRUE(Parts(1).IsEmpty());
    EXPECT_EQ(Utf8(Parts(2)), "b");
    EXPECT_TRUE(Parts(3).IsEmpty());
    // Without a separator in the text the whole string is the single piece.
    EXPECT_EQ(FString(TEXT("one")).ParseIntoArray(TEXT("::"), &Parts), 1);
}

TEST(FStringText, PrintfGrowsPastTheStaticSize)
{
    const std::u16string Long(3000, 'x');
    const FString S = FString::Printf(TEXT("%s|%d"), Long.c_str(), 42);
    // 3000 characters from the long argument plus the three of "|42". A result cut at some fixed
    // buffer size would be shorter.
    EXPECT_EQ(S.Len(), 3003);
    EXPECT_EQ(Utf8(S.Right(3)), "|42");
}

TEST(FStringText, AnsiFormsWidenAndNarrow)
{
    const FString S("Data\\NPC.dat");
    // Four letters, one backslash and the seven characters of the file name.
    EXPECT_EQ(S.Len(), 12);
    EXPECT_EQ(S.ToAnsi(), "Data\\NPC.dat");
    EXPECT_EQ(FString(TEXT("移")).ToUtf8(), "\xE7\xA7\xBB");
}

TEST(FStringText, IndexPastTheTerminatorIsFatal)
{
    const FString S(TEXT("ab"));
    // Index 2 equals the length and is the last one allowed, which lets loops run up to the
    // terminating zero.
    EXPECT_EQ(S[2], 0) << "the terminator may be read";
    EXPECT_THROW(S[3], FFatalError);
    EXPECT_THROW(S[-1], FFatalError);
}
} // namespace FStringTestLocal
