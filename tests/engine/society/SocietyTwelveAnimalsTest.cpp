// The twelve-animals values with their limits, and the MQ words of
// "MQ_C.mq" as the society manager loads them.
#include "../ManagerTables.h"
#include "SocietyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace SocietyTwelveAnimalsTestLocal
{
// Puts the society manager's twelve-animals values through their setters, the step to the next
// opening and a reset, then loads word tables that the tests build byte by byte. Record lays out
// one record, WriteMQ joins a count and the records into the file, and LoadMQAccount reads that
// file before the tests check words and numbers through the manager. The file is removed after
// each test, so one test's table can't be loaded by another.
class TwelveAnimals : public SocietyWorld
{
protected:
    void TearDown() override
    {
        ManagerTables::RemoveFile("MQ_C.mq");
        SocietyWorld::TearDown();
    }
    // One record: its numbers and its word, which the file keeps reversed.
    static std::string Record(BYTE First, WORD Fourth, const std::string& Word)
    {
        // A record is 137 bytes: single bytes at 0, 10 and 11, a 16-bit number at 12, and the
        // word's 121 bytes from 16 to the end.
        std::string R(137, '\0');
        R[0] = char(First);
        R[10] = char(First + 1);
        R[11] = char(First + 2);
        std::memcpy(&R[12], &Fourth, 2);
        std::string Field = Word;
        // Padding comes before the reversal, so the zeros end up in front and the word's first
        // byte is the last byte of the record.
        Field.resize(121, '\0');
        std::reverse(Field.begin(), Field.end());
        R.replace(16, 121, Field);
        return R;
    }
    // The count is written as given and not taken from Records, which lets a test announce more
    // records than the file holds.
    static void WriteMQ(DWORD Count, const std::string& Records)
    {
        ZkTest::WriteFile(ManagerTables::DataPath("MQ_C.mq"), Wire::D(Count) + Records);
    }
};

// Each setter stores only inside its limits; out of them the old value stays.
TEST_F(TwelveAnimals, SettersKeepTheirLimits)
{
    const struct
    {
        const char* Name;
        void (FXqSocietyMgr::*Set)(BYTE);
        BYTE (FXqSocietyMgr::*Get)() const;
        BYTE Given, Stored;
    } Cases[] = {
        {"jetton 0", &FXqSocietyMgr::SetAnimals12Jetton, &FXqSocietyMgr::GetAnimals12Jetton, 0, 0},
        {"jetton 12", &FXqSocietyMgr::SetAnimals12Jetton, &FXqSocietyMgr::GetAnimals12Jetton, 12, 12},
        {"jetton 13", &FXqSocietyMgr::SetAnimals12Jetton, &FXqSocietyMgr::GetAnimals12Jetton, 13, 7},
        {"target 0", &FXqSocietyMgr::SetAnimals12Target, &FXqSocietyMgr::GetAnimals12Target, 0, 7},
        {"target 12", &FXqSocietyMgr::SetAnimals12Target, &FXqSocietyMgr::GetAnimals12Target, 12, 12},
        {"open 13", &FXqSocietyMgr::SetAnimals12MsgOpenJetton, &FXqSocietyMgr::GetAnimals12OpenJetton, 13, 7},
        {"open 0", &FXqSocietyMgr::SetAnimals12MsgOpenJetton, &FXqSocietyMgr::GetAnimals12OpenJetton, 0, 7},
        {"open 1", &FXqSocietyMgr::SetAnimals12MsgOpenJetton, &FXqSocietyMgr::GetAnimals12OpenJetton, 1, 1},
        {"times 200", &FXqSocietyMgr::SetAnimals12Times, &FXqSocietyMgr::GetAnimals12Times, 200, 200},
    };
    // 7 lies inside the limits of each setter listed, so it is stored first and a refused value
    // shows as 7. For "jetton 13" the 13 is dropped and 7 is read back.
    for (const auto& C : Cases)
    {
        (Society->*C.Set)(7);
        (Society->*C.Set)(C.Given);
        EXPECT_EQ((Society->*C.Get)(), C.Stored) << C.Name;
    }
}

TEST_F(TwelveAnimals, TheNextOpeningStepsByTwoUpToTwentyFour)
{
    // The thirteenth step starts at 24 and wraps to 2, not to 0.
    for (INT Expected : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 2})
    {
        Society->UpdateAnimals12Count(0.f);
        EXPECT_EQ(Society->GetAnimals12NextOpenTime(), Expected);
    }
    // 23 is still below 24, so it steps to 25, past the value that wraps; from there the count no
    // longer moves.
    Society->SetAnimals12NextOpenTime(23);
    Society->UpdateAnimals12Count(0.f);
    EXPECT_EQ(Society->GetAnimals12NextOpenTime(), 25);
    Society->UpdateAnimals12Count(0.f);
    EXPECT_EQ(Society->GetAnimals12NextOpenTime(), 25) << "above 24 it stays";
}

