// The UI data model's own files of the sample installation: the bonus
// needs, the missions, the gold-leaf costs, the new-player guide, the
// loading tips (Big5 with colour codes), the default window positions and
// the suit theme with its pieces.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleArts.h"
#include "SampleItems.h"

#include "ui/SkillShopRecords.h"
#include "ui/SuitThemeItemType.h"
#include "ui/SuitThemeRecord.h"
#include "ui/UiDataRecords.h"

#include <cstring>
#include <vector>

namespace UiDataFilesLocal
{
// Frames the records the way most builders here need them: a 16-bit zero, the 16-bit count, then
// each record as it lies in memory. R therefore has to match the file's layout byte for byte. The
// count is cut to 16 bits, so a list may hold at most 65535 records. An empty list gives just the
// four bytes of the head.
template <class R> std::string RecordFile(const std::vector<R>& Records)
{
    FBinaryWriter Out;
    Out.U16(0);
    Out.U16(static_cast<std::uint16_t>(Records.size()));
    for (const R& Record : Records)
        Out.Record(Record);
    return Out.Data();
}

// Takes the field's size from the array type, so it can't be called with a bare pointer. It clears
// the whole field and copies at most N - 1 bytes, which keeps the last byte zero: in a field of 8
// bytes a text of 10 leaves its first 7. The cut counts bytes, not characters, so texts with
// two-byte characters should be kept within the limit.
template <size_t N> void CopyText(char (&Field)[N], const std::string& Text)
{
    std::memset(Field, 0, N);
    std::memcpy(Field, Text.data(), std::min(Text.size(), N - 1));
}

// For records that declare their text as BYTE. The cast keeps the array's size in the type, so the
// same limit and terminator apply.
template <size_t N> void CopyText(BYTE (&Field)[N], const std::string& Text)
{
    CopyText(reinterpret_cast<char(&)[N]>(Field), Text);
}

// A colour code of the displayed texts: ESC and the colour's three bytes.
std::string Colour(BYTE R, BYTE G, BYTE B)
{
    // The braces build a string of exactly four characters, and a zero component would be stored
    // like any other byte. The colours used below have 1 where 0 might be expected, so no zero
    // byte lands in the middle of a text and ends it early for a reader that stops at one.
    return std::string{'\x1B', char(R), char(G), char(B)};
}

std::string BonusFile()
{
    return RecordFile<BonusNeedRecord>(
        {{ZkSampleItems::Sword, 5}, {ZkSampleItems::Garment, 1}, {ZkSampleItems::Mount, 1}});
}

// Fills the four fields that the samples vary; the rest of the record stays zero.
MissionPrizeRecord Mission(WORD Low, WORD High, BYTE Society, BYTE GuildLevel)
{
    MissionPrizeRecord Record{};
    Record.RangeLow = Low;
    Record.RangeHigh = High;
    Record.SocietyKind = Society;
    Record.GuildLevel = GuildLevel;
    return Record;
}

std::string MissionFile()
{
    // The ranges overlap on purpose of the data: 25 lies in both 10 to 30 and 20 to 40, and the
    // third of them also asks for the guild kind and guild level 2. A lookup by level alone can
    // therefore meet more than one record.
    return RecordFile<MissionPrizeRecord>({Mission(1, 10, 0, 0), Mission(10, 30, 0, 0),
                                           Mission(20, 40, MissionPrizeRecord::SOCIETY_Guild, 2),
                                           Mission(30, 60, MissionPrizeRecord::SOCIETY_Both, 0)});
}

std::string GleafFile()
{
    // Pairs of function and cost in leaves. Functions with an enumerator use it and the others
    // stand as plain numbers, so a renumbered enumerator moves its row and could collide with one
    // of the numbers.
    const std::pair<WORD, WORD> Costs[] = {{EGLF_MissionLink, 2},
                                           {2, 5},
                                           {3, 5},
                                           {4, 5},
                                           {5, 5},
                                           {6, 5},
                                           {11, 8},
                                           {EGLF_GuildRescue, 10},
                                           {EGLF_AutoRevive, 3},
                                           {EGLF_AutoEquipPrepare, 5},
                                           {16, 4}, // the world map's transfer
                                           {34, 20},
                                           {35, 20}};
    std::vector<sCostGleafData> Records;
    for (const auto& [Function, Leaves] : Costs)
    {
        sCostGleafData Record{};
        Record.FuncID = Function;
        Record.Cost = Leaves;
        Records.push_back(Record);
    }
    return RecordFile(Records);
}

// Works for any record with an ID and a Body. IDs follow the position in the list, starting at 1,
// so the titles and the contents belong together only through the order in which the caller lists
// them.
template <class R> std::string GuideFile(const std::vector<std::string>& Bodies)
{
    std::vector<R> Records;
    for (size_t i = 0; i < Bodies.size(); i++)
    {
        R Record{};
        Record.ID = static_cast<WORD>(i + 1);
        CopyText(Record.Body, Bodies[i]);
        Records.push_back(Record);
    }
    return RecordFile(Records);
}

std::string TipsFile()
{
    // The shared opening: a coloured label, then a switch back to white so that the tip itself is
    // not in the label's colour.
    const std::string Tip = Colour(255, 240, 1) + "小提示：" + Colour(255, 255, 255);
    const std::string Texts[] = {
        Tip + "按住滑鼠右鍵可以旋轉視角。",
        Tip + "背包滿了記得到倉庫存放物品。",
        Tip + "組隊打怪可以獲得額外的經驗值，" + Colour(1, 255, 1) + "邀請好友一起冒險吧！",
        Tip + "金葉子可以在" + Colour(255, 128, 1) + "商城" + Colour(255, 255, 255) + "購買各種道具。",
    };
    std::vector<RandomTipsDataType> Records;
    for (const std::string& Text : Texts)
    {
        RandomTipsDataType Record{};
        // Read before the record is pushed, so the first tip gets 0 + 1 = 1. Moving the push above
        // this line would start the IDs at 2.
        Record.ID = static_cast<WORD>(Records.size() + 1);
        CopyText(Record.Text, Text);
        Records.push_back(Record);
    }
    return RecordFile(Records);
}

// Windows 1 to 6 along the screen's edges, for each of the four screen classes.
std::string UIPosFile()
{
    // Widths and Heights are read with the same index, so entry c of both makes one screen class:
    // 800 by 600, 1024 by 768 and so on.
    const WORD Widths[] = {800, 1024, 1280, 1600};
    const WORD Heights[] = {600, 768, 1024, 1200};
    std::vector<UIPosRecord> Records;
    for (WORD Window = 1; Window <= 6; Window++)
    {
        UIPosRecord Record{};
        Record.WindowID = Window;
        // Lays the windows out in two rows of three. The column is (Window - 1) % 3 times a third
        // of the width in whole numbers, and windows 4 to 6 start at half the height. Window 5 on
        // the 800 by 600 screen gets 1 * 266 = 266 and 600 / 2 = 300; window 3 on the 1024 by 768
        // screen gets 2 * 341 = 682 and 0.
        for (int c = 0; c < 4; c++)
            Record.Pos[c] = {WORD((Window - 1) % 3 * (Widths[c] / 3)),
                             WORD(Window <= 3 ? 0 : Heights[c] / 2)};
        Records.push_back(Record);
    }
    return RecordFile(Records);
}

std::string SuitThemeFile()
{
    SuitThemeRecord Theme{};
    Theme.ID = 1;
    // The one taken off fits an offset counted from the start of the record, where the one-byte ID
    // stands before Data. The copy brings its own terminator, and the bytes around the name stay
    // zero.
    std::strcpy(reinterpret_cast<char*>(Theme.Data + SuitThemeRecord::NAME_OFFSET - 1), "青龍套裝");
    return RecordFile<SuitThemeRecord>({Theme});
}

// The skill teachers: the teacher ID and the arts taught (the teaching
// window's); stored scrambled as the client reads them.
std::string TeachersFile()
{
    // The vector starts with zeroed records, so the words after the last art stay 0. The teacher's
    // ID is in word 0 here, one word earlier than in the trainers' records.
    std::vector<TIlvo_LearnWugon> Records(2);
    Records[0].Words[0] = 1;
    Records[0].Words[1] = ZkSampleArts::Attack;
    Records[0].Words[2] = ZkSampleArts::Self;
    Records[1].Words[0] = 2;
    Records[1].Words[1] = ZkSampleArts::Barrier;
    // Scrambles in place and has to come last, after all the words are set. Only the records are
    // changed: the head that RecordFile adds stays plain.
    for (TIlvo_LearnWugon& Record : Records)
        SkillShopScramble::Teacher(Record);
    return RecordFile(Records);
}

// The pet trainers: no header, the trainer ID at byte 2, scrambled.
std::string TrainersFile()
{
    // Word 0 is left at zero and the ID goes into word 1, which is byte 2 of the record.
    PTIlvo_LearnWugon Records[2]{};
    Records[0].Words[1] = 1;
    Records[0].Words[2] = ZkSampleArts::PetBite;
    Records[1].Words[1] = 2;
    Records[1].Words[2] = ZkSampleArts::PetHeal;
    FBinaryWriter Out;
    // The reference is not const because the record is scrambled in place just before it is
    // written. With no count in front, the number of trainers can be told only from the file's
    // length.
    for (PTIlvo_LearnWugon& Record : Records)
    {
        SkillShopScramble::Trainer(Record);
        Out.Record(Record);
    }
    return Out.Data();
}

// The rows give an ID running from 1, a one-byte value and the piece's item ID, together the 4
// bytes the catalogue checks. The value may repeat: pieces 1 and 5 both have 19.
std::string SuitPiecesFile()
{
    return RecordFile<SuitThemeItemType>({{1, 19, ZkSampleItems::Garment},
                                          {2, 21, 2102},
                                          {3, 22, 2103},
                                          {4, 18, ZkSampleItems::Sword},
                                          {5, 19, 2104}});
}
} // namespace UiDataFilesLocal

