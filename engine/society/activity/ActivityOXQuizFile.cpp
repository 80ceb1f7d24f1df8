// "OXClient.dat", the OX quiz's questions: a count, an author flag, the
// first question of each category, the ten category titles, then the
// questions, each with its author's server and name when the flag is 1.
// Every text field is stored scrambled and in Big5.
#include "society/activity/FTzActivity.h"

#include "CodePage.h"
#include "game/manager/ZkGame.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace
{
const char* const OXFile = "..\\Data\\OXClient.dat";

// The stored widths of the text fields.
enum : INT
{
    TitleBytes = 17,
    QuestionBytes = 101,
    AuthorServerBytes = 13,
    AuthorBytes = 11,
};

// Reads one scrambled field of Bytes into Dest (DestChars units, always
// terminated); false when the file ends first, leaving Dest as it was.
bool ReadText(FILE* File, INT Bytes, TCHAR* Dest, INT DestChars)
{
    ANSICHAR Field[QuestionBytes + 1] = {};
    if (std::fread(Field, Bytes, 1, File) != 1)
        return false;
    ZkGame::DataEnDeCode(reinterpret_cast<BYTE*>(Field), Bytes);
    Field[Bytes] = 0;
    winToUNICODE(Dest, Field, DestChars);
    return true;
}

template <class T> bool ReadValue(FILE* File, T& Value)
{
    return std::fread(&Value, sizeof(Value), 1, File) == 1;
}

bool ReadQuestion(FILE* File, bool bAuthors, FOXQuestion& Q)
{
    if (!ReadText(File, QuestionBytes, Q.Question, static_cast<INT>(std::size(Q.Question))))
        return false;
    if (!bAuthors)
        return true;
    return ReadText(File, AuthorServerBytes, Q.AuthorServer, static_cast<INT>(std::size(Q.AuthorServer))) &&
           ReadText(File, AuthorBytes, Q.Author, static_cast<INT>(std::size(Q.Author)));
}
} // namespace

void FTzActivity::LoadOXWordsData()
{
    guard(FTzActivity::LoadOXWordsData);
    DeleteOXWordsData();
    FILE* File = appFopen(OXFile, "rb");
    if (!File)
        return;
    INT Count = 0;
    // A negative count names no questions: nothing of the file is taken.
    if (!ReadValue(File, Count) || Count < 0 || !ReadValue(File, OXAuthorFlag))
    {
        std::fclose(File);
        return;
    }
    if (Count > OXMaxQuestions)
        Count = OXMaxQuestions;
    OXKindStart[0] = 1;
    bool bOk = true;
    for (INT i = 1; i < OXKinds && bOk; ++i)
        bOk = ReadValue(File, OXKindStart[i]);
    for (INT i = 0; i < OXKinds && bOk; ++i)
        bOk = ReadText(File, TitleBytes, OXKindTitle[i], OXTitleChars);
    OXQuestions = new FOXQuestion[Count]();
    OXCount = Count;
    // A file shorter than its count leaves the questions it lacks empty.
    for (INT i = 0; i < Count && bOk; ++i)
        bOk = ReadQuestion(File, OXAuthorFlag == 1, OXQuestions[i]);
    std::fclose(File);
    unguard;
}

void FTzActivity::DeleteOXWordsData()
{
    delete[] OXQuestions;
    OXQuestions = nullptr;
    OXCount = 0;
}
