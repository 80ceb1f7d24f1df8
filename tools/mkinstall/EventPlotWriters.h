// The bytes of the plot books' files, built from their documented layouts
// for the sample installation and the tests' fixtures: the four files of a
// plot set (books, steps, search NPCs, prizes; the role's, the guild's and
// the alliance's), "ShareEvent.dat" and "ResetFB.dat". Records are given
// field by field (no client record type is used), so a layout fault in the
// reader shows against these bytes. Texts are Big5 bytes, cut to their
// field (leaving the terminator).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZkEventFiles
{
// The three plot sets and their file names' infix.
enum class EPlotSet
{
    Role,     // "Plot_D*.dat"
    Guild,    // "Plot_OrgD*.dat"
    Alliance, // "Plot_AllyD*.dat"
};

// A 167-byte book record. Position 0 of a book file is a placeholder the
// client never finds by its plot ID.
struct FPlotBook
{
    std::uint16_t PlotID = 0;
    std::string Title;  // 21 bytes
    std::string Scheme; // 121 bytes
    std::uint8_t Kind = 0;
    std::uint16_t ProperLevel = 0;
    std::uint8_t MissionClass = 0;
    std::uint8_t SolvableTimes = 0;
    std::uint16_t SolvableTimesID = 0;
    std::int32_t Share = 0;
    std::uint16_t FirstStep = 0; // position in the step file
    std::uint16_t StepCount = 0;
};

// A 264-byte step record.
struct FPlotStep
{
    std::string Hint; // 169 bytes
    std::int32_t EventIndex = 0;
    std::uint16_t MissionDir = 0;
    std::string Track; // 89 bytes
};

// One 35-byte entry of a search-NPC record: its leading bytes (27, for the
// user interface) and the two keys of the entry search.
struct FPlotSearchEntry
{
    std::string Text; // bytes 0 to 26, zero-padded
    std::uint16_t KeyA = 0;
    std::uint16_t KeyB = 0;
};

// A 528-byte search-NPC record: at most 15 entries (the rest zero).
struct FPlotSearchNPC
{
    std::uint16_t PlotID = 0;
    std::uint8_t Step = 0;
    std::vector<FPlotSearchEntry> Entries;
};

// A 72-byte prize record: its key and the bytes after it (70, zero-padded).
struct FPlotPrize
{
    std::uint16_t Key = 0;
    std::string Rest;
};

// A plot file: the count word (Count, or the records' own when negative),
// then the records.
std::string PlotBooksFile(const std::vector<FPlotBook>& Books, int Count = -1);
std::string PlotStepsFile(const std::vector<FPlotStep>& Steps, int Count = -1);
std::string PlotSearchNPCsFile(const std::vector<FPlotSearchNPC>& Records, int Count = -1);
std::string PlotPrizesFile(const std::vector<FPlotPrize>& Prizes, int Count = -1);

// The file names of a set: Kind 0 book, 1 step, 2 search NPC, 3 prize
// ("Plot_DBook.dat", "Plot_OrgDStep.dat", ...).
std::string PlotFileName(EPlotSet Set, int Kind);

// The four files of one set.
struct FPlotFiles
{
    std::vector<FPlotBook> Books;
    std::vector<FPlotStep> Steps;
    std::vector<FPlotSearchNPC> SearchNPCs;
    std::vector<FPlotPrize> Prizes;
    // Writes the set's four files into the event folder (made when missing).
    void Write(const std::string& EventFolder, EPlotSet Set = EPlotSet::Role) const;
};

// A 3-byte shareable quest of "ShareEvent.dat".
struct FShareQuest
{
    std::uint8_t Index = 0;
    std::uint16_t QuestID = 0;
};
// "ShareEvent.dat": an unread word, the count word (Count, or the records'
// own when negative; the client keeps its low byte), the records.
std::string ShareEventFile(const std::vector<FShareQuest>& Quests, int Count = -1);
// "ResetFB.dat": an unread word, the count word, the string IDs of the
// dungeon reset messages for kinds 1 to N.
std::string ResetFBFile(const std::vector<std::uint16_t>& MessageIDs);
// Writes both into the data folder ("..\Data\", made when missing).
void WriteShareAndResetFiles(const std::string& DataFolder, const std::vector<FShareQuest>& Quests,
                             const std::vector<std::uint16_t>& ResetMessageIDs);
} // namespace ZkEventFiles
