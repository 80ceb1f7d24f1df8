// Mission hints and plot state: an event's touches judged in a temporary
// mode, with the hint touch, its states and chain depth of their own. The
// conditions are judged as the pipeline judges them but with their trace
// off; the result rows are only looked at. The pipeline's own state
// (current touch, its states, the talk marker, the trace) stays as it is.
#include "events/EventConditionOperators.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventNPC.h"
#include "events/EventRange.h"

namespace
{
using namespace ZkEventCond;

// JudgeCondition's verdict for a code the client leaves to the server.
const BYTE UnknownCode = 3;
// Result codes the hint looks at.
const INT ResultEnd1 = 1, ResultEnd2 = 2, ResultChain = 3, ResultTalk = 201;
// The deepest chain depth that still follows a chain (61 touches).
const BYTE MaxHintChain = 60;

const BYTE NoNpcHint = 255;
const BYTE NoBlockHint = 5;
const BYTE BlockTalkHint = 1;

// Whether rows First to First + Count - 1 lie inside the row table (row 0
// excluded).
bool ValidRows(INT First, INT Count, INT RowCount)
{
    return ZkEventRangeFits(First, Count, RowCount - 1);
}

// The hint of an event's touch for trigger type touch, None for none or an
// error; with bBlock a talk met on the way answers the block's talk hint.
BYTE EventHint(FZkEventMgr& Mgr, INT EventIndex, BYTE None, bool bBlock)
{
    if (EventIndex < 0)
    {
        GNull->Logf(TEXT("Event not found in this NPC..."));
        return None;
    }
    const INT Touch = Mgr.GetInitTouch(EventIndex, ETT_Touch);
    if (!Touch)
    {
        GNull->Logf(TEXT("not find Event..."));
        return None;
    }
    Mgr.HintTouch = Touch;
    Mgr.TempConditionProcess();
    switch (Mgr.HintCondState)
    {
    case CONDSTATE_AskServer:
        return Mgr.Touches[Mgr.HintTouch].MissionHint;
    case CONDSTATE_Error:
        GNull->Logf(TEXT("Event error...,EvtIndex=%d"), EventIndex);
        return None;
    }
    if (!Mgr.TempResultProcess(EventIndex))
        Mgr.HintOutcome = OUTCOME_Unusable;
    if (bBlock && Mgr.bHintTalk)
        return BlockTalkHint;
    return Mgr.HintOutcome == OUTCOME_Unusable ? None : Mgr.Touches[Mgr.HintTouch].MissionHint;
}
} // namespace

bool FZkEventMgr::TempConditionProcess()
{
    HintCondState = CONDSTATE_Error;
    if (!Touches || HintTouch < 1 || HintTouch > TouchCount)
        return false;
    const R_EventTouch& Touch = Touches[HintTouch];
    if (!ValidRows(Touch.FirstCond, Touch.CondCount, RowCount))
        return false;
    const INT Last = Touch.FirstCond + Touch.CondCount - 1;
    BYTE Verdict = COND_True;
    for (INT Row = Touch.FirstCond; Row <= Last && Verdict == COND_True; Row++)
    {
        Verdict = JudgeCondition(Row, false);
        if (Verdict == UnknownCode)
        {
            HintCondState = CONDSTATE_AskServer;
            return true;
        }
    }
    switch (Verdict)
    {
    case COND_True:
        HintCondState = CONDSTATE_AllTrue;
        return true;
    case COND_AskServer:
        HintCondState = CONDSTATE_AskServer;
        return true;
    case COND_Malformed:
        HintCondState = CONDSTATE_Error;
        return false;
    }
    HintCondState = CONDSTATE_False;
    return false;
}

