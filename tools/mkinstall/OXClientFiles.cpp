// Data/OXClient.dat: the OX quiz's questions, with their authors, in two
// categories; every text field stored byte-order reversed as the client
// reads it.
#include "BinaryWriter.h"
#include "InstallWriters.h"

#include <algorithm>
#include <string>

namespace
{
// A text in a reversed field of Width bytes.
void Reversed(FBinaryWriter& Out, const char* Text, std::size_t Width)
{
    FBinaryWriter Field;
    Field.Text(Text, Width);
    std::string Bytes = Field.Data();
    std::reverse(Bytes.begin(), Bytes.end());
    for (const char C : Bytes)
        Out.U8(static_cast<std::uint8_t>(C));
}

struct FQuestion
{
    const char* Text;
    const char* Server;
    const char* Author;
};
} // namespace

void WriteOXClientFile(const fs::path& Data)
{
    const FQuestion Questions[] = {
        {"青龍堂的堂主是柳青風嗎？", "青龍線", "小師妹"},
        {"逐鹿原在城的北方嗎？", "青龍線", "趙靈兒"},
        {"金創藥可以回復內力嗎？", "青龍線", "小師妹"},
    };
    FBinaryWriter Out;
    Out.U32(3); // questions
    Out.U32(1); // each with its author
    // Category 1 starts at question 3; the others after the last question.
    const std::uint16_t Starts[9] = {3, 4, 4, 4, 4, 4, 4, 4, 4};
    for (const std::uint16_t Start : Starts)
        Out.U16(Start);
    const char* const Titles[10] = {"江湖常識", "物品知識", "", "", "", "", "", "", "", ""};
    for (const char* Title : Titles)
        Reversed(Out, Title, 17);
    for (const FQuestion& Q : Questions)
    {
        Reversed(Out, Q.Text, 101);
        Reversed(Out, Q.Server, 13);
        Reversed(Out, Q.Author, 11);
    }
    WriteWholeFile(Data / "OXClient.dat", Out.Data());
}
