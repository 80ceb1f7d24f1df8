// "emotion.dat", "ScenarioTree.dat", "Rank.dat" and "HangRank.dat" with
// real records, and the banner's texture and sounds.
#include "SampleTexts.h"

#include "BinaryWriter.h"
#include "InstallWriters.h"

#include "ui/ScenarioRankRecords.h"
#include "ui/_EMOTION_INFO.h"

#include <cstring>

namespace
{
// Holds pointers to the literals, not the file's fixed-width fields, so it can't be written out as
// a block. EmotionFile gives each text its width.
struct FSampleEmotion
{
    std::uint8_t ID;
    const char* Name;
    const char* Name2;
    std::uint8_t Action;
    std::uint8_t Icon;
    const char* Hint;
    const char* Texts[5];
};

// The five texts keep one order: you alone, you towards a target, someone towards you, someone
// alone, someone towards a target. ^S stands where the doer's name goes and ^T where the target's
// goes, so a new entry has to keep both the order and the marks.
const FSampleEmotion Emotions[] = {
    {1,
     "鞠躬",
     "bow",
     11,
     1,
     "行禮",
     {"你鞠了個躬。", "你向^T鞠躬致意。", "^S向你鞠躬致意。", "^S鞠了個躬。", "^S向^T鞠躬致意。"}},
    {2,
     "大笑",
     "laugh",
     12,
     2,
     "大笑",
     {"你哈哈大笑。", "你對著^T哈哈大笑。", "^S對著你哈哈大笑。", "^S哈哈大笑。", "^S對著^T哈哈大笑。"}},
    {3,
     "揮手",
     "wave",
     13,
     3,
     "打招呼",
     {"你揮了揮手。", "你向^T揮手。", "^S向你揮手。", "^S揮了揮手。", "^S向^T揮手。"}},
};

// Builds the file field by field in the order of the record. The catalogue gives _EMOTION_INFO 347
// bytes: the ID, two names, action, icon and hint take 1 + 10 + 12 + 1 + 1 + 12 = 37, which leaves
// 310 for the five texts, or 62 each. A changed width here shifts every field after it.
std::string EmotionFile()
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(std::size(Emotions)));
    for (const FSampleEmotion& E : Emotions)
    {
        Out.U8(E.ID);
        Out.Text(E.Name, 10);
        Out.Text(E.Name2, 12);
        Out.U8(E.Action);
        Out.U8(E.Icon);
        Out.Text(E.Hint, 12);
        for (const char* Text : E.Texts)
            Out.Text(Text, _EMOTION_INFO::TEXT_BYTES);
    }
    return Out.Data();
}

// Two story parts; the first with three missions in a row, the second with
// one for the second career only.
std::string ScenarioFile()
{
    FBinaryWriter Out;
    const std::pair<std::uint8_t, const char*> Titles[] = {{1, "初入江湖"}, {2, "風雲再起"}};
    // The count is a literal, as is the loop's bound, so a third title needs both changed along
    // with the array. Unlike the emotion file, the counts here are 32 bits wide and no 16-bit head
    // comes first.
    Out.U32(2);
    for (std::uint8_t i = 0; i < 2; i++)
    {
        // Zeroing the record first matters because the text is copied without its terminator; the
        // bytes after it are already zero. The copy takes the whole literal, so a title has to be
        // shorter than the Text field.
        _NodeTitle T{};
        T.TitleID = Titles[i].first;
        // Gives the titles groups 10 and 11. The nodes below refer to a title by this group
        // number, not by its TitleID.
        T.GroupID = static_cast<std::uint8_t>(10 + i);
        std::memcpy(T.Text, Titles[i].second, std::strlen(Titles[i].second));
        Out.Record(T);
    }
    // A 32-bit zero stands between the last title and the node count; without it the nodes would
    // start four bytes early.
    Out.U32(0);
    // Nodes 1, 2 and 3 form a chain through Before: node 2 names 1 and node 3 names 2, while 0
    // means nothing comes first. Node 4 belongs to group 11, has no predecessor and is the only
    // one with a career set.
    const struct
    {
        std::uint16_t ID;
        std::uint8_t Group;
        std::uint16_t Level, Progress, Done, Before;
        std::uint8_t Career;
    } Nodes[] = {{1, 10, 1, 501, 601, 0, 0},
                 {2, 10, 5, 502, 602, 1, 0},
                 {3, 10, 10, 503, 603, 2, 0},
                 {4, 11, 30, 504, 604, 0, 2}};
    Out.U32(static_cast<std::uint32_t>(std::size(Nodes)));
    for (const auto& N : Nodes)
    {
        _MyNode Node{};
        Node.NodeID = N.ID;
        Node.GroupID = N.Group;
        Node.MinLevel = N.Level;
        Node.ProgressMark = N.Progress;
        Node.DoneFlag = N.Done;
        // Only the first prerequisite is filled; the other entries keep the zero from the
        // initialisation above.
        Node.Prerequisites[0] = N.Before;
        Node.Career = N.Career;
        Out.Record(Node);
    }
    return Out.Data();
}

