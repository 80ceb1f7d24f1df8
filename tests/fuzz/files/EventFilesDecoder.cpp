// The three event files: one of them is the input, the others a small
// valid script, so that loading reaches the input wherever it stands; then
// every event is started as a touch and a click, which runs the conditions
// and results of whatever rows the touches name.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "EventFileWriters.h"
#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"

#include <string>

namespace EventFilesDecoderLocal
{
using namespace ZkEventFiles;

const char* const Names[] = {"Evt.dat", "Evt_Trig.dat", "Evt_SEA.dat"};

std::string ValidFile(INT Which)
{
    FTouch Touch;
    Touch.FirstCond = 1;
    Touch.CondCount = 1;
    Touch.FirstPass = 2;
    Touch.PassCount = 1;
    switch (Which)
    {
    case 0:
        return EventsFile({FEvent{1, 0, 1, 2}, FEvent{2, 6, 2, 1}});
    case 1:
        return TouchesFile({Touch, Touch});
    default:
        return CellsFile(RowCells({FRow{1, 999}, FRow{2, 201, {{1, 1}}}, FRow{3, 3, {{1, 2}}}}));
    }
}

void Decode(INT Which, const uint8_t* Data, size_t Size)
{
    for (INT i = 0; i < 3; i++)
    {
        const std::string Path = std::string("Data/EventData/") + Names[i];
        if (i == Which)
            ZkFuzz::WriteInstallFile(Path, Data, Size);
        else
            ZkFuzz::WriteInstallFile(Path, ValidFile(i));
    }
    FZkGameMgr* Mgr = ZkFuzz::FilesWorld().GetMgr();
    FZkEventMgr& Events = *Mgr->m_FZkEventMgr;
    Events.ReadEventData();
    for (INT e = -1; e <= Events.EventCount && e < 64; e++)
    {
        for (const eTriggerType Type : {ETT_Click, ETT_Touch})
        {
            Events.Init();
            Events.CurEventIndex = e;
            Events.ClientTrigger(Type, e, e % 2 == 0);
            Events.GetInitTouch(e, Type);
        }
        Events.GetDPlotState(e), Events.ChkBlockMissionHint(e), Events.GetDPlotStateEx(e, 0);
        Events.Init();
        Events.CurEventIndex = e;
        Events.Check_EventID(ETT_Touch, 0);
        Events.Check_EventID(ETT_TouchNo, 2);
    }
    Events.Init();
    Events.FreeEventData();
}

void DecodeEvents(const uint8_t* Data, size_t Size)
{
    Decode(0, Data, Size);
}
void DecodeTouches(const uint8_t* Data, size_t Size)
{
    Decode(1, Data, Size);
}
void DecodeCells(const uint8_t* Data, size_t Size)
{
    Decode(2, Data, Size);
}

ZK_FUZZ_DECODER(files, "Evt.dat", DecodeEvents)
ZK_FUZZ_DECODER(files, "Evt_Trig.dat", DecodeTouches)
ZK_FUZZ_DECODER(files, "Evt_SEA.dat", DecodeCells)
} // namespace EventFilesDecoderLocal
