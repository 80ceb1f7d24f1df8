// The entry side of the event scripts: a click or touch on an NPC, a walk
// into a map block, or an animation that names a block starts the event's
// first touch, which the client judges as far as it can.
#include "events/FZkEventMgr.h"

#include "events/EventTraceSentences.h"
#include "data/ZKNet.h"
#include "events/FZkEventBlock.h"
#include "events/FZkEventNPC.h"
#include "game/manager/GameGlobals.h"
#include "events/EventRange.h"
#include "game/manager/ZkGame.h"

// Starts the event of an NPC layout. The result 1 does not say that a touch ran: the answer of
// ClientTrigger is not passed on.
INT FZkEventMgr::Trigger(eTriggerType Type, INT InNpcID, INT LayoutIndex, BYTE)
{
    guard(FZkEventMgr::Trigger);
    // A second trigger would overwrite the event index, NPC and touch that the running event still
    // uses.
    if (bClientRunning)
    {
        GNull->Logf(TEXT("Quorvel: Cannot Trigger NPC, in event running..."));
        return 0;
    }
    // Layout 0 is never filled: only 1 to the layout count are layouts.
    const R_NPCLayoutClient* Layout = EventNPC ? EventNPC->GetLayoutNPCByIndex(LayoutIndex) : nullptr;
    if (LayoutIndex < 1 || !Layout)
    {
        GNull->Logf(TEXT("There is no NPC of this NPC_NPC_LayoutIndex..."));
        return 0;
    }
    // Leaving here keeps the stored event index and NPC as they were, and ensures the index is not
    // negative when it is used below.
    if (Layout->EventIndex < 0)
        return 0;
    CurEventIndex = Layout->EventIndex;
    NpcID = static_cast<DWORD>(InNpcID);
    switch (Type)
    {
    case ETT_Click:
        GNull->Logf(TEXT("Quorvel: in Click Trigger..."));
        return 1;
    case ETT_Touch:
        // Touch numbers start at 1, so a first touch of 0 means the event has none.
        if (CurEventIndex >= EventCount || Events[CurEventIndex].FirstTouch == 0)
            return 0;
        ClientTrigger(ETT_Touch, static_cast<INT>(Layout->EventID), true);
        return 1;
    default:
        GNull->Logf(TEXT("Quorvel: Cannot Trigger wrong type..."));
        return 1;
    }
    unguard;
}

INT FZkEventMgr::TriggerB(BYTE InBlockNo, eTriggerType Type, bool bCheckHint)
{
    guard(FZkEventMgr::TriggerB);
    if (bClientRunning)
    {
        GNull->Logf(TEXT("Quorvel: Cannot Trigger Block, I am in event..."));
        return 0;
    }
    INT Entry = 0;
    const INT Number = InBlockNo;
    if (Number == 0 || !EventBlock || !EventBlock->GetMapCount())
    {
        GNull->Logf(TEXT("Quorvel: There is no Block of this Block_LayoutIdx..."));
        return 0;
    }
    if (!EventBlock->BlockHasEvent(Number, Entry))
        return 0;
    // For other types the call only answers that the block has an event; nothing is stored or
    // started.
    if (Type != ETT_Touch)
        return 1;
    // BlockHasEvent has set Entry and checked that Number lies within that map's blocks, so both
    // indexes hold.
    const R_MapJumpClient& Block = EventBlock->GetMapEntry(Entry).Blocks[Number];
    // Must be set before ClientTrigger, because SendTrigger reads it when the event goes to the
    // server.
    BlockNo = InBlockNo;
    CurEventIndex = Block.EventIndex;
    // Without the hint check the value is 1, so the stop below is sent. A hint outside 1 to 3
    // skips only the stop; the event still starts.
    const BYTE Hint = bCheckHint ? ChkBlockMissionHint(CurEventIndex) : 1;
    if (Hint >= 1 && Hint <= 3 && ZkGame::Root())
        ZkGame::SendStop(UZKNet::MOVE_Stop, true);
    ClientTrigger(ETT_Touch, static_cast<INT>(Block.ID), false);
    return 1;
    unguard;
}

INT FZkEventMgr::TriggerB_CallbyCondition(BYTE Kind, WORD Value)
{
    guard(FZkEventMgr::TriggerB_CallbyCondition);
    const INT Place = ZkGame::CurEvtBlockTableIndex();
    const R_MapJumpClient* Block = ZkGame::CurEvtBlock(Place);
    if (!Block || Block->ConditionCode != Kind)
        return 0;
    const WORD Wanted = static_cast<WORD>(Block->ConditionValue);
    // A wanted value of 0 accepts any value; a wanted 5 refuses 7.
    if (Wanted != 0 && Wanted != Value)
        return 0;
    // Place counts from 0 and block numbers from 1, so place 0 triggers block 1.
    TriggerB(static_cast<BYTE>(Place + 1), ETT_Touch, false);
    return 1;
    unguard;
}

// Stores who triggered what, then judges the touch. These fields must be complete before
// TouchProcess, which may send the trigger to the server from them.
bool FZkEventMgr::ClientTrigger(eTriggerType Type, INT InEventNumber, bool bInFromNpc)
{
    guard(FZkEventMgr::ClientTrigger);
    ChainDepth = 0;
    const INT Touch = GetInitTouch(CurEventIndex, Type);
    if (!Touch)
    {
        GNull->Logf(TEXT("not find Event..."));
        return false;
    }
    CurTouch = Touch;
    bFromNpc = bInFromNpc ? 1 : 0;
    EventNumber = static_cast<DWORD>(InEventNumber);
    TriggerType = static_cast<DWORD>(Type);
    CondResult(EVTTRACE_Start, InEventNumber, false);
    TouchProcess();
    // Only an event finished on the client gets an end sentence, and its true argument writes the
    // trace to the file. One handed to the server stays in memory until a later save.
    if (ResultOutcome == OUTCOME_Finished)
        CondResult(EVTTRACE_End, InEventNumber, true);
    return true;
    unguard;
}

INT FZkEventMgr::GetInitTouch(INT EventIndex, eTriggerType Type)
{
    if (EventIndex < 0 || EventIndex >= EventCount || (Type != ETT_Click && Type != ETT_Touch))
        return 0;
    const R_Event& Event = Events[EventIndex];
    if (!ZkEventRangeFits(Event.FirstTouch, Event.TouchCount, TouchCount))
        return 0;
    const INT First = Event.FirstTouch;
    // A first touch of 12 with a count of 3 gives 12 to 14. If their flags are 0, 0 and 1, only 12
    // and 13 are tried, and the first whose type matches wins.
    const INT Last = First + Event.TouchCount - 1;
    // Only the leading touches of flag 0 can start the event.
    for (INT t = First; t <= Last && Touches[t].Flag == 0; t++)
        if (Touches[t].TriggerType == Type)
            return t;
    return 0;
}
