// An event script for the tests of the result rows and the trace: one
// event whose touches and rows are written as "Evt.dat", "Evt_Trig.dat" and
// "Evt_SEA.dat" (with the talk files beside them), loaded into the event
// manager of a game with a recording GUI and network.
#pragma once

#include "../GameRig.h"
#include "EventFileWriters.h"
#include "RecordingGUI.h"
#include "TestEnv.h"
#include "events/FZkEventMgr.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// A row of the row table: its code and the parameters a cell sets
// (column, value); the others stay unset.
struct FScriptRow
{
    INT Code;
    std::vector<std::pair<std::uint8_t, std::int32_t>> Params = {};
};
using FScriptRows = std::vector<FScriptRow>;

// The event trace's sentences (Big5), without their line ends.
inline std::vector<std::string> EventTraceLines(const FZkEventMgr& Events)
{
    std::vector<std::string> Lines;
    const std::string Text = ZkTest::Big5(Events.TraceText);
    for (size_t At = 0, End; (End = Text.find("\r\n", At)) != std::string::npos; At = End + 2)
        Lines.push_back(Text.substr(At, End - At));
    return Lines;
}

// The one event (index 0) of the script, its touches (from 1) and rows
// (from 1), written by the event files' writers.
class FEventScript
{
public:
    // The event's ID (the number the pipeline runs it under); its kind 5
    // has no NPC speaker.
    static constexpr DWORD EventID = 9001;

    // A touch with its condition, pass and fail rows; its number.
    INT Touch(const FScriptRows& Conds, const FScriptRows& Pass, const FScriptRows& Fail = {}, int Flag = 0)
    {
        ZkEventFiles::FTouch T;
        T.Flag = static_cast<std::int8_t>(Flag);
        std::tie(T.FirstCond, T.CondCount) = Add(Conds);
        std::tie(T.FirstPass, T.PassCount) = Add(Pass);
        std::tie(T.FirstFail, T.FailCount) = Add(Fail);
        Scripts.Touches.push_back(T);
        return static_cast<INT>(Scripts.Touches.size());
    }
    // The record of touch No (from 1): what Touch leaves at its defaults
    // (the mission hint, the key, the trigger type).
    ZkEventFiles::FTouch& TouchRecord(INT No) { return Scripts.Touches[static_cast<size_t>(No) - 1]; }
    void Write(const std::string& Folder) const
    {
        ZkEventFiles::FEventScripts Files = Scripts;
        Files.Events = {{EventID, 5, 1, static_cast<std::uint8_t>(Scripts.Touches.size())}};
        ZkEventFiles::WriteEventFiles(Folder, Files);
    }

private:
    // The rows appended to the table: (first row, count), (0, 0) for none.
    std::pair<std::int32_t, std::uint8_t> Add(const FScriptRows& Rows)
    {
        if (Rows.empty())
            return {0, 0};
        const std::int32_t First = NextRow;
        for (const FScriptRow& Row : Rows)
            Scripts.Rows.push_back({NextRow++, static_cast<std::uint16_t>(Row.Code), Row.Params});
        return {First, static_cast<std::uint8_t>(Rows.size())};
    }

    ZkEventFiles::FEventScripts Scripts;
    std::int32_t NextRow = 1; // row 0 is never a first row
};

// The game with its event manager; Load puts a script into it.
class EventScriptRig : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Events = Mgr->m_FZkEventMgr;
        GUI->Log.clear();
    }
    // The event folder of the installation, as the client's System/ sees it.
    static std::string Folder() { return ZkTest::InstallRoot() + "/Data/EventData/"; }
    void Load(const FEventScript& Script)
    {
        Script.Write(Folder());
        ASSERT_TRUE(Events->ReadEventData(FString(TEXT("..\\Data\\EventData\\"))));
        Events->CurEventIndex = 0;
    }
    // Touches the event, as the pipeline starts it.
    void Run() { Events->ClientTrigger(ETT_Touch, static_cast<INT>(FEventScript::EventID), true); }
    std::vector<std::string> TraceLines() const { return EventTraceLines(*Events); }
    size_t Sent() const
    {
        return Net->CallsTo("Send_EventTrigger").size() + Net->CallsTo("Send_EventTriggerB").size();
    }

    URecordingGUI* GUI = nullptr;
    FZkEventMgr* Events = nullptr;
};
