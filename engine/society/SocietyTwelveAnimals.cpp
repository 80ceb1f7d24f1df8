// The twelve-animals game's values, kept for its page inside their limits,
// and the MQ words of "MQ_C.mq", whose texts the file keeps scrambled.
#include "society/FXqSocietyMgr.h"

#include "game/manager/ZkGame.h"

#include <cstdio>
#include <cstring>

namespace
{
const BYTE Animals = 12;
const INT LastOpenTime = 24;
const INT OpenTimeStep = 2;

// The word handed out: terminated even when the record's 121 bytes are all
// text, and empty outside the loaded records.
char GMQWord[sizeof(FXQ_MQRecord::Word) + 1];

// Reads one record field by field, as the file lays it out; a short file
// leaves the fields it lacks zero.
void ReadRecord(FILE* File, FXQ_MQRecord& R)
{
    void* const Fields[] = {&R.Value1, R.Bytes, &R.Value2, &R.Value3, &R.Value4, &R.Value5, R.Word};
    const size_t Widths[] = {1, sizeof(R.Bytes), 1, 1, 2, 2, sizeof(R.Word)};
    for (size_t i = 0; i < std::size(Fields); i++)
        if (std::fread(Fields[i], Widths[i], 1, File) != 1)
            return;
}
} // namespace

void FXqSocietyMgr::SetAnimals12MsgOpenJetton(BYTE Animal)
{
    if (Animal >= 1 && Animal <= Animals)
        Animals12OpenJetton = Animal;
}

void FXqSocietyMgr::SetAnimals12Target(BYTE Animal)
{
    if (Animal >= 1 && Animal <= Animals)
        Animals12Target = Animal;
}

void FXqSocietyMgr::SetAnimals12Jetton(BYTE Animal)
{
    if (Animal <= Animals)
        Animals12Jetton = Animal;
}

void FXqSocietyMgr::UpdateAnimals12Count(FLOAT)
{
    if (Animals12NextOpenTime < LastOpenTime)
        Animals12NextOpenTime += OpenTimeStep;
    else if (Animals12NextOpenTime == LastOpenTime)
        Animals12NextOpenTime = OpenTimeStep;
}

void FXqSocietyMgr::LoadMQAccount()
{
    guard(FXqSocietyMgr::LoadMQAccount);
    std::memset(MQRecords, 0, sizeof(MQRecords));
    MQWordCount = 0;
    FILE* File = appFopen("..\\Data\\MQ_C.mq", "rb");
    if (!File)
        return;
    DWORD Count = 0;
    if (std::fread(&Count, sizeof(Count), 1, File) == 1)
    {
        MQWordCount = Count > DWORD(MQ_RECORDS) ? DWORD(MQ_RECORDS) : Count;
        for (DWORD i = 0; i < MQWordCount; i++)
        {
            ReadRecord(File, MQRecords[i]);
            ZkGame::DataEnDeCode(reinterpret_cast<BYTE*>(MQRecords[i].Word), sizeof(MQRecords[i].Word));
        }
    }
    std::fclose(File);
    unguard;
}

char* FXqSocietyMgr::GetMQWord(INT Index)
{
    GMQWord[0] = 0;
    if (Index >= 0 && static_cast<DWORD>(Index) < MQWordCount)
        std::memcpy(GMQWord, MQRecords[Index].Word, sizeof(MQRecords[Index].Word));
    GMQWord[sizeof(GMQWord) - 1] = 0;
    return GMQWord;
}
