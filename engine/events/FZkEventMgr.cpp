#include "events/FZkEventMgr.h"

FZkEventMgr::FZkEventMgr()
{
    EventNPC.EventStr = &EventStr;
}

FZkEventMgr::~FZkEventMgr() {}

bool FZkEventMgr::CanBeNearLook(INT LayoutIndex, INT Member)
{
    return EventNPC.CanBeNearLook(LayoutIndex, Member);
}

FString FZkEventMgr::GetNpcName(INT LayoutIndex, BYTE Member)
{
    return EventNPC.GetNpcName(LayoutIndex, Member);
}

FString FZkEventMgr::GetNpcTitleName(INT LayoutIndex, BYTE Member)
{
    return EventNPC.GetNpcTitleName(LayoutIndex, Member);
}

BYTE FZkEventMgr::GetNPCMode(INT LayoutIndex, BYTE Member)
{
    return EventNPC.GetNPCMode(LayoutIndex, Member);
}

INT FZkEventMgr::GetOriginNPC(INT LayoutIndex, BYTE Member)
{
    return EventNPC.GetOriginNPC(LayoutIndex, Member);
}

WORD FZkEventMgr::GetNpcModelScale(INT LayoutIndex, BYTE Member)
{
    return EventNPC.GetNpcModelScale(LayoutIndex, Member);
}

WORD FZkEventMgr::GetNpcCollisionRadius(INT LayoutIndex, BYTE Member)
{
    return EventNPC.GetNpcCollisionRadius(LayoutIndex, Member);
}

BYTE FZkEventMgr::GetNpcCollisionHeight(INT LayoutIndex, BYTE Member)
{
    return EventNPC.GetNpcCollisionHeight(LayoutIndex, Member);
}

bool FZkEventMgr::GetAutoTalk(INT LayoutIndex, BYTE& Order, DWORD& CommonGroup, BYTE& CommonCount,
                              DWORD& FightGroup, BYTE& FightCount)
{
    Order = EventNPC.GetTalkMode(LayoutIndex);
    CommonGroup = EventNPC.GetCmnTalkNo(LayoutIndex);
    FightGroup = EventNPC.GetCmbtTalkNo(LayoutIndex);
    const INT Common = static_cast<INT>(CommonGroup), Fight = static_cast<INT>(FightGroup);
    CommonCount = static_cast<BYTE>(EventSpeech.GetAutoNum(Common));
    FightCount = static_cast<BYTE>(EventSpeech.GetAutoNum(Fight));
    return true;
}

bool FZkEventMgr::FindMyDynMarkData(BYTE, WORD)
{
    // The own role's event marks come with the event scripts.
    return false;
}

void FZkEventMgr::Trigger(BYTE, DWORD, WORD, INT)
{
    // The NPC's event script runs with the event code.
}

void FZkEventMgr::TriggerB(BYTE, eTriggerType, bool)
{
    // The block's event script runs with the event code.
}

const TArray<FZkMapBlock>* FZkEventMgr::GetMapBlock(INT SceneNo) const
{
    return MapBlocks.Find(SceneNo);
}