bool FZkEventMgr::TempResultProcess(INT EventIndex)
{
    if (!Touches || HintTouch < 1 || HintTouch > TouchCount)
        return false;
    const R_EventTouch& Touch = Touches[HintTouch];
    INT First = 0, Count = 0;
    if (HintCondState == CONDSTATE_AllTrue)
    {
        First = Touch.FirstPass;
        Count = Touch.PassCount;
    }
    else if (HintCondState == CONDSTATE_False)
    {
        First = Touch.FirstFail;
        Count = Touch.FailCount;
        if (First == 0 && Count == 0)
        {
            HintOutcome = OUTCOME_Finished;
            return true;
        }
    }
    else
        return false;
    if (!ValidRows(First, Count, RowCount))
        return false;

    // Only the first row decides.
    switch (Cell(First, 0))
    {
    case ResultEnd1:
    case ResultEnd2:
        HintOutcome = OUTCOME_Finished;
        break;
    case ResultChain:
    {
        const INT Param = Cell(First, 1);
        const long long Target = EventIndex >= 0 && EventIndex < EventCount && Param != EventUnset
                                     ? static_cast<long long>(Events[EventIndex].FirstTouch) + Param - 1
                                     : 0;
        if (Target >= 1 && Target <= TouchCount && Target != HintTouch &&
            Touches[Target].Flag == EventChainTarget && HintChainDepth <= MaxHintChain)
        {
            // The hint is read from the touch where the chain ends: the
            // hint touch is not put back.
            HintChainDepth++;
            HintTouch = static_cast<INT>(Target);
            TempTouchProcess(EventIndex);
            HintChainDepth--;
        }
        HintOutcome = OUTCOME_Finished;
        break;
    }
    case ResultTalk:
    {
        bHintTalk = 1;
        // Asked without starting: it opens nothing, and its marker is the
        // pipeline's.
        const BYTE Marker = TalkMarker;
        INT Out = 0;
        const BYTE Verdict = Ilvo_201Result_Talking(First, Out, false);
        TalkMarker = Marker;
        HintOutcome = Verdict == VERDICT_Server ? OUTCOME_Server : OUTCOME_Finished;
        break;
    }
    default:
        HintOutcome = OUTCOME_Server;
    }
    return true;
}

void FZkEventMgr::TempTouchProcess(INT EventIndex)
{
    if (HintTouch < 1 || HintTouch > TouchCount)
        return;
    TempConditionProcess();
    if (HintCondState == CONDSTATE_AllTrue || HintCondState == CONDSTATE_False)
        TempResultProcess(EventIndex);
    else if (HintCondState == CONDSTATE_Error)
        GNull->Logf(TEXT("Event error...,EvtIndex=%d"), EventIndex);
}

BYTE FZkEventMgr::MyMissionHint(INT LayoutIndex)
{
    guard(FZkEventMgr::MyMissionHint);
    HintChainDepth = 0;
    // Layout 0 is never filled: it has no NPC (answered as none).
    const R_NPCLayoutClient* Layout = EventNPC ? EventNPC->GetLayoutNPCByIndex(LayoutIndex) : nullptr;
    if (!Layout)
    {
        GNull->Logf(TEXT("There is no NPC of this NPC_NPC_LayoutIndex..."));
        return NoNpcHint;
    }
    return EventHint(*this, Layout->EventIndex, NoNpcHint, false);
    unguard;
}

BYTE FZkEventMgr::GetDPlotState(INT EventIndex)
{
    guard(FZkEventMgr::GetDPlotState);
    HintChainDepth = 0;
    return EventHint(*this, EventIndex, NoNpcHint, false);
    unguard;
}

BYTE FZkEventMgr::ChkBlockMissionHint(INT EventIndex)
{
    guard(FZkEventMgr::ChkBlockMissionHint);
    HintChainDepth = 0;
    bHintTalk = 0;
    return EventHint(*this, EventIndex, NoBlockHint, true);
    unguard;
}

BYTE FZkEventMgr::GetDPlotStateEx(INT EventIndex, BYTE Key)
{
    guard(FZkEventMgr::GetDPlotStateEx);
    HintChainDepth = 0;
    if (EventIndex < 0)
    {
        GNull->Logf(TEXT("Event not found in this NPC..."));
        return 0;
    }
    if (EventIndex >= EventCount || !Touches)
        return 0;
    const R_Event& Event = Events[EventIndex];
    const INT First = Event.FirstTouch;
    const long long Last = static_cast<long long>(First) + Event.TouchCount - 1;
    if (!Event.TouchCount || First < 1 || First > TouchCount || Last < 1 || Last > TouchCount)
        return 0;
    INT Found = 0;
    for (INT t = First; t <= Last && !Found; t++)
        if (Touches[t].StepTouchNo == Key)
            Found = t;
    if (!Found)
    {
        GNull->Logf(TEXT("not find Event..."));
        return 0;
    }
    HintTouch = Found;
    TempConditionProcess();
    HintTouch = 0;
    return HintCondState == CONDSTATE_AllTrue ? 1 : 0;
    unguard;
}
