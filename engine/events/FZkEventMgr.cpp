#include "events/FZkEventMgr.h"

FZkEventMgr::FZkEventMgr() {}

FZkEventMgr::~FZkEventMgr() {}

bool FZkEventMgr::CanBeNearLook(INT, INT)
{
    // The NPC modes that refuse the close-up come with the event NPC data;
    // without them every NPC may be shown.
    return true;
}

bool FZkEventMgr::FindMyDynMarkData(BYTE, WORD)
{
    // The own role's event marks come with the event scripts.
    return false;
}

bool FZkEventMgr::FindMyBoolMarkData(WORD)
{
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
