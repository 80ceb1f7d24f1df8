// Data/XQ_QA_C.dat: the question game's list, two questions of four
// answers, each field stored byte-order reversed as the client reads it.
#include "BinaryWriter.h"
#include "InstallWriters.h"

#include "society/games/QAWordsRecord.h"

#include <algorithm>
#include <cstring>

namespace
{
template <size_t N> void PutReversed(char (&Field)[N], const char* Text)
{
    std::memcpy(Field, Text, std::min(std::strlen(Text), N - 1));
    std::reverse(Field, Field + N);
}

FXQ_QAWords Question(const char* Number, const char* Text, const char* const (&Answers)[4])
{
    FXQ_QAWords Q{};
    PutReversed(Q.Number, Number);
    PutReversed(Q.Question, Text);
    for (INT i = 0; i < 4; i++)
        PutReversed(Q.Answer[i], Answers[i]);
    return Q;
}
} // namespace

void WriteQuestionFile(const fs::path& Data)
{
    const FXQ_QAWords Questions[] = {
        Question("1", "青龍堂的堂主是誰？", {"柳青風", "趙靈兒", "黑風客", "小師妹"}),
        Question("2", "逐鹿原在哪一個方向？", {"東", "南", "西", "北"}),
    };
    FBinaryWriter Out;
    Out.U16(2);
    for (const FXQ_QAWords& Q : Questions)
        Out.Record(Q);
    WriteWholeFile(Data / "XQ_QA_C.dat", Out.Data());
}
