// Loading the plot books: the four files of each of the three sets with
// their plot-ID caches, "ShareEvent.dat" and "ResetFB.dat".
#include "events/FZkEventPlot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// The names of one set's files, and its cache's diagnostics.
struct FPlotSetFiles
{
    const char* Files[4]; // book, step, search NPC, prize
    const TCHAR* ZeroIndex;
    const TCHAR* SameID;
};
const FPlotSetFiles SetFiles[3] = {
    {{"Plot_DBook.dat", "Plot_DStep.dat", "Plot_DNPC.dat", "Plot_DPrize.dat"},
     TEXT("Quorvel: zero index error..."),
     TEXT("Quorvel: some plan make the same ID between two plot...")},
    {{"Plot_OrgDBook.dat", "Plot_OrgDStep.dat", "Plot_OrgDNPC.dat", "Plot_OrgDPrize.dat"},
     TEXT("Quorvel: Org zero index error..."),
     TEXT("Quorvel: some plan make the same ID between two Org plot...")},
    {{"Plot_AllyDBook.dat", "Plot_AllyDStep.dat", "Plot_AllyDNPC.dat", "Plot_AllyDPrize.dat"},
     TEXT("Quorvel: Ally zero index error..."),
     TEXT("Quorvel: some plan make the same ID between two Ally plot...")},
};

// The bytes left in the open file from where it stands.
long BytesLeft(FILE* F)
{
    const long At = std::ftell(F);
    std::fseek(F, 0, SEEK_END);
    const long End = std::ftell(F);
    std::fseek(F, At, SEEK_SET);
    return At < 0 || End < At ? 0 : End - At;
}

// Up to Count records of R from where the open file stands, into a new
// table; a file shorter than its count gives the whole records it holds.
template <class R> WORD ReadTable(FILE* F, INT Count, R*& Table)
{
    const INT Whole = static_cast<INT>(std::min<long>(Count, BytesLeft(F) / static_cast<long>(sizeof(R))));
    Table = Whole > 0 ? new R[Whole] : nullptr;
    const size_t Got = Whole > 0 ? std::fread(Table, sizeof(R), static_cast<size_t>(Whole), F) : 0;
    return static_cast<WORD>(Got);
}

// A WORD of the open file, 0 when it ends first.
WORD ReadWord(FILE* F)
{
    WORD Value = 0;
    if (std::fread(&Value, sizeof(Value), 1, F) != 1)
        return 0;
    return Value;
}

FILE* OpenIn(const FString& Folder, const char* Name)
{
    return appFopen(*(Folder + appBig5ToString(Name)), "rb");
}

// Opens and reads one plot file (its count word, then the records); false
// when it cannot be opened, with its lines written.
template <class R> bool ReadPlotFile(const FString& Folder, const char* Name, WORD& Num, R*& Table)
{
    FILE* F = OpenIn(Folder, Name);
    if (!F)
    {
        GNull->Logf(TEXT("Quorvel: Can not open %s file!"), *appBig5ToString(Name));
        appDebugMessagef(TEXT("Open %s error!"), *appBig5ToString(Name));
        return false;
    }
    Num = ReadTable(F, ReadWord(F), Table);
    std::fclose(F);
    return true;
}

// The four files in order; the first that cannot be opened ends the set.
void ReadSet(const FString& EventFolder, const FPlotSetFiles& Files, FZkPlotSet& Set)
{
    ReadPlotFile(EventFolder, Files.Files[0], Set.BookNum, Set.Books) &&
        ReadPlotFile(EventFolder, Files.Files[1], Set.StepNum, Set.Steps) &&
        ReadPlotFile(EventFolder, Files.Files[2], Set.NPCNum, Set.SearchNPCs) &&
        ReadPlotFile(EventFolder, Files.Files[3], Set.PrizeNum, Set.Prizes);
}

// The plot-ID cache: the first book of each ID wins; position 0 writes 0,
// so a later book of the placeholder's ID takes the entry.
void BuildCache(const FPlotSetFiles& Files, FZkPlotSet& Set)
{
    if (!Set.BookNum)
    {
        GNull->Logf(Files.ZeroIndex);
        return;
    }
    for (INT p = 0; p < Set.BookNum; p++)
    {
        INT& Entry = Set.Cache[Set.Books[p].PlotID];
        if (Entry == 0)
            Entry = p;
        else
            GNull->Logf(Files.SameID);
    }
}

// One of the two small lists of the data folder: an unread word, the count
// word, the records; the count is Keep applied to the count word.
template <class R, class K>
bool ReadList(const FString& DataFolder, const char* Name, const TCHAR* Missing, K Keep, R*& Table, INT& Num)
{
    FILE* F = OpenIn(DataFolder, Name);
    if (!F)
    {
        GNull->Logf(Missing);
        appDebugMessagef(TEXT("Open %s error!"), *appBig5ToString(Name));
        return false;
    }
    ReadWord(F);
    Num = ReadTable(F, Keep(ReadWord(F)), Table);
    std::fclose(F);
    return true;
}
} // namespace

FZkEventPlot::FZkEventPlot() : FZkEventPlot(FString(TEXT("..\\Data\\"))) {}

FZkEventPlot::FZkEventPlot(const FString& DataFolder)
{
    guard(FZkEventPlot::FZkEventPlot);
    Load(DataFolder);
    unguard;
}

FZkEventPlot::~FZkEventPlot()
{
    for (FZkPlotSet& Set : Sets)
        Set.Free();
    delete[] ShareQuests;
    delete[] ResetMsgIDs;
}

void FZkEventPlot::Load(const FString& DataFolder)
{
    const FString EventFolder = DataFolder + TEXT("EventData\\");
    for (INT s = 0; s < 3; s++)
    {
        ReadSet(EventFolder, SetFiles[s], Sets[s]);
        BuildCache(SetFiles[s], Sets[s]);
    }
    INT Num = 0;
    // Only the count's low byte is kept: at most 255 shareable quests.
    if (ReadList(
            DataFolder, "ShareEvent.dat", TEXT("Can not open ShareEvent file!"),
            [](WORD Count) { return static_cast<INT>(Count & 0xff); }, ShareQuests, Num))
        ShareNum = static_cast<BYTE>(Num);
    if (ReadList(
            DataFolder, "ResetFB.dat", TEXT("Can not open ResetFB file!"),
            [](WORD Count) { return static_cast<INT>(Count); }, ResetMsgIDs, Num))
        ResetNum = static_cast<WORD>(Num);
}

void FZkPlotSet::Free()
{
    delete[] Books;
    delete[] Steps;
    delete[] SearchNPCs;
    delete[] Prizes;
    Books = nullptr;
    Steps = nullptr;
    SearchNPCs = nullptr;
    Prizes = nullptr;
    BookNum = StepNum = NPCNum = PrizeNum = 0;
}
