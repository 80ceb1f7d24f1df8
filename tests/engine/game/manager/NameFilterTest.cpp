// The forbidden words and names: their list files (built here in the stored
// form: a count, then reversed zero-padded Big5 records), the masking of chat
// texts and the checks of role names.
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace NameFilterTestLocal
{
std::string Utf8(const TCHAR* Text)
{
    return Text ? appToUtf8(Text) : "<null>";
}

// A list file: Count (which may differ from the entries given), then one
// record of RecordSize bytes for each entry.
std::string ListFile(int32_t Count, const std::vector<std::u16string>& Entries, size_t RecordSize)
{
    std::string Bytes(reinterpret_cast<const char*>(&Count), sizeof(Count));
    for (const std::u16string& Entry : Entries)
    {
        std::string Record = appStringToBig5(Entry.c_str());
        Record.resize(RecordSize, '\0');
        FZkGameMgr::DataEnDeCode(reinterpret_cast<BYTE*>(Record.data()), static_cast<INT>(RecordSize));
        Bytes += Record;
    }
    return Bytes;
}

std::string DataPath(const char* Name)
{
    return ZkTest::InstallRoot() + "/Data/" + Name;
}

class NameFilterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Mgr = new FZkGameMgr(); }
    static void TearDownTestSuite()
    {
        delete Mgr;
        Mgr = nullptr;
    }
    void TearDown() override
    {
        std::filesystem::remove(DataPath("DirtyWords.dws"));
        std::filesystem::remove(DataPath("CDirtyNames.dws"));
        Mgr->LoadDirtyWords();
        Mgr->LoadDirtyNames();
    }
    static void UseWords(const std::vector<std::u16string>& Words)
    {
        ZkTest::WriteFile(DataPath("DirtyWords.dws"),
                          ListFile(static_cast<int32_t>(Words.size()), Words, 31));
        Mgr->LoadDirtyWords();
    }
    static void UseNames(const std::vector<std::u16string>& Names)
    {
        ZkTest::WriteFile(DataPath("CDirtyNames.dws"),
                          ListFile(static_cast<int32_t>(Names.size()), Names, 21));
        Mgr->LoadDirtyNames();
    }
    static std::string Mask(const TCHAR* Text, bool& Found) { return Utf8(Mgr->MaskDirtyWords(Text, Found)); }
    static FZkGameMgr* Mgr;
};
FZkGameMgr* NameFilterTest::Mgr = nullptr;

TEST_F(NameFilterTest, ListsAreReadUpperCasedAndWithoutEmptyEntries)
{
    UseWords({u"bad", u"", u"壞人", u"*", u"**", u"x"});
    ASSERT_EQ(Mgr->DirtyWordCount, 3) << "empty and all-star entries are left out";
    EXPECT_EQ(Utf8(Mgr->DirtyWords[0]), "BAD");
    EXPECT_EQ(Utf8(Mgr->DirtyWords[1]), Utf8(u"壞人"));
    EXPECT_EQ(Utf8(Mgr->DirtyWords[2]), "X");

    UseNames({u"", u"gm"});
    ASSERT_EQ(Mgr->DirtyNameCount, 1);
    EXPECT_EQ(Utf8(Mgr->DirtyNames[0]), "GM");

    // A missing file leaves the list empty.
    std::filesystem::remove(DataPath("CDirtyNames.dws"));
    Mgr->LoadDirtyNames();
    EXPECT_EQ(Mgr->DirtyNameCount, 0);
}