// Builds and writes one file after another. No builder reads a file written by an earlier one, so
// the order is free.
void WriteUiDataFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "Bonus.dat", UiDataFilesLocal::BonusFile());
    WriteWholeFile(Data / "Mission.DAT", UiDataFilesLocal::MissionFile());
    WriteWholeFile(Data / "RQGleaf.dat", UiDataFilesLocal::GleafFile());
    WriteWholeFile(Data / "npcteacher.dat", UiDataFilesLocal::TeachersFile());
    WriteWholeFile(Data / "Trainer.dat", UiDataFilesLocal::TrainersFile());
    // The list has to keep the order of the contents written next: title 2 and content 2 share ID
    // 2 only by their places.
    WriteWholeFile(Data / "RookieGuideTitle.dat", UiDataFilesLocal::GuideFile<RookieGuideTitleDataType>(
                                                      {"移動與視角", "戰鬥與武學", "物品與背包"}));
    WriteWholeFile(Data / "RookieGuideContent.dat",
                   UiDataFilesLocal::GuideFile<RookieGuideContentDataType>(
                       {"點擊地面即可移動，按住滑鼠右鍵可以旋轉視角。",
                        "選取目標後使用快捷列上的武學進行攻擊。", "按下背包按鈕可以查看身上的物品。"}));
    WriteWholeFile(Data / "RandomTips.dat", UiDataFilesLocal::TipsFile());
    WriteWholeFile(Data / "UIPos.dat", UiDataFilesLocal::UIPosFile());
    WriteWholeFile(Data / "SuitTheme1.dat", UiDataFilesLocal::SuitThemeFile());
    WriteWholeFile(Data / "SuitTheme2.dat", UiDataFilesLocal::SuitPiecesFile());
}
