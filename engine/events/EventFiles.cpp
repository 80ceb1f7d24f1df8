// Loading the three event files: the events, their touches, and the cells
// of the row table that the touches' condition and result rows live in.
// Each is a headerless array of packed records; a remainder is ignored.
#include "events/FZkEventMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{
// The most rows loaded: as many as 64 MB hold of 21 four-byte columns
// (798,915). The count comes from one cell's row, so a file of two cells
// could ask for any amount; a larger one is refused like a missing file.
// That is far more rows than the touches of an event script reach.
const long long MaxRowTableBytes = 64ll * 1024 * 1024;

struct FEventFile
{
    const char* Name;
    const TCHAR* LogName; // the diagnostic's name of the file
};
const FEventFile EventsFile{"Evt.dat", TEXT("EVT_OUT_FILENAME")};
const FEventFile TouchesFile{"Evt_Trig.dat", TEXT("TOUCH_OUT_FILENAME")};
const FEventFile CellsFile{"Evt_SEA.dat", TEXT("RESULT_FILENAME")};

void ReportMissing(const FEventFile& File)
{
    GNull->Logf(TEXT("Quorvel: Can not open %s file!"), File.LogName);
    appDebugMessagef(TEXT("Open %s error!"), *appBig5ToString(File.Name));
}

FILE* OpenEventFile(const FString& Folder, const FEventFile& File)
{
    return appFopen(*(Folder + appBig5ToString(File.Name)), "rb");
}

// The number of whole records of R in the open file.
template <class R> INT RecordCount(FILE* F)
{
    std::fseek(F, 0, SEEK_END);
    const long Size = std::ftell(F);
    std::fseek(F, 0, SEEK_SET);
    return Size > 0 ? static_cast<INT>(Size / static_cast<long>(sizeof(R))) : 0;
}

// The whole records of the file read into Buffer from element Skip on
// (the Skip leading elements zeroed); the count, or -1 when it cannot be
// opened.
template <class R> INT ReadRecords(const FString& Folder, const FEventFile& File, R*& Buffer, INT Skip)
{
    FILE* F = OpenEventFile(Folder, File);
    if (!F)
        return -1;
    const INT Count = RecordCount<R>(F);
    Buffer = new R[static_cast<size_t>(Count) + Skip];
    std::memset(static_cast<void*>(Buffer), 0, Skip * sizeof(R));
    const size_t Got = Count ? std::fread(Buffer + Skip, sizeof(R), static_cast<size_t>(Count), F) : 0;
    std::fclose(F);
    // A file cut short while reading: the records it did not give are zero.
    std::memset(static_cast<void*>(Buffer + Skip + Got), 0, (Count - Got) * sizeof(R));
    return static_cast<INT>(Got);
}

// Cells are read this many at a time (180 kB, within the cache).
const INT CellPiece = 16384;

// Groups the cells as they are read by row, in place: the cells of no row
// (before row 0, past the last cell's row, or of a column beyond the row)
// are dropped, the others kept in file order, and each row's first cell
// noted. Cells come in ascending rows; out of order, a stable sort keeps a
// row's cells in file order (the later cell wins).
class FRowIndex
{
    using FRowStart = FZkEventMgr::FRowStart;

public:
    FRowIndex(R_EventCell* InCells, FRowStart* InRows, INT InRowCount)
        : Cells(InCells), Rows(InRows), RowCount(InRowCount)
    {
    }
    // Cells From to From + Count, just read.
    void Add(INT From, INT Count)
    {
        for (INT i = From; i < From + Count; i++)
        {
            // The common cell: of the row before, in its place, a column
            // after the last.
            if (Cells[i].Row == NextRow - 1 && Kept == i && NextRow > 0 && Cells[i].Column < EventColumns &&
                Cells[i].Column > LastColumn)
            {
                Columns |= 1u << Cells[i].Column;
                LastColumn = Cells[i].Column;
                Kept++;
                continue;
            }
            const R_EventCell C = Cells[i];
            if (C.Row < 0 || C.Row >= RowCount || C.Column >= EventColumns)
                continue;
            if (C.Row < NextRow - 1)
                bAscending = false;
            Note(C, Kept);
            if (Kept != i)
                Cells[Kept] = C;
            Kept++;
        }
    }
    void Finish()
    {
        if (!bAscending)
        {
            std::stable_sort(Cells, Cells + Kept,
                             [](const R_EventCell& A, const R_EventCell& B) { return A.Row < B.Row; });
            NextRow = 0;
            for (INT i = 0; i < Kept; i++)
                Note(Cells[i], i);
        }
        StartRow(RowCount, Kept);
        Rows[RowCount].Columns = 0;
    }

private:
    R_EventCell* Cells;
    FRowStart* Rows;
    INT RowCount;
    INT Kept = 0;
    INT NextRow = 0;     // the rows before it have their first cell
    DWORD Columns = 0;   // those of row NextRow - 1 so far
    INT LastColumn = -1; // of its last cell
    bool bDirect = true;
    bool bLeadingZero = false; // its first cell is of column 0
    bool bAscending = true;

