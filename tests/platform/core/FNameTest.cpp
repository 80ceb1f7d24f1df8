// The name table: hard-coded names, case-insensitive lookup, entry flags and
// the deletion of entries. The table is shared by the whole program, so each
// test uses names of its own.
#include "Core.h"

#include <gtest/gtest.h>

#include <string>

namespace FNameTestLocal
{
std::string Text(FName N)
{
    return appToUtf8(*N);
}

TEST(FNameTable, HardcodedNamesHoldTheFirstSlotsInOrder)
{
    const struct
    {
        EName Name;
        const char* Text;
    } Cases[] = {{NAME_None, "None"},          {NAME_Log, "Log"},         {NAME_Init, "Init"},
                 {NAME_Exit, "Exit"},          {NAME_Warning, "Warning"}, {NAME_Error, "Error"},
                 {NAME_Critical, "Critical"},  {NAME_Title, "Title"},     {NAME_Cmd, "Cmd"},
                 {NAME_ScriptLog, "ScriptLog"}};
    for (const auto& C : Cases)
    {
        EXPECT_EQ(Text(FName(C.Name)), C.Text);
        // The way back from text must land on the enumerator's own number, since code uses these
        // enumerators directly as table indexes.
        EXPECT_EQ(FName(appFromAnsi(C.Text).c_str()).GetIndex(), C.Name) << C.Text;
        EXPECT_TRUE(FName(C.Name).GetFlags() & RF_NameNative) << C.Text;
    }
    EXPECT_TRUE(FName::GetInitialized());
    // At least, not equal: names added by the rest of the program raise the count.
    EXPECT_GE(FName::GetMaxNames(), INT(NAME_MaxHardcoded));
}

TEST(FNameTable, LookupIgnoresCaseAndKeepsTheFirstSpelling)
{
    const FName A(TEXT("ZkTestMixedCase"));
    const FName B(TEXT("ZKTESTMIXEDCASE"));
    EXPECT_EQ(A, B);
    // B was built from the upper-case text but prints the spelling A brought in, because both
    // refer to one entry.
    EXPECT_EQ(Text(B), "ZkTestMixedCase");
    EXPECT_EQ(FName(TEXT("warning")), FName(NAME_Warning));
    EXPECT_NE(A, FName(TEXT("ZkTestMixedCase2")));
    EXPECT_EQ(FName(TEXT("")), FName(NAME_None));
    // The cast gives the null a string type, so this exercises the constructor from text, where
    // null counts as no name, just like the empty string.
    EXPECT_EQ(FName(static_cast<const TCHAR*>(nullptr)), FName(NAME_None));
}

TEST(FNameTable, FindDoesNotAdd)
{
    const INT Before = FName::GetMaxNames();
    // A failed find answers NAME_None, the same value an empty name has, so callers can't tell the
    // two apart by the result. The unchanged table size shows that no slot was taken.
    EXPECT_EQ(FName(TEXT("ZkTestNeverAdded"), FNAME_Find), FName(NAME_None));
    EXPECT_EQ(FName::GetMaxNames(), Before);
    const FName Added(TEXT("ZkTestAddedOnce"));
    EXPECT_EQ(FName(TEXT("zktestaddedonce"), FNAME_Find), Added);
}

TEST(FNameTable, FlagsBelongToTheEntry)
{
    const FName Category(TEXT("ZkTestCategory"));
    EXPECT_EQ(Category.GetFlags(), 0u);
    // Sets the flag through a temporary with another casing. Category sees it because an FName
    // refers to the entry and the flags live there.
    FName(TEXT("zktestcategory")).SetFlags(RF_Suppress);
    EXPECT_EQ(Category.GetFlags(), DWORD(RF_Suppress));
    // SetFlags adds to the flags already present and ClearFlags takes away just the ones named, so
    // after both calls the unreachable flag is the one left.
    Category.SetFlags(RF_NameUnreachable);
    Category.ClearFlags(RF_Suppress);
    EXPECT_EQ(Category.GetFlags(), DWORD(RF_NameUnreachable));
}

TEST(FNameTable, DeletedSlotIsInvalidUntilReused)
{
    const FName Doomed(TEXT("ZkTestDoomed"));
    const INT Slot = Doomed.GetIndex();
    // Gives the entry a flag first, so the zero read after the deletion shows that it went with
    // the entry.
    Doomed.SetFlags(RF_Suppress);
    FName::DeleteEntry(Slot);
    EXPECT_FALSE(FName::IsValidIndex(Slot));
    // Doomed still holds the freed index. Reading it gives None instead of the old text, but once
    // the slot is reused the same FName would read as the new name.
    EXPECT_EQ(Text(Doomed), "None");
    EXPECT_EQ(Doomed.GetFlags(), 0u);
    EXPECT_EQ(FName(TEXT("ZkTestDoomed"), FNAME_Find), FName(NAME_None));

    // The freed slot serves the next new name, with fresh flags.
    const FName Next(TEXT("ZkTestNewcomer"));
    // This holds only while no other new name is added after the deletion. The lookup above uses
    // FNAME_Find for that reason: a plain FName would have taken the slot back itself.
    EXPECT_EQ(Next.GetIndex(), Slot);
    EXPECT_TRUE(FName::IsValidIndex(Slot));
    EXPECT_EQ(Next.GetFlags(), 0u);
    EXPECT_EQ(Text(Next), "ZkTestNewcomer");
}

TEST(FNameTable, HardcodedSlotsAreNeverDeleted)
{
    FName::DeleteEntry(NAME_Log);
    FName::DeleteEntry(NAME_None);
    FName::DeleteEntry(-1);
    // An index beyond the table is ignored, like a negative one, so callers need no range check of
    // their own.
    FName::DeleteEntry(FName::GetMaxNames() + 10);
    EXPECT_TRUE(FName::IsValidIndex(NAME_Log));
    EXPECT_EQ(Text(FName(NAME_Log)), "Log");
    EXPECT_EQ(FName(TEXT("log")).GetIndex(), INT(NAME_Log));
    EXPECT_FALSE(FName::IsValidIndex(-1));
}

TEST(FNameTable, NamesKeyMaps)
{
    TMap<FName, INT> ByName;
    ByName.Set(FName(TEXT("ZkTestKey")), 7);
    // A fatal assertion, because the next line dereferences the result of the same lookup.
    ASSERT_NE(ByName.Find(FName(TEXT("ZKTESTKEY"))), nullptr);
    EXPECT_EQ(*ByName.Find(FName(TEXT("ZKTESTKEY"))), 7);
}
} // namespace FNameTestLocal
