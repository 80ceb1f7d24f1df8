// Result 201: a talk. One without choices or further parameters the client
// opens itself; any other the server runs.
#include "events/EventTraceSentences.h"
#include "events/FZkEventMgr.h"

namespace
{
// The talk's parameters that only the server can act on.
constexpr INT ServerColumns[] = {2, 3, 4, 5, 7, 8};
} // namespace

BYTE FZkEventMgr::Ilvo_201Result_Talking(INT Row, INT& Out, bool bStart)
{
    guard(FZkEventMgr::Ilvo_201Result_Talking);
    const INT DialogNo = Cell(Row, 1);
    if (DialogNo == EventUnset || DialogNo == 0)
        return VERDICT_Stop;
    for (INT Column : ServerColumns)
        if (Cell(Row, Column) != EventUnset)
        {
            Out = 0;
            return VERDICT_Server;
        }
    TalkMarker = 255;
    Out = -1;
    if (bStart)
    {
        RCV_Event_StartTalking(EventNumber, static_cast<DWORD>(DialogNo), false);
        bEventRunning = 1;
        CondResult(EVTTRACE_Talk, 0, false);
    }
    return VERDICT_Next;
    unguard;
}
