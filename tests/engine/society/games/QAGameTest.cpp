// The question game's list: read from "XQ_QA_C.dat" with each field
// restored, and the current question looked up in it.
#include "../../ui/ChatFixture.h"

#include "society/games/FXqQAGameMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class QAGame : public ChatTest
{
protected:
    // Records whose question field reads "Q<n>", stored reversed as the
    // file keeps it; Extra bytes make a short last record.
    void WriteQuestions(WORD Count, INT Whole, size_t Extra = 0)
    {
        std::string Bytes(reinterpret_cast<const char*>(&Count), 2);
        for (INT i = 0; i < Whole; i++)
        {
            FXQ_QAWords R{};
            const std::string Question = "Q" + std::to_string(i);
            std::copy(Question.begin(), Question.end(), R.Question);
            std::reverse(R.Question, R.Question + sizeof(R.Question));
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        }
        Bytes.append(Extra, 'x');
        WriteData("XQ_QA_C.dat", Bytes);
    }
    FXqQAGameMgr& QA() { return *Mgr->m_FXqQAGameMgr; }
};

TEST_F(QAGame, TheQuestionIsReadRestoredAndNullPastTheList)
{
    EXPECT_EQ(QA().GetQAData(), nullptr);
    WriteQuestions(10, 10);
    QA().LoadQAWords();
    QA().SetQAGameQusNo(9);
    ASSERT_NE(QA().GetQAData(), nullptr);
    EXPECT_STREQ(QA().GetQAData()->Question, "Q9");
    QA().SetQAGameQusNo(10);
    EXPECT_EQ(QA().GetQAData(), nullptr);
}

TEST_F(QAGame, ALoadReplacesTheListAndAShortFileKeepsItsWholeRecords)
{
    WriteQuestions(10, 10);
    QA().LoadQAWords();
    WriteQuestions(5, 2, 100);
    QA().LoadQAWords();
    EXPECT_EQ(QA().GetQAWordCount(), 2);
    QA().QAGameExit();
    EXPECT_EQ(QA().GetQAWordCount(), 0);
    const BYTE Pair[2] = {3, 1};
    QA().SetQAGame2to1(Pair);
    EXPECT_EQ(QA().GetQAGame2to1(0), 3);
    EXPECT_EQ(QA().GetQAGame2to1(1), 1);
}

TEST_F(QAGame, AMissingFileLeavesNoQuestions)
{
    ManagerTables::RemoveFile("XQ_QA_C.dat");
    QA().LoadQAWords();
    EXPECT_EQ(QA().GetQAWordCount(), 0);
}
} // namespace