TEST_F(TwelveAnimals, ResetClearsAllButTheTarget)
{
    Society->SetAnimals12MsgbWin(true);
    Society->SetAnimals12MsgOpenJetton(3);
    Society->SetAnimals12GUIopen(true);
    // The setter refuses a target of 0, so the 4 that outlives the reset is still a value inside
    // the limits.
    Society->SetAnimals12Target(4);
    Society->SetAnimals12Times(5);
    Society->SetAnimals12Jetton(6);
    Society->SetAnimals12NextOpenTime(8);
    Society->SetAnimals12IsValid(true);
    Society->Reset();
    EXPECT_FALSE(Society->GetAnimals12bWin());
    EXPECT_EQ(Society->GetAnimals12OpenJetton(), 0);
    EXPECT_FALSE(Society->GetAnimals12GUIopen());
    EXPECT_EQ(Society->GetAnimals12Times(), 0);
    EXPECT_EQ(Society->GetAnimals12Jetton(), 0);
    EXPECT_EQ(Society->GetAnimals12NextOpenTime(), 0);
    EXPECT_FALSE(Society->GetAnimals12IsValid());
    EXPECT_EQ(Society->GetAnimals12Target(), 4);
}

TEST_F(TwelveAnimals, MQWordsAreLoadedUnscrambled)
{
    // 300 needs both bytes of its field. The second word fills all 121 bytes and leaves no zero in
    // the record, so its end must come from the loader.
    WriteMQ(2, Record(1, 300, "天地玄黃") + Record(5, 9, std::string(121, 'x')));
    Society->LoadMQAccount();
    ASSERT_EQ(Society->GetMQWordCount(), 2);
    EXPECT_STREQ(Society->GetMQWord(0), "天地玄黃");
    EXPECT_EQ(Society->MQRecords[0].Value1, 1);
    EXPECT_EQ(Society->MQRecords[0].Value2, 2);
    EXPECT_EQ(Society->MQRecords[0].Value4, 300);
    EXPECT_EQ(std::string(Society->GetMQWord(1)), std::string(121, 'x')) << "a full word is still ended";
    // 2 is the first index past the loaded count and 1501 the first past the table itself.
    for (INT Outside : {-1, 2, 1501, 100000})
        EXPECT_STREQ(Society->GetMQWord(Outside), "") << Outside;

    // Every call reads the file afresh.
    WriteMQ(1, Record(9, 1, "宇"));
    Society->LoadMQAccount();
    EXPECT_EQ(Society->GetMQWordCount(), 1);
    EXPECT_STREQ(Society->GetMQWord(1), "");
    // The first load left 5 here, so 0 shows that a shorter file also clears the records it no
    // longer covers.
    EXPECT_EQ(Society->MQRecords[1].Value1, 0);
}

// A count beyond the table loads 1,501; the records the file lacks stay
// zero, and one cut inside keeps the fields read before the cut.
TEST_F(TwelveAnimals, CountsAndShortFiles)
{
    // The cut keeps bytes 0 to 10 of the second record. Value2 at byte 10 survives as 4 + 1 = 5,
    // while Value3 at byte 11 is lost.
    WriteMQ(2000, Record(3, 0, "甲") + Record(4, 0, "乙").substr(0, 11));
    Society->LoadMQAccount();
    EXPECT_EQ(Society->GetMQWordCount(), 1501);
    EXPECT_STREQ(Society->GetMQWord(0), "甲");
    EXPECT_EQ(Society->MQRecords[1].Value2, 5) << "read before the cut";
    EXPECT_EQ(Society->MQRecords[1].Value3, 0) << "cut off";
    EXPECT_STREQ(Society->GetMQWord(1), "");
    EXPECT_STREQ(Society->GetMQWord(1500), "");

    // With no file the load still drops the earlier table, so "甲" is gone.
    ManagerTables::RemoveFile("MQ_C.mq");
    Society->LoadMQAccount();
    EXPECT_EQ(Society->GetMQWordCount(), 0);
    EXPECT_STREQ(Society->GetMQWord(0), "");
}
} // namespace SocietyTwelveAnimalsTestLocal
