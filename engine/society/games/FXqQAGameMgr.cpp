/*
 * Loads the question list from disk, puts each record's fields back in reading order once, and
 * hands out the record the current question number selects. The number is set apart from the list,
 * so each lookup tests it against the list's size. Loading again or leaving the game frees the
 * records, so a pointer handed out earlier must not be kept across either.
 */
#include "society/games/FXqQAGameMgr.h"

#include "data/ExternalTable.h"
#include "game/manager/ZkGame.h"

#include <cstdio>
#include <string>

namespace
{
// Each field of a record back in reading order.
void RestoreFields(FXQ_QAWords& Words)
{
    BYTE* Field = reinterpret_cast<BYTE*>(&Words);
    // The widths follow the record's layout and add up to 236; a changed field needs its width
    // changed here too.
    for (const INT Width : {5, 69, 35, 35, 35, 35, 11, 11})
    {
        ZkGame::DataEnDeCode(Field, Width);
        Field += Width;
    }
}
} // namespace

FXqQAGameMgr::FXqQAGameMgr() {}

FXqQAGameMgr::~FXqQAGameMgr()
{
    QAGameExit();
}

void FXqQAGameMgr::Tick(FLOAT) {}

// A file shorter than its count keeps the whole records it holds.
void FXqQAGameMgr::LoadQAWords()
{
    QAGameExit();
    FILE* File = appFopen((std::string(DataFolder) + "XQ_QA_C.dat").c_str(), "rb");
    if (!File)
    {
        appDebugMessagef(TEXT("Open XQ_QA_C.dat error!"));
        return;
    }
    WORD Count = 0;
    if (std::fread(&Count, sizeof(Count), 1, File) == 1)
    {
        Words.resize(Count);
        const size_t Read = Count ? std::fread(Words.data(), sizeof(FXQ_QAWords), Count, File) : 0;
        Words.resize(Read);
    }
    std::fclose(File);
    for (FXQ_QAWords& Record : Words)
        RestoreFields(Record);
}

void FXqQAGameMgr::QAGameExit()
{
    Words.clear();
    Words.shrink_to_fit();
}

const FXQ_QAWords* FXqQAGameMgr::GetQAData() const
{
    return QuestionNo < Words.size() ? &Words[QuestionNo] : nullptr;
}

void FXqQAGameMgr::SetQAGame2to1(const BYTE* Pair)
{
    if (!Pair)
        return;
    Narrowed[0] = Pair[0];
    Narrowed[1] = Pair[1];
}
