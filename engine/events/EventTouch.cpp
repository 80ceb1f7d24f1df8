// Judging one touch: its conditions, then its results; what the client
// cannot judge or run is handed to the server by sending the trigger again
// (the server judges the touch itself: no verdict or row is sent).
#include "events/FZkEventMgr.h"

#include "events/EventTraceSentences.h"

#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

namespace
{
using ZkGame::Net;
} // namespace

void FZkEventMgr::TouchProcess()
{
    guard(FZkEventMgr::TouchProcess);
    if (CurTouch < 1 || CurTouch > TouchCount)
        return;
    ConditionProcess();
    switch (CondState)
    {
    case CONDSTATE_Error:
        ReturnToIdle();
        GNull->Logf(TEXT("Event error...,EvtIndex=%d"), CurEventIndex);
        return;
    case CONDSTATE_AskServer:
        // The server judges the touch: the event does not end here (a
        // stale outcome of the event before would trace its end).
        ResultOutcome = OUTCOME_Server;
        SendTrigger();
        return;
    case CONDSTATE_AllTrue:
    case CONDSTATE_False:
        ResultProcess();
        if (ResultOutcome == OUTCOME_Server)
        {
            SendTrigger();
            CondResult(bFromNpc ? EVTTRACE_SentNpc : EVTTRACE_SentBlock, static_cast<INT>(EventNumber),
                       false);
        }
        return;
    default:
        return;
    }
    unguard;
}

void FZkEventMgr::SendTrigger()
{
    UZKNet* N = Net();
    if (!N)
        return;
    if (bFromNpc)
        N->Send_EventTrigger(NpcID, static_cast<BYTE>(TriggerType));
    else
        N->Send_EventTriggerB(BlockNo, static_cast<BYTE>(TriggerType));
}
