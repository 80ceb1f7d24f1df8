// The plot books' files, little-endian and packed as the client reads them.
#include "EventPlotWriters.h"

#include "BinaryWriter.h"
#include "EventFileWriters.h"

#include <algorithm>

namespace ZkEventFiles
{
namespace
{
// Bytes in a field of Width bytes as they are, zero-padded (no terminator
// kept: the field is raw).
void Raw(FBinaryWriter& Out, const std::string& Bytes, std::size_t Width)
{
    // Cuts at Width bytes without regard to what they hold, so a text that fills the field ends
    // with no zero byte. With Width 27, a text of 30 bytes loses its last three and one of 5 bytes
    // gets 22 zeros.
    std::string Field = Bytes.substr(0, std::min(Bytes.size(), Width));
    Field.resize(Width, '\0');
    for (char C : Field)
        Out.U8(static_cast<std::uint8_t>(C));
}

// A plot file: the count word, then each record.
template <class R, class F> std::string Counted(const std::vector<R>& Records, int Count, F WriteRecord)
{
    FBinaryWriter Out;
    // A Count of 0 or more changes only this word, not the records that follow: three records with
    // Count 1 give a header of 1 and still all three records. With a negative Count the list's
    // size is stored in 16 bits, so the list may hold at most 65535 records.
    Out.U16(static_cast<std::uint16_t>(Count < 0 ? static_cast<int>(Records.size()) : Count));
    for (const R& Record : Records)
        WriteRecord(Out, Record);
    return Out.Data();
}
} // namespace

std::string PlotBooksFile(const std::vector<FPlotBook>& Books, int Count)
{
    return Counted(Books, Count,
                   [](FBinaryWriter& Out, const FPlotBook& B)
                   {
                       Out.U16(B.PlotID);
                       Out.Text(B.Title.c_str(), 21);
                       Out.Text(B.Scheme.c_str(), 121);
                       Out.U8(B.Kind);
                       Out.U16(B.ProperLevel);
                       Out.U8(B.MissionClass);
                       Out.U8(B.SolvableTimes);
                       Out.U16(B.SolvableTimesID);
                       Out.I32(B.Share);
                       Out.Zeros(4);
                       Out.U16(B.FirstStep);
                       Out.U16(B.StepCount);
                       Out.Zeros(4);
                   });
}

std::string PlotStepsFile(const std::vector<FPlotStep>& Steps, int Count)
{
    return Counted(Steps, Count,
                   [](FBinaryWriter& Out, const FPlotStep& S)
                   {
                       Out.Text(S.Hint.c_str(), 169);
                       Out.I32(S.EventIndex);
                       Out.U16(S.MissionDir);
                       Out.Text(S.Track.c_str(), 89);
                   });
}

std::string PlotSearchNPCsFile(const std::vector<FPlotSearchNPC>& Records, int Count)
{
    return Counted(Records, Count,
                   [](FBinaryWriter& Out, const FPlotSearchNPC& R)
                   {
                       Out.U16(R.PlotID);
                       Out.U8(R.Step);
                       // The record has 15 slots whatever the list holds: missing entries are
                       // written from a default FPlotSearchEntry and entries past the fifteenth
                       // are left out. At 35 bytes a slot plus the 3 before them, a record takes
                       // 528 bytes.
                       for (std::size_t i = 0; i < 15; i++)
                       {
                           const FPlotSearchEntry E =
                               i < R.Entries.size() ? R.Entries[i] : FPlotSearchEntry{};
                           Raw(Out, E.Text, 27);
                           Out.U16(E.KeyA);
                           Out.U16(E.KeyB);
                           Out.Zeros(4);
                       }
                   });
}

std::string PlotPrizesFile(const std::vector<FPlotPrize>& Prizes, int Count)
{
    return Counted(Prizes, Count,
                   [](FBinaryWriter& Out, const FPlotPrize& P)
                   {
                       Out.U16(P.Key);
                       // Rest is cut or zero-padded to 70 bytes, so each prize takes 72 with its
                       // key.
                       Raw(Out, P.Rest, 70);
                   });
}

std::string PlotFileName(EPlotSet Set, int Kind)
{
    static const char* const Infix[] = {"D", "OrgD", "AllyD"};
    static const char* const Suffix[] = {"Book", "Step", "NPC", "Prize"};
    // Kind is clamped, so 7 gives the prize file and -1 the book file, but Set indexes its table
    // directly and its value must be 0 to 2. A Set of value 1 with Kind 2 gives
    // "Plot_OrgDNPC.dat".
    return std::string("Plot_") + Infix[static_cast<int>(Set)] + Suffix[std::clamp(Kind, 0, 3)] + ".dat";
}

// The kind numbers passed here have to follow the order of the suffix table in PlotFileName, or
// the bytes of one file would land under another's name.
void FPlotFiles::Write(const std::string& EventFolder, EPlotSet Set) const
{
    WriteEventFile(EventFolder, PlotFileName(Set, 0).c_str(), PlotBooksFile(Books));
    WriteEventFile(EventFolder, PlotFileName(Set, 1).c_str(), PlotStepsFile(Steps));
    WriteEventFile(EventFolder, PlotFileName(Set, 2).c_str(), PlotSearchNPCsFile(SearchNPCs));
    WriteEventFile(EventFolder, PlotFileName(Set, 3).c_str(), PlotPrizesFile(Prizes));
}

std::string ShareEventFile(const std::vector<FShareQuest>& Quests, int Count)
{
    FBinaryWriter Out;
    Out.U16(0);
    // The count follows a zero word, so the 3-byte quest records start at offset 4. As in Counted,
    // a Count of 0 or more replaces the number but not the records.
    Out.U16(static_cast<std::uint16_t>(Count < 0 ? static_cast<int>(Quests.size()) : Count));
    for (const FShareQuest& Q : Quests)
    {
        Out.U8(Q.Index);
        Out.U16(Q.QuestID);
    }
    return Out.Data();
}

std::string ResetFBFile(const std::vector<std::uint16_t>& MessageIDs)
{
    FBinaryWriter Out;
    Out.U16(0);
    // Here the count is taken from the list itself, with no way to override it; an empty list
    // gives a file of just the two header words.
    Out.U16(static_cast<std::uint16_t>(MessageIDs.size()));
    for (std::uint16_t ID : MessageIDs)
        Out.U16(ID);
    return Out.Data();
}

void WriteShareAndResetFiles(const std::string& DataFolder, const std::vector<FShareQuest>& Quests,
                             const std::vector<std::uint16_t>& ResetMessageIDs)
{
    WriteEventFile(DataFolder, "ShareEvent.dat", ShareEventFile(Quests));
    WriteEventFile(DataFolder, "ResetFB.dat", ResetFBFile(ResetMessageIDs));
}
} // namespace ZkEventFiles