TEST_F(NameFilterTest, CountsAreBoundedByTheListsAndTheFile)
{
    // A count beyond the list's room: only the room is filled.
    std::vector<std::u16string> Many(FZkGameMgr::MAX_DIRTY_WORDS + 5, u"w");
    ZkTest::WriteFile(DataPath("DirtyWords.dws"), ListFile(1000000, Many, 31));
    Mgr->LoadDirtyWords();
    EXPECT_EQ(Mgr->DirtyWordCount, FZkGameMgr::MAX_DIRTY_WORDS);

    // A count beyond the records that are there: the records read.
    ZkTest::WriteFile(DataPath("CDirtyNames.dws"), ListFile(40, {u"a", u"b"}, 21) + "short");
    Mgr->LoadDirtyNames();
    EXPECT_EQ(Mgr->DirtyNameCount, 2);

    // A negative count reads nothing.
    ZkTest::WriteFile(DataPath("CDirtyNames.dws"), ListFile(-1, {u"a"}, 21));
    Mgr->LoadDirtyNames();
    EXPECT_EQ(Mgr->DirtyNameCount, 0);
}

TEST_F(NameFilterTest, MaskingChatTexts)
{
    UseWords({u"bad", u"壞人", u"b*d"});
    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* Masked;
        bool bFound;
    };
    const FCase Cases[] = {
        {u"a bad, BAD day", u"a ***, *** day", true},
        {u"Bad壞人", u"*****", true},
        {u"ｂａｄ ok", u"*** ok", true},
        {u"good", u"good", false},
        {u"b*d and bd", u"*** and bd", true},
        {u"", u"", false},
    };
    for (const FCase& C : Cases)
    {
        bool Found = !C.bFound;
        EXPECT_EQ(Mask(C.Text, Found), Utf8(C.Masked)) << Utf8(C.Text);
        EXPECT_EQ(Found, C.bFound) << Utf8(C.Text);
    }
}

TEST_F(NameFilterTest, NamesAgainstTheForbiddenNames)
{
    UseNames({u"gm", u"管理員"});
    struct FCase
    {
        const TCHAR* Name;
        const char* Found;   // CheckDirtyNames
        const char* FoundRQ; // CheckDirtyNameRQ (the converted name)
    };
    const FCase Cases[] = {
        {u"xxGMxx", "GM", "XXGMXX"},
        {u"ｇｍ1", "GM", "GM1"},
        {u"g", "GM", "<null>"}, // the shorter text is searched in the longer
        {u"hero", "<null>", "<null>"},
    };
    for (const FCase& C : Cases)
    {
        const std::string Name = appStringToBig5(C.Name);
        EXPECT_EQ(Utf8(Mgr->CheckDirtyNames(Name.c_str())), C.Found) << Utf8(C.Name);
        EXPECT_EQ(Utf8(Mgr->CheckDirtyNameRQ(Name.c_str())), C.FoundRQ) << Utf8(C.Name);
    }
    const std::string Admin = appStringToBig5(u"大管理員");
    EXPECT_EQ(Utf8(Mgr->CheckDirtyNames(Admin.c_str())), Utf8(u"管理員"));

    // Without forbidden names nothing is refused, not even the empty name.
    UseNames({u""});
    EXPECT_EQ(Utf8(Mgr->CheckDirtyNames("gm")), "<null>");
    EXPECT_EQ(Utf8(Mgr->CheckDirtyNames("")), "<null>");
}

TEST_F(NameFilterTest, ValidRoleNames)
{
    UseNames({u"gm"});
    struct FCase
    {
        std::string Name;
        bool bValid;
    };
    const FCase Cases[] = {
        {"Hero42", true},
        {appStringToBig5(u"俠客"), true},
        {"", true},
        {"my hero", false},
        {"hero!", false},
        {"xgmx", false},
        {std::string("ab\xA4", 3), false},   // a lead byte at the end
        {std::string("\xA4\x30", 2), false}, // a trail byte out of range
        {std::string("\xA4\x40", 2), true},  // the lowest trail byte
        {std::string("\x80\x40", 2), false}, // not a lead byte
    };
    for (const FCase& C : Cases)
    {
        std::string Name = C.Name;
        EXPECT_EQ(Mgr->NameIsValid(Name.data()), C.bValid) << C.Name;
    }
}
} // namespace NameFilterTestLocal
