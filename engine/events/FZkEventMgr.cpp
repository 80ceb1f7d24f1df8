// The event manager's life: its stores, its idle state and what it
// forwards to the stores.
#include "events/FZkEventMgr.h"

#include "events/FZkEventBlock.h"

FZkEventMgr::FZkEventMgr()
{
    EventBlock = new FZkEventBlock;
    // Made before the NPC and speech stores, because both are handed this pointer below.
    EventStr = new FZkEventStr;
    EventNPC = new FZkEventNPC;
    EventNPC->EventStr = EventStr;
    m_FZkEventPlot = new FZkEventPlot;
    EventSpeech = new FZkEventSpeech(EventStr);
    TraceLines = 0;
    Init();
    // The result is not looked at: with a file missing the manager still comes up, and Cell
    // answers EventUnset as long as there is no row table.
    ReadEventData();
}

FZkEventMgr::~FZkEventMgr()
{
    delete EventBlock;
    delete EventStr;
    delete EventNPC;
    delete m_FZkEventPlot;
    delete EventSpeech;
    FreeEventData();
}

void FZkEventMgr::Init()
{
    ReturnToIdle();
    TouchOffset = 0;
    bEventRunning = 0;
    DialogEventID = 0;
}

// Clears the client's side only. The server-talk flag and DialogEventID stay as they are, so the
// end of a client event does not mark an open server talk as closed; Init clears those two itself.
void FZkEventMgr::ReturnToIdle()
{
    bClientRunning = 0;
    TalkMarker = 0;
    CurTouch = 0;
    EventNumber = 0;
    ChainDepth = 0;
    // Not a mark for "none", as Events counts from 0; CurTouch counts from 1, so its 0 is what
    // tells that nothing is current.
    CurEventIndex = 0;
}

bool FZkEventMgr::CanBeNearLook(INT LayoutIndex, INT Member)
{
    return EventNPC && EventNPC->CanBeNearLook(LayoutIndex, Member);
}

FString FZkEventMgr::GetNpcName(INT LayoutIndex, BYTE Member)
{
    // Without a store the name is empty, the same answer the store gives for an unknown layout.
    return EventNPC ? EventNPC->GetNpcName(LayoutIndex, Member) : FString();
}

FString FZkEventMgr::GetNpcTitleName(INT LayoutIndex, BYTE Member)
{
    return EventNPC ? EventNPC->GetNpcTitleName(LayoutIndex, Member) : FString();
}

BYTE FZkEventMgr::GetNPCMode(INT LayoutIndex, BYTE Member)
{
    return EventNPC ? EventNPC->GetNPCMode(LayoutIndex, Member) : 0;
}

INT FZkEventMgr::GetOriginNPC(INT LayoutIndex, BYTE Member)
{
    return EventNPC ? EventNPC->GetOriginNPC(LayoutIndex, Member) : 0;
}

bool FZkEventMgr::CanBeAttack(INT LayoutIndex, BYTE Member)
{
    return EventNPC && EventNPC->CanBeAttack(LayoutIndex, Member);
}

WORD FZkEventMgr::GetNpcModelScale(INT LayoutIndex, BYTE Member)
{
    return EventNPC ? EventNPC->GetNpcModelScale(LayoutIndex, Member) : 0;
}

WORD FZkEventMgr::GetNpcCollisionRadius(INT LayoutIndex, BYTE Member)
{
    return EventNPC ? EventNPC->GetNpcCollisionRadius(LayoutIndex, Member) : 0;
}

BYTE FZkEventMgr::GetNpcCollisionHeight(INT LayoutIndex, BYTE Member)
{
    return EventNPC ? EventNPC->GetNpcCollisionHeight(LayoutIndex, Member) : 0;
}

bool FZkEventMgr::GetAutoTalk(INT LayoutIndex, BYTE& Order, DWORD& CommonGroup, BYTE& CommonCount,
                              DWORD& FightGroup, BYTE& FightCount)
{
    // Only a single NPC's layout has talks. For another kind these three calls give 0, and the
    // speech store is then asked for the length of group 0.
    Order = EventNPC->GetTalkMode(LayoutIndex);
    CommonGroup = EventNPC->GetCmnTalkNo(LayoutIndex);
    FightGroup = EventNPC->GetCmbtTalkNo(LayoutIndex);
    const INT Common = static_cast<INT>(CommonGroup), Fight = static_cast<INT>(FightGroup);
    CommonCount = static_cast<BYTE>(EventSpeech->GetAutoNum(Common));
    FightCount = static_cast<BYTE>(EventSpeech->GetAutoNum(Fight));
    return true;
}

TArray<R_MapJumpClient*>* FZkEventMgr::GetMapBlock(INT MapNo)
{
    // Null covers both a missing store and a map without an entry.
    return EventBlock ? EventBlock->GetMapBlock(MapNo) : nullptr;
}

FString FZkEventMgr::GetNextSentence()
{
    return EventStr ? EventStr->GetNextSentence() : FString();
}

FString FZkEventMgr::GetPrevSentence()
{
    return EventStr ? EventStr->GetPrevSentence() : FString();
}
