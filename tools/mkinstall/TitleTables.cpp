// The title tables of the game manager: "Pim_Title.dat" (a 16-bit value that
// is not read, the 16-bit count, then 189-byte records) and
// "Pim_TitleEffect.dat" (the same head, then 8-byte records).
#include "BinaryWriter.h"
#include "InstallWriters.h"

#include <cstdint>

namespace
{
// The source form of a title, with pointers for its texts. The package of the icon is not a
// member, because all the titles share IconPackage.
struct FSampleTitle
{
    std::uint16_t ID;
    std::uint8_t Reputation;
    const char* Name;
    std::uint8_t Red, Green, Blue;
    std::uint8_t Value;
    const char* Desc;
    const char* Text1;
    const char* IconName;
    std::uint8_t IconFlag; // 4: the icon sits higher above the name plate
};

const FSampleTitle Titles[] = {
    {1, 1, "初出茅廬", 255, 255, 255, 10, "剛踏入江湖的新人", "新", "Title01", 0},
    {2, 5, "江湖豪傑", 0, 200, 255, 50, "名動一方的俠客", "豪", "Title02", 0},
    {3, 20, "一代宗師", 255, 200, 0, 100, "開宗立派的武學大家", "宗", "Title03", 4},
};

// Written member by member, not as a block: with the usual two-byte alignment this struct takes 10
// bytes in memory, while the file's record has 8.
struct FSampleTitleEffect
{
    std::uint16_t Threshold;
    std::uint8_t Kind1;
    std::uint16_t Value1;
    std::uint8_t Kind2;
    std::uint16_t Value2;
};

const FSampleTitleEffect TitleEffects[] = {
    {1, 1, 10, 2, 10},
    {5, 1, 30, 3, 20},
};

const char* const IconPackage = "ZkTitle";

// The order and widths here are the file's record: 2 + 1 + 17 + 3 + 1 + 123 + 11 + 15 + 15 + 1 =
// 189 bytes. A field added, dropped or resized moves everything after it and all later records.
void WriteTitle(FBinaryWriter& Out, const FSampleTitle& T)
{
    Out.U16(T.ID);
    Out.U8(T.Reputation);
    Out.Text(T.Name, 17);
    Out.U8(T.Red);
    Out.U8(T.Green);
    Out.U8(T.Blue);
    Out.U8(T.Value);
    Out.Text(T.Desc, 123);
    Out.Text(T.Text1, 11);
    // The package comes before the icon's name, in a field of the same width, so swapping the two
    // lines would keep the record's size and go unnoticed.
    Out.Text(IconPackage, 15);
    Out.Text(T.IconName, 15);
    Out.U8(T.IconFlag);
}
} // namespace

void WriteTitleTables(const fs::path& Data)
{
    FBinaryWriter TitleFile;
    TitleFile.U16(0);
    // Taken from the array, so a new title needs only a new row above.
    TitleFile.U16(static_cast<std::uint16_t>(std::size(Titles)));
    for (const FSampleTitle& T : Titles)
        WriteTitle(TitleFile, T);
    WriteWholeFile(Data / "Pim_Title.dat", TitleFile.Data());

    FBinaryWriter EffectFile;
    EffectFile.U16(0);
    EffectFile.U16(static_cast<std::uint16_t>(std::size(TitleEffects)));
    for (const FSampleTitleEffect& E : TitleEffects)
    {
        // These five writes add up to the 8 bytes of a record: 2 + 1 + 2 + 1 + 2.
        EffectFile.U16(E.Threshold);
        EffectFile.U8(E.Kind1);
        EffectFile.U16(E.Value1);
        EffectFile.U8(E.Kind2);
        EffectFile.U16(E.Value2);
    }
    WriteWholeFile(Data / "Pim_TitleEffect.dat", EffectFile.Data());
}