    // The cell at Index, of a row at or after the rows begun.
    void Note(const R_EventCell& C, INT Index)
    {
        if (C.Row >= NextRow)
            StartRow(C.Row, Index);
        bDirect = bDirect && C.Column > LastColumn;
        bLeadingZero = bLeadingZero || (LastColumn < 0 && C.Column == 0);
        LastColumn = C.Column;
        Columns |= 1u << C.Column;
    }
    // Row Row begins at cell First (the rows between without cells).
    void StartRow(INT Row, INT First)
    {
        if (NextRow > 0)
            Rows[NextRow - 1].Columns = Columns | (bDirect ? FZkEventMgr::RowDirect : 0) |
                                        (bLeadingZero ? FZkEventMgr::RowLeadingZero : 0);
        for (; NextRow <= Row; NextRow++)
            Rows[NextRow] = FRowStart{First, 0};
        Columns = 1;
        LastColumn = -1;
        bDirect = true;
        bLeadingZero = false;
    }
};

// The row of the file's last cell (the largest row), false without cells.
bool LastCellRow(FILE* F, INT CellCount, INT& Row)
{
    R_EventCell Last{};
    if (CellCount <= 0 ||
        std::fseek(F, static_cast<long>(CellCount - 1) * sizeof(R_EventCell), SEEK_SET) != 0 ||
        std::fread(&Last, sizeof(Last), 1, F) != 1)
        return false;
    Row = Last.Row;
    std::fseek(F, 0, SEEK_SET);
    return true;
}
} // namespace

FString FZkEventMgr::EventFolder(const FString& BaseDir)
{
    // The base directory's parent: cut after the second-to-last separator.
    const std::u16string Base(*BaseDir);
    const size_t Last = Base.find_last_of(u"\\/");
    const size_t Parent = Last == std::u16string::npos || Last == 0 ? std::u16string::npos
                                                                    : Base.find_last_of(u"\\/", Last - 1);
    if (Parent == std::u16string::npos)
        return FString(TEXT("..\\Data\\EventData\\"));
    return FString(Base.substr(0, Parent + 1).c_str()) + TEXT("Data\\EventData\\");
}

bool FZkEventMgr::ReadEventData()
{
    return ReadEventData(EventFolder(appBaseDir()));
}

bool FZkEventMgr::ReadEventData(const FString& Folder)
{
    FreeEventData();
    EventCount = ReadRecords(Folder, EventsFile, Events, 0);
    if (EventCount < 0)
    {
        EventCount = 0;
        ReportMissing(EventsFile);
        return false;
    }
    TouchCount = ReadRecords(Folder, TouchesFile, Touches, 1);
    if (TouchCount < 0)
    {
        TouchCount = 0;
        ReportMissing(TouchesFile);
        return false;
    }
    FILE* F = OpenEventFile(Folder, CellsFile);
    if (!F)
    {
        ReportMissing(CellsFile);
        return false;
    }
    const bool bRead = ReadCells(F);
    std::fclose(F);
    if (!bRead)
        ReportMissing(CellsFile);
    return bRead;
}

bool FZkEventMgr::ReadCells(FILE* F)
{
    const INT CellCount = RecordCount<R_EventCell>(F);
    INT LastRow = 0;
    if (!LastCellRow(F, CellCount, LastRow))
        return true;
    const long long Rows64 = static_cast<long long>(LastRow) + 1;
    if (Rows64 <= 0 || Rows64 * EventColumns * static_cast<long long>(sizeof(INT)) > MaxRowTableBytes)
        return false;
    RowCount = static_cast<INT>(Rows64);
    RowCellData = new R_EventCell[static_cast<size_t>(CellCount)];
    RowStarts = new FRowStart[static_cast<size_t>(RowCount) + 1];
    FRowIndex Index(RowCellData, RowStarts, RowCount);
    // In pieces, each indexed while it is still in the cache.
    for (INT Done = 0; Done < CellCount;)
    {
        const size_t Want = static_cast<size_t>(std::min(CellPiece, CellCount - Done));
        const size_t Got = std::fread(RowCellData + Done, sizeof(R_EventCell), Want, F);
        Index.Add(Done, static_cast<INT>(Got));
        if (Got < Want)
            break;
        Done += static_cast<INT>(Got);
    }
    Index.Finish();
    return true;
}

void FZkEventMgr::FreeEventData()
{
    delete[] Events;
    Events = nullptr;
    EventCount = 0;
    delete[] Touches;
    Touches = nullptr;
    TouchCount = 0;
    delete[] RowCellData;
    RowCellData = nullptr;
    delete[] RowStarts;
    RowStarts = nullptr;
    RowCount = 0;
}
