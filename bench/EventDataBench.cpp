// The event data of a full game (60,000 strings, 20,000 events, 60,000
// touches, 500,000 row cells): loading it against a raw read of the same
// bytes in one run, and the event strings by ID through the load's index against the
// scan of every entry that it replaced.
#include "BenchPair.h"
#include "EventDataWriters.h"
#include "EventFileWriters.h"
#include "TestEnv.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventStr.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace EventDataBenchLocal
{
const int StringCount = 60000;
const int EventCount = 20000;
const int TouchCount = 60000;
const int CellCount = 500000;
const int CellsPerRow = 5;
const char* const Files[] = {"Evt.dat",   "Evt_Trig.dat", "Evt_SEA.dat", "Talk1.dat",
                             "Talk2.dat", "Str1.dat",     "StrAll.dat"};

std::string Folder()
{
    return ZkTest::InstallRoot() + "/Data/EventData/";
}

ZkEventFiles::FEventScripts Scripts()
{
    using namespace ZkEventFiles;
    FEventScripts S;
    for (int e = 0; e < EventCount; e++)
        S.Events.push_back(FEvent{static_cast<std::uint32_t>(e + 1), 0, 3 * e + 1, 3});
    for (int t = 0; t < TouchCount; t++)
    {
        FTouch T;
        T.Flag = t % 3 ? -34 : 0;
        T.FirstCond = (t * 2) % (CellCount / CellsPerRow - 2) + 1;
        T.CondCount = 1;
        T.FirstPass = T.FirstCond + 1;
        T.PassCount = 1;
        S.Touches.push_back(T);
    }
    for (int r = 1; r <= CellCount / CellsPerRow; r++)
        S.Rows.push_back(FRow{r, 110, {{2, 1}, {6, r}, {11, 1}, {20, -r}}});
    return S;
}

// Strings 1 to 60,000 in the order 2, 1, 4, 3, ... with every hundredth ID
// given a second, later entry (which the lookup must not answer).
void WriteStrings()
{
    ZkEventFiles::FTextFiles Texts;
    for (int i = 0; i < StringCount; i++)
    {
        const int ID = i % 2 ? i : i + 2;
        Texts.AddString(ID, "字串" + std::to_string(ID));
        if (ID % 100 == 0)
            Texts.AddString(ID, "later");
    }
    Texts.AddTalk(1, {{2, "你好"}});
    Texts.Write(Folder());
}

// Written once, on first use.
void WriteData()
{
    static bool bWritten = false;
    if (bWritten)
        return;
    bWritten = true;
    if (ZkTest::InstallRoot().empty())
    {
        ZkTest::StartCore();
        std::atexit(ZkTest::StopCore);
    }
    ZkEventFiles::WriteEventFiles(Folder(), Scripts());
    WriteStrings();
}

// The floor: the same files read whole into memory of their own.
bool RawRead()
{
    for (const char* File : Files)
    {
        FILE* F = std::fopen((Folder() + File).c_str(), "rb");
        if (!F)
            return false;
        std::fseek(F, 0, SEEK_END);
        const long Size = std::ftell(F);
        std::fseek(F, 0, SEEK_SET);
        std::unique_ptr<char[]> Buffer(new char[static_cast<size_t>(Size) + 1]);
        benchmark::DoNotOptimize(std::fread(Buffer.get(), 1, static_cast<size_t>(Size), F));
        std::fclose(F);
        benchmark::DoNotOptimize(Buffer.get());
    }
    return true;
}

// The load and the raw read in turn; the load at most twice the read.
void BM_LoadEventData(benchmark::State& State)
{
    WriteData();
    const FString Dir(appFromUtf8(Folder().c_str()).c_str());
    auto Events = std::make_unique<FZkEventMgr>();
    ZkBench::FBenchPair Pair(State);
    bool bWhole = true, bRead = true;
    for (auto _ : State)
        Pair.Run(
            [&]
            {
                Events->ReadEventData(Dir);
                Events->EventStr->Read_Str_File();
                bWhole = bWhole && Events->EventCount == EventCount && Events->TouchCount == TouchCount &&
                         Events->RowCount == CellCount / CellsPerRow + 1 &&
                         Events->EventStr->Entries.Num() >= StringCount;
            },
            [&] { bRead = RawRead() && bRead; });
    if (!bWhole)
        State.SkipWithError("the event data did not load whole");
    else if (!bRead)
        State.SkipWithError("a file is missing");
    Pair.Report("load", "raw_read", 2.0);
}
BENCHMARK(BM_LoadEventData)->UseManualTime()->Unit(benchmark::kMillisecond);

// The lookup it replaced: the first entry with the ID, by a scan of all.
FString ScanEventString(const FZkEventStr& Str, WORD ID)
{
    for (INT i = 1; i < Str.Entries.Num(); i++)
        if (Str.Entries(i).StringID == ID)
            return Str.Entries(i).TextStart > 0
                       ? Str.RunText(Str.Entries(i).TextStart, Str.Entries(i).TextUnits, true)
                       : FString();
    return FString();
}

const std::vector<WORD>& LookedUp()
{
    static std::vector<WORD> IDs;
    if (IDs.empty())
        for (int k = 0; k < 2000; k++)
            IDs.push_back(static_cast<WORD>((k * 7919) % StringCount + 1));
    return IDs;
}

FZkEventStr& LoadedStrings()
{
    WriteData();
    static FZkEventStr* Str = new FZkEventStr();
    return *Str;
}

void BM_EventStringIndexed(benchmark::State& State)
{
    const FZkEventStr& Str = LoadedStrings();
    for (const WORD ID : LookedUp())
        if (Str.GetEventString(ID) != ScanEventString(Str, ID))
        {
            State.SkipWithError("the index answers otherwise than the scan");
            return;
        }
    for (auto _ : State)
        for (const WORD ID : LookedUp())
            benchmark::DoNotOptimize(Str.GetEventString(ID));
    State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(LookedUp().size()));
}
BENCHMARK(BM_EventStringIndexed)->Unit(benchmark::kMicrosecond);

void BM_EventStringScan(benchmark::State& State)
{
    const FZkEventStr& Str = LoadedStrings();
    for (auto _ : State)
        for (const WORD ID : LookedUp())
            benchmark::DoNotOptimize(ScanEventString(Str, ID));
    State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(LookedUp().size()));
}
BENCHMARK(BM_EventStringScan)->Unit(benchmark::kMicrosecond);
} // namespace EventDataBenchLocal
