// The title tables the game manager loads: titles by ID with their Big5
// texts cut to their fields, the raised-icon flag, later records replacing
// earlier ones, the title effects, and what missing or short files leave.
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace TitleTablesTestLocal
{
// Writes small binary tables under the install root, constructs a FZkGameMgr, which loads them in
// its constructor, and checks what it kept. The helpers build the records byte by byte in the
// order and widths the loader reads, so a change of the file layout must be made here too. Files
// have to be written before the manager is constructed, and they are removed after each test so
// that a test about a missing file really finds none.
const std::string TitleFile = "/Data/Pim_Title.dat";
const std::string EffectFile = "/Data/Pim_TitleEffect.dat";

// Low byte first: 300, which is 0x012C, is written as 2C 01.
void Put16(std::string& Out, WORD V)
{
    Out.push_back(static_cast<char>(V & 0xFF));
    Out.push_back(static_cast<char>(V >> 8));
}

// A fixed-width Big5 field.
void PutText(std::string& Out, const char* Big5, size_t Width)
{
    std::string Field(Big5);
    // Resizing both pads with zeros and cuts. Ten Big5 characters are 20 bytes, so a field of 17
    // keeps eight of them and the first half of a ninth, which the loader has to drop.
    Field.resize(Width, '\0');
    Out += Field;
}

// One 189-byte record of "Pim_Title.dat".
std::string TitleRecord(WORD ID, BYTE Reputation, const char* Name, BYTE IconFlag)
{
    // The widths add up to the record size: 2 + 1 + 17 + 3 + 1 + 123 + 11 + 15 + 15 + 1 = 189.
    std::string R;
    Put16(R, ID);
    R.push_back(static_cast<char>(Reputation));
    PutText(R, Name, 17);
    R += std::string("\x10\x20\x30", 3); // red, green, blue
    R.push_back(7);
    PutText(R, "desc", 123);
    PutText(R, "t1", 11);
    PutText(R, "TitleIcons", 15);
    PutText(R, "Icon_01", 15);
    R.push_back(static_cast<char>(IconFlag));
    return R;
}

// Four bytes stand before the records: a zero word, then the number of records.
std::string Head(WORD Count)
{
    std::string H;
    Put16(H, 0);
    Put16(H, Count);
    return H;
}

// One effect takes eight bytes: 2 + 1 + 2 + 1 + 2.
std::string EffectRecord(WORD Threshold, BYTE Kind1, WORD Value1, BYTE Kind2, WORD Value2)
{
    std::string R;
    Put16(R, Threshold);
    R.push_back(static_cast<char>(Kind1));
    Put16(R, Value1);
    R.push_back(static_cast<char>(Kind2));
    Put16(R, Value2);
    return R;
}

class TitleTablesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        std::remove((ZkTest::InstallRoot() + TitleFile).c_str());
        std::remove((ZkTest::InstallRoot() + EffectFile).c_str());
    }
    void Write(const std::string& File, const std::string& Bytes)
    {
        ZkTest::WriteFile(ZkTest::InstallRoot() + File, Bytes);
    }
};

