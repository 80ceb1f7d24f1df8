// The plot books' files: the input is one kind of plot file (the same bytes
// for the role's, the guild's and the alliance's), or "ShareEvent.dat", or
// "ResetFB.dat"; the other files are a small valid set, so that loading
// reaches the input wherever it stands. Then every getter is asked about
// the plot IDs the books hold and those around the edges.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "EventPlotWriters.h"
#include "events/FZkEventPlot.h"

#include <memory>
#include <string>

namespace EventPlotDecoderLocal
{
using namespace ZkEventFiles;

const EPlotSet AllSets[] = {EPlotSet::Role, EPlotSet::Guild, EPlotSet::Alliance};

// Book 1 (plot 7) with two steps, a search record and a prize.
std::string ValidFile(int Kind)
{
    switch (Kind)
    {
    case 0:
        return PlotBooksFile({{}, {7, "T", "S", 1, 10, 2, 3, 4, 5, 1, 2}});
    case 1:
        return PlotStepsFile({{}, {"H", 3, 1, "K"}, {"H2", 4, 2, "K2"}});
    case 2:
        return PlotSearchNPCsFile({{7, 1, {{"N", 5, 6}}}});
    default:
        return PlotPrizesFile({{9, "P"}});
    }
}

void AskPlot(FZkEventPlot& Plot, INT ID)
{
    for (INT Step : {-1, 0, 1, 2, 3, 300})
    {
        Plot.GetDHint(ID, Step), Plot.GetDStepEventIndex(ID, Step), Plot.GetDStepMissionDir(ID, Step);
        Plot.GetDStepTrack(ID, Step), Plot.GetOrgDHint(ID, Step), Plot.GetOrgDStepTrack(ID, Step);
        Plot.GetAllyDHint(ID, Step), Plot.GetAllyDStepEventIndex(ID, Step);
        R_DPlotSearchNPC Found;
        Plot.GetSearchNPC(ID, Step, Found), Plot.GetOrgSearchNPC(ID, Step, Found);
        Plot.GetAllySearchNPC(ID, Step, Found);
        Plot.GetSearchNPCIndex(ID, Step, Step + 1, Found);
    }
    Plot.GetDTitle(ID), Plot.GetDScheme(ID), Plot.GetDKind(ID), Plot.GetDProperLevel(ID);
    Plot.GetDMissionClass(ID), Plot.GetDSolvableTimes(ID), Plot.GetDSolvableTimesID(ID);
    Plot.GetOrgDTitle(ID), Plot.GetOrgDScheme(ID), Plot.GetOrgDKind(ID), Plot.GetAllyDTitle(ID);
    Plot.GetAllyDScheme(ID), Plot.GetAllyDProperLevel(ID);
    for (BYTE Set : {BYTE(0), BYTE(1), BYTE(2), BYTE(3)})
        Plot.GetDPlotShare(Set, ID), Plot.CheckHasBookMarkData(Set, ID);
    R_DPlotPrize Prize;
    Plot.GetEventPrize(ID, Prize), Plot.GetOrgEventPrize(ID, Prize), Plot.GetAllyEventPrize(ID, Prize);
    Plot.GetShareQuestID(static_cast<BYTE>(ID)), Plot.GetShareQuestIndex(static_cast<WORD>(ID));
    Plot.GetResetFBMsgID(static_cast<WORD>(ID));
}

void AskEverything(FZkEventPlot& Plot)
{
    for (INT ID : {-1, 0, 1, 7, 9, 65535, 65536})
        AskPlot(Plot, ID);
    for (const FZkPlotSet& Set : Plot.Sets)
        for (INT p = 0; p < Set.BookNum && p < 64; p++)
            AskPlot(Plot, Set.Books[p].PlotID);
    for (INT p = -1; p <= Plot.GetDPlotBookNum(); p++)
        Plot.GetDPlotBookByIndex(p), Plot.GetOrgDPlotBookByIndex(p), Plot.GetAllyDPlotBookByIndex(p);
}

// Kind 0 to 3 a plot file, 4 "ShareEvent.dat", 5 "ResetFB.dat".
void Decode(int Which, const uint8_t* Data, size_t Size)
{
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    for (EPlotSet Set : AllSets)
        for (int Kind = 0; Kind < 4; Kind++)
            ZkFuzz::WriteInstallFile("Data/EventData/" + PlotFileName(Set, Kind),
                                     Kind == Which ? Input : ValidFile(Kind));
    ZkFuzz::WriteInstallFile("Data/ShareEvent.dat", Which == 4 ? Input : ShareEventFile({{1, 7}}));
    ZkFuzz::WriteInstallFile("Data/ResetFB.dat", Which == 5 ? Input : ResetFBFile({100, 200}));
    auto Plot = std::make_unique<FZkEventPlot>();
    AskEverything(*Plot);
}

void DecodeBooks(const uint8_t* Data, size_t Size)
{
    Decode(0, Data, Size);
}
void DecodeSteps(const uint8_t* Data, size_t Size)
{
    Decode(1, Data, Size);
}
void DecodeSearchNPCs(const uint8_t* Data, size_t Size)
{
    Decode(2, Data, Size);
}
void DecodePrizes(const uint8_t* Data, size_t Size)
{
    Decode(3, Data, Size);
}
void DecodeShare(const uint8_t* Data, size_t Size)
{
    Decode(4, Data, Size);
}
void DecodeReset(const uint8_t* Data, size_t Size)
{
    Decode(5, Data, Size);
}

ZK_FUZZ_DECODER(files, "Plot_DBook.dat", DecodeBooks)
ZK_FUZZ_DECODER(files, "Plot_DStep.dat", DecodeSteps)
ZK_FUZZ_DECODER(files, "Plot_DNPC.dat", DecodeSearchNPCs)
ZK_FUZZ_DECODER(files, "Plot_DPrize.dat", DecodePrizes)
ZK_FUZZ_DECODER(files, "ShareEvent.dat", DecodeShare)
ZK_FUZZ_DECODER(files, "ResetFB.dat", DecodeReset)
} // namespace EventPlotDecoderLocal
