// The direct runner: runs a touch's result rows without judging its
// conditions (a touch with conditions goes to the server). Nothing in the
// client calls it; it is kept for the event tools that drive it.
#include "events/FZkEventMgr.h"

#include "data/ZKNet.h"
#include "events/EventConditionOperators.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "GameEngine.h"

#include <algorithm>

namespace
{
const TCHAR* const QuestTalkPage = TEXT("ZKGUI.XQ_QuestTalk");

// The bag counts a row of code 111 compares: (item column, count column).
const INT ItemPairs[][2] = {{2, 7},   {3, 8},   {4, 9},   {5, 10}, {11, 16},
                            {12, 17}, {13, 18}, {14, 19}, {15, 20}};

// Gotos nest at most this deep: a touch that goes to itself stops there
// instead of running until the stack is gone.
const INT MaxGotoDepth = 61;
INT GotoDepth = 0;

// The row codes the direct runner knows: the results it runs, and the
// conditions Check_State passes, judges or takes as the end.
enum : INT
{
    ROW_GotoTouch = 3,
    ROW_EndsCheck = 101, // ends the check as true, as 3 and 999 do
    ROW_SelfItem = 111,
    ROW_Dialogue = 201,
    ROW_AlwaysTrue = 999,
};

// The condition codes Check_State passes without judging them.
bool PassesUnjudged(INT Code)
{
    return (Code >= 102 && Code <= 110) || (Code >= 112 && Code <= 114) || Code == 117;
}

// The running flag: set by the runner, raised once more by a second run.
const BYTE RunningOnce = 1, RunningAgain = 7;

using ZkGame::Net;
} // namespace

void FZkEventMgr::Check_EventID(eTriggerType Type, BYTE TouchNo)
{
    guard(FZkEventMgr::Check_EventID);
    if (CurEventIndex < 0 || CurEventIndex >= EventCount)
        return;
    const R_Event& Event = Events[CurEventIndex];
    INT Touch = 0;
    if (TouchNo == 0)
    {
        for (INT k = 0; k < Event.TouchCount; k++)
        {
            const long long t = static_cast<long long>(Event.FirstTouch) + k;
            if (t >= 1 && t <= TouchCount && Touches[t].TriggerType == Type && Touches[t].Flag == 0)
            {
                Touch = static_cast<INT>(t);
                TouchOffset = k;
                break;
            }
        }
    }
    else if (Type == ETT_TouchNo)
    {
        // A touch outside the table is none.
        const long long t = static_cast<long long>(Event.FirstTouch) + TouchNo - 1;
        Touch = t >= 1 && t <= TouchCount ? static_cast<INT>(t) : 0;
        TouchOffset = TouchNo - 1;
    }
    if (!Touch || TouchOffset > Event.TouchCount || Touch < 1 || Touch > TouchCount)
        return;
    const R_EventTouch& T = Touches[Touch];
    if (T.FirstCond > 0 && static_cast<long long>(T.FirstCond) + T.CondCount - 1 > 0)
    {
        bClientRunning = RunningOnce;
        if (UZKNet* N = Net())
            N->Send_EventTrigger(NpcID, static_cast<BYTE>(Type));
        return;
    }
    if (bClientRunning == 0)
        bClientRunning = RunningOnce;
    else if (bClientRunning == RunningOnce)
        bClientRunning = RunningAgain;
    // Rows past the table hold nothing to run.
    const long long LastPass = static_cast<long long>(T.FirstPass) + T.PassCount - 1;
    RunEvent(T.FirstPass, static_cast<INT>(std::min<long long>(LastPass, RowCount - 1)));
    unguard;
}

void FZkEventMgr::RunEvent(INT FirstRow, INT LastRow)
{
    guard(FZkEventMgr::RunEvent);
    for (INT Row = FirstRow; Row <= LastRow; Row++)
    {
        const INT Code = Cell(Row, 0);
        if (Code == ROW_GotoTouch)
            ZEV_003_ClientGotoTouch(Row);
        else if (Code == ROW_Dialogue && CurEventIndex >= 0 && CurEventIndex < EventCount)
            ZEV_201_GenerallyDialogue(Events[CurEventIndex].EventID, Cell(Row, 1));
    }
    ReturnToIdle();
    unguard;
}

bool FZkEventMgr::ZEV_003_ClientGotoTouch(INT Row)
{
    if (GotoDepth >= MaxGotoDepth)
        return false;
    GotoDepth++;
    Check_EventID(ETT_TouchNo, static_cast<BYTE>(Cell(Row, 1)));
    GotoDepth--;
    return true;
}

bool FZkEventMgr::ZEV_201_GenerallyDialogue(DWORD EventID, INT DialogNo)
{
    guard(FZkEventMgr::ZEV_201_GenerallyDialogue);
    DialogEventID = EventID;
    if (!EventStr)
        return true;
    EventStr->FindDialogIdx(EventID, DialogNo);
    const FString First = EventStr->GetFirstSentence();
    const INT Count = EventStr->GetTotalSNum();
    if (ZkUi::Present())
    {
        if (ZkUi::PageOpen(QuestTalkPage))
            ZkUi::CloseMenu(QuestTalkPage);
        ZkUi::OpenMenu(QuestTalkPage, First, FString::Printf(TEXT("%d"), Count));
    }
    return true;
    unguard;
}

bool FZkEventMgr::Check_State(INT& FirstRow, INT& LastRow)
{
    bool bVerdict = false;
    bool bItemFailed = false;
    for (INT Row = FirstRow; Row <= LastRow; Row++)
    {
        if (bItemFailed)
            return false;
        const INT Code = Cell(Row, 0);
        if (Code == ROW_GotoTouch || Code == ROW_EndsCheck || Code == ROW_AlwaysTrue)
            return true;
        if (PassesUnjudged(Code))
            bVerdict = true;
        else if (Code == ROW_SelfItem)
        {
            bVerdict = ZEV_111_SelfItem(Row);
            bItemFailed = !bVerdict;
        }
        else
            return false;
    }
    return bVerdict;
}

bool FZkEventMgr::ZEV_111_SelfItem(INT& Row)
{
    const INT Operator = Cell(Row, 1);
    INT Pairs = 0;
    bool bAll = true;
    for (const auto& Pair : ItemPairs)
    {
        const INT Item = Cell(Row, Pair[0]);
        if (Item == EventUnset)
            break;
        const INT Have = ZkUi::FindObjByID(Item);
        const INT Want = Cell(Row, Pair[1]);
        if (Operator == ZkEventCond::OperatorAnyOne)
            return Have >= Want;
        Pairs++;
        bAll = bAll && ZkEventCond::Compare(Operator, Have, Want);
    }
    if (!ZkEventCond::IsComparison(Operator))
        return false;
    // Equal and at most need a pair to hold for.
    if ((Operator == ZkEventCond::OP_Equal || Operator == ZkEventCond::OP_AtMost) && Pairs == 0)
        return false;
    return bAll;
}
