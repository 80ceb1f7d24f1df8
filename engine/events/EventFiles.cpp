// Loading the three event files: the events, their touches, and the cells
// of the row table that the touches' condition and result rows live in.
// Each is a headerless array of packed records; a remainder is ignored.
#include "events/FZkEventMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// The largest row table loaded (21 columns of four bytes a row, 798,915
// rows): its size comes from one cell's row, so a file of two cells could
// ask for any amount; a larger one is refused like a missing file. That is
// far more rows than the touches of an event script reach.
const long long MaxRowTableBytes = 64ll * 1024 * 1024;
// Cells are read this many at a time.
const INT CellPiece = 4096;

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

// The table is built a run of rows at a time in a block of its own that
// stays in the cache: the block starts unset, takes the cells of its rows,
// and is written out whole once the cells have passed it, past the cache
// (the table is larger than the file and is not read while it is built).
constexpr INT FillRun = 64;
struct FUnsetRun
{
    alignas(16) INT Cells[FillRun * EventColumns];
    constexpr FUnsetRun() : Cells()
    {
        for (INT& Cell : Cells)
            Cell = EventUnset;
    }
};
constexpr FUnsetRun UnsetRun;

// Bytes from From to To, which are written once: whole 16-byte pieces go
// to memory without passing through the cache where the target allows.
// Unset (the run's block that From is, or null) is left unset for the
// next run in the same pass.
void WriteOut(INT* To, const INT* From, size_t Bytes, INT* Unset = nullptr)
{
    size_t Done = 0;
#if defined(__SSE2__)
    if (reinterpret_cast<uintptr_t>(To) % 16 == 0 && reinterpret_cast<uintptr_t>(From) % 16 == 0)
    {
        __m128i* const Dest = reinterpret_cast<__m128i*>(To);
        const __m128i* const Src = reinterpret_cast<const __m128i*>(From);
        const __m128i Four = _mm_set1_epi32(EventUnset);
        for (size_t i = 0; i < Bytes / 16; i++)
        {
            _mm_stream_si128(Dest + i, _mm_load_si128(Src + i));
            if (Unset)
                _mm_store_si128(reinterpret_cast<__m128i*>(Unset) + i, Four);
        }
        Done = Bytes / 16 * 16;
    }
#endif
    std::memcpy(reinterpret_cast<char*>(To) + Done, reinterpret_cast<const char*>(From) + Done, Bytes - Done);
    if (Unset)
        std::memcpy(reinterpret_cast<char*>(Unset) + Done, UnsetRun.Cells, Bytes - Done);
}

// The rows written out are in memory before the table is read.
void Fence()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

// The row table filled from the cells in file order (a later cell wins).
// Cells come in ascending rows; a cell behind the run is stored in the
// table itself, so their order does not matter.
class FRowFiller
{
public:
    FRowFiller(INT* InTable, INT InRowCount) : Table(InTable), RowCount(InRowCount) { StartRun(0); }
    // Cells in file order. The run's first row and length are held in
    // locals: the stores into the block could otherwise be taken to change
    // them, and they would be read again for every cell.
    void Store(const R_EventCell* Cells, size_t Count)
    {
        INT* const Block = Run.Cells;
        long long First = RunFirst;
        unsigned long long Rows = static_cast<unsigned long long>(RunRows);
        for (size_t i = 0; i < Count; i++)
        {
            const R_EventCell& C = Cells[i];
            const unsigned long long InRun = static_cast<unsigned long long>(C.Row - First);
            if (InRun < Rows && C.Column < EventColumns)
                StoreIn(Block + InRun * EventColumns, C);
            else
            {
                StoreOutside(C);
                First = RunFirst;
                Rows = static_cast<unsigned long long>(RunRows);
            }
        }
    }
    // Writes the run and the rows after it.
    void Finish()
    {
        WriteRun();
        for (StartRun(RunFirst + FillRun); RunRows > 0; StartRun(RunFirst + FillRun))
            WriteOut(Table + static_cast<size_t>(RunFirst) * EventColumns, UnsetRun.Cells, RunRowBytes());
        Fence();
    }

private:
    INT* Table;
    INT RowCount;
    INT RunFirst = 0;
    INT RunRows = 0; // the run's rows in the table (fewer at its end)
    FUnsetRun Run;

    static void StoreIn(INT* Row, const R_EventCell& C)
    {
        Row[0] = C.Code;
        Row[C.Column] = C.Value;
    }
    size_t RunRowBytes() const { return static_cast<size_t>(RunRows) * EventColumns * sizeof(INT); }
    void StartRun(INT First)
    {
        RunFirst = First;
        RunRows = std::max(0, std::min(FillRun, RowCount - First));
    }
    // Writes the run out, its block unset for the next.
    void WriteRun()
    {
        WriteOut(Table + static_cast<size_t>(RunFirst) * EventColumns, Run.Cells, RunRowBytes(), Run.Cells);
    }
    void StoreOutside(const R_EventCell& C)
    {
        if (C.Row < 0 || C.Row >= RowCount || C.Column >= EventColumns)
            return;
        if (C.Row < RunFirst)
        {
            Fence();
            StoreIn(Table + static_cast<size_t>(C.Row) * EventColumns, C);
            return;
        }
        // A cell past the run: the run and the rows without cells before
        // the cell's run are written out.
        WriteRun();
        StartRun(RunFirst + FillRun);
        for (; C.Row >= RunFirst + FillRun; StartRun(RunFirst + FillRun))
            WriteOut(Table + static_cast<size_t>(RunFirst) * EventColumns, UnsetRun.Cells, RunRowBytes());
        StoreIn(Run.Cells + static_cast<size_t>(C.Row - RunFirst) * EventColumns, C);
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
    RowTable = new INT[static_cast<size_t>(RowCount) * EventColumns];
    FRowFiller Filler(RowTable, RowCount);
    // The cells in pieces, in file order (a later cell wins).
    std::unique_ptr<R_EventCell[]> Piece(new R_EventCell[CellPiece]);
    for (INT Done = 0; Done < CellCount;)
    {
        const size_t Want = static_cast<size_t>(std::min(CellPiece, CellCount - Done));
        const size_t Got = std::fread(Piece.get(), sizeof(R_EventCell), Want, F);
        Filler.Store(Piece.get(), Got);
        if (Got < Want)
            break;
        Done += static_cast<INT>(Got);
    }
    Filler.Finish();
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
    delete[] RowTable;
    RowTable = nullptr;
    RowCount = 0;
}