TEST_F(TitleTablesTest, LoadsTitlesAndEffects)
{
    // The name is longer than the 8 characters a title name holds.
    Write(TitleFile, Head(3) + TitleRecord(12, 30, "天下無雙武林至尊盟主", 4) +
                         TitleRecord(40, 5, "俠客", 0) + TitleRecord(12, 9, "新人", 2));
    Write(EffectFile, Head(2) + EffectRecord(10, 1, 100, 2, 200) + EffectRecord(50, 3, 300, 4, 400));
    FZkGameMgr Mgr;

    // Three records give two titles, because ID 12 occurs twice.
    ASSERT_EQ(Mgr.Titles.Num(), 2);
    const VORN_Title* Replaced = Mgr.GetTitleEx(12);
    ASSERT_NE(Replaced, nullptr);
    EXPECT_EQ(Replaced->Reputation, 9);
    // The first record 12 had icon flag 4, the one replacing it has 2. The offset must be 0 and
    // not left over from the earlier record.
    EXPECT_EQ(Replaced->IconOffset, 0);
    const VORN_Title* Hero = Mgr.GetTitleEx(40);
    ASSERT_NE(Hero, nullptr);
    EXPECT_EQ(FString(Mgr.GetTitle(40)), appBig5ToString("俠客"));
    // The file holds only red, green and blue; the alpha of 255 is added on loading.
    EXPECT_EQ(Hero->Color, FColor(0x10, 0x20, 0x30, 255));
    EXPECT_EQ(Hero->Value, 7);
    EXPECT_EQ(FString(Hero->IconPackage), FString(TEXT("TitleIcons")));
    EXPECT_EQ(FString(Hero->IconName), FString(TEXT("Icon_01")));
    EXPECT_EQ(Mgr.GetTitle(41), nullptr);

    ASSERT_EQ(Mgr.TitleEffects.Num(), 2);
    EXPECT_EQ(Mgr.TitleEffects(1).Threshold, 50);
    EXPECT_EQ(Mgr.TitleEffects(1).Kind1, 3);
    EXPECT_EQ(Mgr.TitleEffects(1).Value1, 300);
    EXPECT_EQ(Mgr.TitleEffects(1).Kind2, 4);
    EXPECT_EQ(Mgr.TitleEffects(1).Value2, 400);
}

TEST_F(TitleTablesTest, NamesAreCutToTheirFieldAndTheRaisedIconIsMarked)
{
    Write(TitleFile, Head(1) + TitleRecord(3, 1, "天下無雙武林至尊盟主", 4));
    FZkGameMgr Mgr;
    const VORN_Title* Title = Mgr.GetTitleEx(3);
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(FString(Title->Name), appBig5ToString("天下無雙武林至尊"));
    // Flag 4 is the value that raises the icon.
    EXPECT_EQ(Title->IconOffset, VORN_Title::ICON_RAISED);
}

TEST_F(TitleTablesTest, WithoutTheTitleFileBothStayEmpty)
{
    // The effect file is valid here, yet its record is not loaded when the titles are missing.
    Write(EffectFile, Head(1) + EffectRecord(10, 1, 100, 2, 200));
    // Drops messages of earlier tests; it must come before the constructor, which reports the
    // missing file.
    appClearShownMessages();
    FZkGameMgr Mgr;
    EXPECT_EQ(Mgr.Titles.Num(), 0);
    EXPECT_EQ(Mgr.TitleEffects.Num(), 0);
    EXPECT_EQ(Mgr.GetTitle(1), nullptr);
    bool bShown = false;
    for (const FString& Message : appShownMessages())
        bShown |= Message.InStr(TEXT("Cannot find ..\\Data\\Pim_Title.dat.")) != INDEX_NONE;
    EXPECT_TRUE(bShown);
}

TEST_F(TitleTablesTest, WithoutTheEffectFileTheTitlesStay)
{
    Write(TitleFile, Head(1) + TitleRecord(3, 1, "俠客", 0));
    FZkGameMgr Mgr;
    EXPECT_EQ(Mgr.Titles.Num(), 1);
    EXPECT_EQ(Mgr.TitleEffects.Num(), 0);
}

TEST_F(TitleTablesTest, AFileShorterThanItsCountEndsAtItsLastWholeRecord)
{
    std::string Second = TitleRecord(8, 1, "俠客", 0);
    // The second record has 100 of its 189 bytes and must be dropped as a whole.
    Second.resize(100);
    Write(TitleFile, Head(5) + TitleRecord(7, 1, "新人", 0) + Second);
    // Two stray bytes follow the one whole effect, too few for another record of eight.
    Write(EffectFile, Head(9) + EffectRecord(10, 1, 100, 2, 200) + "\x01\x02");
    FZkGameMgr Mgr;
    // The header promises five titles, but reading ends with the data.
    EXPECT_EQ(Mgr.Titles.Num(), 1);
    EXPECT_NE(Mgr.GetTitleEx(7), nullptr);
    EXPECT_EQ(Mgr.TitleEffects.Num(), 1);
}
} // namespace TitleTablesTestLocal