// Writes the number of used columns, then a pair of bytes for each. With bFixed the block is
// filled up to six pairs, so its length no longer depends on how many are used: three columns give
// 1 + 6 + 6 = 13 bytes. Without it, two columns give 1 + 4 = 5 bytes and the next record follows
// at once.
void Columns(FBinaryWriter& Out, std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> Used,
             bool bFixed)
{
    Out.U8(static_cast<std::uint8_t>(Used.size()));
    for (const auto& [W, V] : Used)
    {
        Out.U8(W);
        Out.U8(V);
    }
    // Each 16-bit zero stands in for one unused pair. Six is the limit of the fixed form: a longer
    // list would add no filler but would still make the block longer than 13 bytes.
    for (std::size_t i = Used.size(); bFixed && i < 6; i++)
        Out.U16(0);
}

// Boards of levels and of wealth, and one of the second set.
std::string RankFile()
{
    // Boards with the same Class repeat the same ClassName, since the file has no separate list of
    // classes: boards 1 and 2 both carry class 1 and differ by SubClass.
    const struct
    {
        std::uint16_t ID;
        std::uint8_t Class;
        const char* ClassName;
        std::uint8_t SubClass;
        const char* Title;
    } Boards[] = {{1, 1, "等級排行", 1, "全服等級"},
                  {2, 1, "等級排行", 2, "門派等級"},
                  {3, 2, "財富排行", 1, "全服財富"},
                  {100, 3, "活動排行", 1, "比武大會"}};
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(std::size(Boards)));
    for (const auto& B : Boards)
    {
        Out.U16(B.ID);
        Out.U8(B.Class);
        Out.Text(B.ClassName, 17);
        Out.U8(B.SubClass);
        Out.Text(B.Title, 17);
        Out.Text("名次", 11);
        Out.Text("名稱", 11);
        Out.Text("等級", 11);
        Out.Text("門派", 13);
        Out.Text("數值", 11);
        Out.U8(0);
        Out.U8(0);
        Out.U8(0);
        Out.U32(0);
        // The column block closes the record. The fixed form gives all boards of this file one
        // record length.
        Columns(Out, {{40, 1}, {120, 2}, {60, 3}}, true);
    }
    return Out.Data();
}

std::string HangRankFile()
{
    FBinaryWriter Out;
    Out.U16(0);
    // This literal has to match the number of entries in Boards below, because the loop writes
    // whatever the array holds.
    Out.U16(2);
    const std::pair<std::uint8_t, const char*> Boards[] = {{1, "武林高手"}, {2, "富甲一方"}};
    for (const auto& [Kind, Title] : Boards)
    {
        Out.U8(Kind);
        Out.U8(0);
        Out.Text(Title, 15);
        Out.Text("名次", 11);
        Out.Text("名稱", 11);
        Out.Text("數值", 11);
        Out.U8(0);
        Out.U8(0);
        Out.Text("", 11);
        // The short form is used here, so a record's length follows from its own column count and
        // a reader has to take that count first to find the next board.
        Columns(Out, {{40, 1}, {120, 2}}, false);
    }
    return Out.Data();
}
} // namespace

namespace ZkSampleTexts
{
// Each builder returns the finished bytes of one file and shares nothing with the others but
// constants, so the four calls can stand in any order.
void WriteTextFiles(const std::filesystem::path& Data)
{
    WriteWholeFile(Data / "emotion.dat", EmotionFile());
    WriteWholeFile(Data / "ScenarioTree.dat", ScenarioFile());
    WriteWholeFile(Data / "Rank.dat", RankFile());
    WriteWholeFile(Data / "HangRank.dat", HangRankFile());
}

// Only returns the text; nothing is written here. The leading line break keeps the comment line
// apart from whatever text this is appended to, and each entry ends its own line.
std::string CatalogueText()
{
    return "\n; The announcement banner's background and sounds, and the event bar's sound.\n"
           "Texture UI01_RQ.backup_001b USize=336 VSize=20\n"
           "Sound NewSound.5z Duration=1.0\n"
           "Sound NewSound.25z Duration=1.0\n"
           "Sound NewSound.3z Duration=2.0\n";
}
} // namespace ZkSampleTexts
