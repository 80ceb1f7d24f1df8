// The result rows of a touch: the few results the client performs itself
// (end the event, chain to another touch, a talk without choices, a
// message), and the verdict whether the server must take the trigger over.
#include "events/EventTraceSentences.h"
#include "events/FZkEventMgr.h"
#include "events/EventRange.h"

namespace
{
// A chain may nest this deep at most: the depth is tested before it rises.
constexpr BYTE ChainDepthLimit = 60;

// The result codes the client knows.
enum : INT
{
    RESULT_End = 1,
    RESULT_End2 = 2,
    RESULT_Chain = 3,
    RESULT_Talk = 201,
    RESULT_StoreValue = 221,
    RESULT_ShowMsg = 223,
};
} // namespace

bool FZkEventMgr::ResultProcess()
{
    guard(FZkEventMgr::ResultProcess);
    if (!Touches || CurTouch < 1 || CurTouch > TouchCount)
        return false;
    const R_EventTouch& Touch = Touches[CurTouch];
    const bool bPassList = CondState == CONDSTATE_AllTrue;
    INT First = 0, Count = 0;
    if (bPassList)
    {
        First = Touch.FirstPass;
        Count = Touch.PassCount;
    }
    else if (CondState == CONDSTATE_False)
    {
        First = Touch.FirstFail;
        Count = Touch.FailCount;
        if (First == 0)
        {
            // No fail list: the event simply ends here.
            if (Count != 0)
                return false;
            ResultOutcome = OUTCOME_Finished;
            return true;
        }
    }
    else
        return false;

    if (!ZkEventRangeFits(First, Count, RowCount - 1))
        return false;
    const INT Last = First + Count - 1;

    // The verdict of the last handler; the rows without one go by it.
    BYTE Carried = VERDICT_Stop;
    // Goes on after a row without a handler by the carried verdict; false
    // when the pass stops.
    const auto GoOn = [&]()
    {
        if (Carried == VERDICT_Next)
            return true;
        ResultOutcome = Carried == VERDICT_Server ? OUTCOME_Server : OUTCOME_Finished;
        return false;
    };
    for (INT Row = First; Row <= Last; Row++)
    {
        switch (Cell(Row, 0))
        {
        case RESULT_End:
        case RESULT_End2:
            ResultOutcome = OUTCOME_Finished;
            if (!GoOn())
                return true;
            break;
        case RESULT_Chain:
            if (!ChainTo(Cell(Row, 1), bPassList))
            {
                ResultOutcome = OUTCOME_Finished;
                return true;
            }
            if (!GoOn())
                return true;
            break;
        case RESULT_Talk:
        {
            // A talk belongs to the client only as the list's last row.
            if (Row != Last)
            {
                ResultOutcome = OUTCOME_Server;
                return true;
            }
            INT Out = 0;
            const BYTE Verdict = Ilvo_201Result_Talking(Row, Out, true);
            if (Verdict == VERDICT_Next)
                ResultOutcome = Out == -1 ? OUTCOME_Finished : OUTCOME_Server;
            else
                ResultOutcome = Verdict == VERDICT_Server ? OUTCOME_Server : OUTCOME_Finished;
            return true;
        }
        case RESULT_StoreValue:
            StoredValue = static_cast<SWORD>(static_cast<WORD>(Cell(Row, 8) & 0xFFFF));
            ResultOutcome = OUTCOME_Server;
            return true;
        case RESULT_ShowMsg:
            Carried = Ilvo_223Result_ShowMsg(Row);
            if (Carried != VERDICT_Next)
            {
                ResultOutcome = Carried == VERDICT_Server ? OUTCOME_Server : OUTCOME_Finished;
                return true;
            }
            break;
        default: // the server's results
            ResultOutcome = OUTCOME_Server;
            return true;
        }
    }
    if (Carried == VERDICT_Next)
        ResultOutcome = OUTCOME_Finished;
    return true;
    unguard;
}

bool FZkEventMgr::ChainTo(INT Column1, bool bPassList)
{
    if (!Events || CurEventIndex < 0 || CurEventIndex >= EventCount)
        return false;
    // Wide, so that an unset column cannot wrap into a valid touch.
    const long long Target = static_cast<long long>(Events[CurEventIndex].FirstTouch) + Column1 - 1;
    if (Target < 1 || Target > TouchCount || Target == CurTouch || Touches[Target].Flag != EventChainTarget ||
        ChainDepth > ChainDepthLimit)
        return false;
    CurTouch = static_cast<INT>(Target);
    ChainDepth++;
    ResultOutcome = OUTCOME_Chaining;
    CondResult(bPassList ? EVTTRACE_ChainPass : EVTTRACE_ChainFail, Column1, false, ChainDepth);
    TouchProcess();
    if (ChainDepth > 0)
        ChainDepth--;
    return true;
}
