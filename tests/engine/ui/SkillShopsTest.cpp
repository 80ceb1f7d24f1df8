// The skill shops: the teachers stay scrambled until XorTeacherData, which
// works once; the trainers are unscrambled at construction; both files keep
// at most their places' worth of whole records.
#include "UiFileFixture.h"

#include "ui/FZkGUIDataMgr.h"
#include "ui/SkillShopRecords.h"

#include <gtest/gtest.h>

namespace SkillShopsTestLocal
{
// A teacher whose every word after the ID tells its ID and place.
TIlvo_LearnWugon Teacher(WORD ID)
{
    TIlvo_LearnWugon R{};
    R.Words[0] = ID;
    for (WORD w = 1; w < 42; w++)
        R.Words[w] = static_cast<WORD>(ID * 100 + w);
    return R;
}
PTIlvo_LearnWugon Trainer(WORD ID)
{
    PTIlvo_LearnWugon R{};
    R.Words[1] = ID;
    for (WORD w = 0; w < 12; w++)
        if (w != 1)
            R.Words[w] = static_cast<WORD>(ID * 10 + w);
    return R;
}
template <class R> std::vector<R> Scrambled(std::vector<R> Records, void (*Scramble)(R&))
{
    for (R& Record : Records)
        Scramble(Record);
    return Records;
}
std::vector<TIlvo_LearnWugon> Teachers(WORD Count)
{
    std::vector<TIlvo_LearnWugon> Out;
    for (WORD i = 1; i <= Count; i++)
        Out.push_back(Teacher(i));
    return Out;
}
std::string TrainerFile(WORD Count, size_t Tail)
{
    std::string Bytes;
    for (WORD i = 1; i <= Count; i++)
    {
        PTIlvo_LearnWugon R = Trainer(i);
        SkillShopScramble::Trainer(R);
        Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
    }
    return Bytes + std::string(Tail, '\x05');
}

class SkillShops : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ManagerTables::RemoveFile("npcteacher.dat");
        ManagerTables::RemoveFile("Trainer.dat");
    }
};

// Teachers are looked up by their real IDs only after one unscrambling; a
// second run leaves them as they are. An empty place holds ID 0.
TEST_F(SkillShops, TeachersUnscrambleOnce)
{
    UiFiles::Write("npcteacher.dat",
                   Scrambled<TIlvo_LearnWugon>({Teacher(7), {}, Teacher(12)}, SkillShopScramble::Teacher));
    FZkGUIDataMgr Data;
    EXPECT_EQ(Data.GetOneTeacher(7), nullptr);
    EXPECT_EQ(Data.GetOneTeacher(12), nullptr);
    EXPECT_EQ(Data.GetOneTeacher(0), &Data.TeacherData[1]);

    for (int Run = 1; Run <= 2; Run++)
    {
        Data.XorTeacherData();
        const TIlvo_LearnWugon* Found = Data.GetOneTeacher(12);
        ASSERT_EQ(Found, &Data.TeacherData[2]) << "run " << Run;
        const TIlvo_LearnWugon Plain = Teacher(12);
        EXPECT_EQ(std::memcmp(Found, &Plain, sizeof(Plain)), 0) << "run " << Run;
        EXPECT_EQ(Data.GetOneTeacher(7), &Data.TeacherData[0]) << "run " << Run;
    }
    EXPECT_EQ(Data.GetOneTeacher(0), &Data.TeacherData[1]);
}

// What npcteacher.dat keeps: the first 1,000 records of a longer file,
// only the whole records of a count beyond the file, nothing of a missing
// file. Found is the highest ID looked up that must be there.
TEST_F(SkillShops, TeacherFileKeepsWholeRecordsUpToItsPlaces)
{
    const struct
    {
        const char* Case;
        WORD Records;
        int Count;
        size_t Tail;
        WORD LastKept;
    } Cases[] = {
        {"a plain file", 3, -1, 0, 3},
        {"more than the places", 1001, -1, 0, 1000},
        {"count beyond the file", 2, 9, sizeof(TIlvo_LearnWugon) - 1, 2},
        {"count below the file", 4, 2, 0, 2},
    };
    for (const auto& C : Cases)
    {
        UiFiles::Write("npcteacher.dat", Scrambled(Teachers(C.Records), SkillShopScramble::Teacher), C.Count,
                       C.Tail);
        FZkGUIDataMgr Data;
        Data.XorTeacherData();
        EXPECT_EQ(Data.GetOneTeacher(C.LastKept), &Data.TeacherData[C.LastKept - 1]) << C.Case;
        EXPECT_EQ(Data.GetOneTeacher(static_cast<WORD>(C.LastKept + 1)), nullptr) << C.Case;
        EXPECT_TRUE(Data.ReadSkillShop()) << C.Case;
    }
    ManagerTables::RemoveFile("npcteacher.dat");
    FZkGUIDataMgr Data;
    EXPECT_FALSE(Data.ReadSkillShop());
    Data.XorTeacherData();
    EXPECT_EQ(Data.GetOneTeacher(1), nullptr);
}

// A re-read brings the records back scrambled, and they unscramble again.
TEST_F(SkillShops, ReadAgainNeedsUnscramblingAgain)
{
    UiFiles::Write("npcteacher.dat", Scrambled(Teachers(2), SkillShopScramble::Teacher));
    FZkGUIDataMgr Data;
    Data.XorTeacherData();
    ASSERT_NE(Data.GetOneTeacher(2), nullptr);
    Data.ReadSkillShop();
    EXPECT_EQ(Data.GetOneTeacher(2), nullptr);
    Data.XorTeacherData();
    EXPECT_NE(Data.GetOneTeacher(2), nullptr);
}

// Trainer.dat has no header: its whole records, at most 1,000, are ready
// by their ID at byte 2 once the model is made.
TEST_F(SkillShops, TrainersAreReadyAtConstruction)
{
    const struct
    {
        const char* Case;
        WORD Records;
        size_t Tail;
        WORD LastKept;
    } Cases[] = {
        {"whole records", 3, 0, 3},
        {"a cut-off tail", 3, sizeof(PTIlvo_LearnWugon) - 1, 3},
        {"more than the places", 1001, 0, 1000},
    };
    for (const auto& C : Cases)
    {
        ZkTest::WriteFile(ManagerTables::DataPath("Trainer.dat"), TrainerFile(C.Records, C.Tail));
        FZkGUIDataMgr Data;
        const PTIlvo_LearnWugon* Found = Data.GetOnePetTeacher(C.LastKept);
        ASSERT_EQ(Found, &Data.PetTeacherData[C.LastKept - 1]) << C.Case;
        const PTIlvo_LearnWugon Plain = Trainer(C.LastKept);
        EXPECT_EQ(std::memcmp(Found, &Plain, sizeof(Plain)), 0) << C.Case;
        EXPECT_EQ(Data.GetOnePetTeacher(static_cast<WORD>(C.LastKept + 1)), nullptr) << C.Case;
        Data.XorPetTeacherData();
        EXPECT_EQ(Data.GetOnePetTeacher(C.LastKept), Found) << C.Case;
    }
    ManagerTables::RemoveFile("Trainer.dat");
    FZkGUIDataMgr Data;
    EXPECT_FALSE(Data.ReadPetSkillShop());
    EXPECT_EQ(Data.GetOnePetTeacher(1), nullptr);
}
} // namespace SkillShopsTestLocal
