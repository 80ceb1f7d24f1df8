// The event files' bytes, little-endian and packed as the client reads them.
#include "EventFileWriters.h"

#include "BinaryWriter.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ZkEventFiles
{
std::string EventsFile(const std::vector<FEvent>& Events)
{
    FBinaryWriter Out;
    for (const FEvent& E : Events)
    {
        Out.U32(E.EventID);
        Out.U8(0);
        Out.U8(E.Kind);
        // Bytes 6 to 28 are written as zero, which brings FirstTouch to offset 29 and the record
        // to 34 bytes.
        Out.Zeros(23);
        Out.I32(E.FirstTouch);
        Out.U8(E.TouchCount);
    }
    return Out.Data();
}

std::string TouchesFile(const std::vector<FTouch>& Touches)
{
    FBinaryWriter Out;
    for (const FTouch& T : Touches)
    {
        // The signed flag keeps its bits as a byte: -34 is stored as 222.
        Out.U8(static_cast<std::uint8_t>(T.Flag));
        Out.U16(T.StepTouchNo);
        Out.I32(T.FirstCond);
        Out.U8(T.CondCount);
        Out.I32(T.FirstPass);
        Out.U8(T.PassCount);
        Out.I32(T.FirstFail);
        Out.U8(T.FailCount);
        Out.Zeros(4);
        Out.U8(T.TriggerType);
        Out.U8(T.MissionHint);
    }
    return Out.Data();
}

std::string CellsFile(const std::vector<FCell>& Cells)
{
    FBinaryWriter Out;
    for (const FCell& C : Cells)
    {
        Out.I32(C.Row);
        Out.U16(C.Code);
        Out.U8(C.Column);
        Out.I32(C.Value);
    }
    return Out.Data();
}

std::vector<FCell> RowCells(const std::vector<FRow>& Rows)
{
    std::vector<FCell> Cells;
    for (const FRow& R : Rows)
    {
        // The code cell repeats the code as its value, so even a row without parameters yields a
        // cell. The row {3, 3, {{1, 2}}} becomes (3, 3, 0, 3) and (3, 3, 1, 2).
        Cells.push_back(FCell{R.Row, R.Code, 0, R.Code});
        for (const auto& [Column, Value] : R.Params)
            Cells.push_back(FCell{R.Row, R.Code, Column, Value});
    }
    return Cells;
}

void WriteEventFile(const std::string& Folder, const char* Name, const std::string& Bytes)
{
    namespace fs = std::filesystem;
    const fs::path Path = fs::path(Folder) / Name;
    // The stream does not create folders, so they have to exist before it opens the file; folders
    // already there are no error.
    fs::create_directories(Path.parent_path());
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    // A failed open is also caught here, because writing to a stream in a failed state does
    // nothing and leaves it failed.
    if (!Out)
        throw fs::filesystem_error("cannot write", Path, std::make_error_code(std::errc::io_error));
}

// If one write throws, the files written before it stay in place.
void WriteEventFiles(const std::string& Folder, const FEventScripts& Scripts)
{
    WriteEventFile(Folder, "Evt.dat", EventsFile(Scripts.Events));
    WriteEventFile(Folder, "Evt_Trig.dat", TouchesFile(Scripts.Touches));
    WriteEventFile(Folder, "Evt_SEA.dat", CellsFile(RowCells(Scripts.Rows)));
}
} // namespace ZkEventFiles
