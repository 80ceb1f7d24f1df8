// The bytes of the event data files, built from their documented layouts,
// for the sample installation and for the tests' fixtures. Each writer
// returns the whole file; WriteEventFiles puts the three event files into
// an event folder. Records are given field by field (no client record type
// is used), so a layout fault in the reader shows against these bytes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZkEventFiles
{
// "Evt.dat": one 34-byte event record.
struct FEvent
{
    std::uint32_t EventID = 0;
    std::uint8_t Kind = 0;
    std::int32_t FirstTouch = 0; // from 1
    std::uint8_t TouchCount = 0;
};

// "Evt_Trig.dat": one 24-byte touch record (the file's first is touch 1).
struct FTouch
{
    std::int8_t Flag = 0; // 0 initial, -34 a chain target
    std::uint16_t StepTouchNo = 0;
    std::int32_t FirstCond = 0;
    std::uint8_t CondCount = 0;
    std::int32_t FirstPass = 0;
    std::uint8_t PassCount = 0;
    std::int32_t FirstFail = 0;
    std::uint8_t FailCount = 0;
    std::uint8_t TriggerType = 2; // 1 click, 2 touch
    std::uint8_t MissionHint = 0;
};

// "Evt_SEA.dat": one 11-byte cell of the row table.
struct FCell
{
    std::int32_t Row = 0;
    std::uint16_t Code = 0;
    std::uint8_t Column = 0;
    std::int32_t Value = 0;
};

// A row of the row table: its code and the parameters it sets (column 1 to
// 20, value); the others stay unset.
struct FRow
{
    std::int32_t Row = 0;
    std::uint16_t Code = 0;
    std::vector<std::pair<std::uint8_t, std::int32_t>> Params = {};
};

std::string EventsFile(const std::vector<FEvent>& Events);
std::string TouchesFile(const std::vector<FTouch>& Touches);
std::string CellsFile(const std::vector<FCell>& Cells);
// The cells of the rows in the order given (give them in ascending rows):
// a row's code cell (column 0 holding the code), then one cell for each
// parameter.
std::vector<FCell> RowCells(const std::vector<FRow>& Rows);

// The three files of an event script set.
struct FEventScripts
{
    std::vector<FEvent> Events;
    std::vector<FTouch> Touches;
    std::vector<FRow> Rows;
};
// Writes "Evt.dat", "Evt_Trig.dat" and "Evt_SEA.dat" into Folder (made when
// missing); throws std::filesystem::filesystem_error when one cannot be
// written.
void WriteEventFiles(const std::string& Folder, const FEventScripts& Scripts);
// Writes one file of the event folder (made when missing).
void WriteEventFile(const std::string& Folder, const char* Name, const std::string& Bytes);
} // namespace ZkEventFiles
