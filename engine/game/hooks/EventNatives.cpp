// The natives of the quest talk page: it reads the open talk on sentence by
// sentence and takes its last choice sentence as a list of options; and the
// bag page's use of a quest item, which offers its quest.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "events/FZkEventMgr.h"
#include "events/FZkEventStr.h"
#include "game/manager/ZkGame.h"

namespace
{
using ZkGame::Events;

FZkEventStr* Talk()
{
    FZkEventMgr* E = Events();
    return E ? E->EventStr : nullptr;
}
} // namespace

void UBaseGUIController::execGetNextSentence(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetNextSentence);
    FGUINativeSentence& P = *static_cast<FGUINativeSentence*>(Parms);
    FZkEventMgr* E = Events();
    P.ReturnValue = E ? E->GetNextSentence() : FString();
    unguard;
}

void UBaseGUIController::execHasSelection(UObject*, void* Parms)
{
    guard(UBaseGUIController::execHasSelection);
    FZkEventStr* T = Talk();
    static_cast<FGUINativeRetInt*>(Parms)->ReturnValue = T && T->HasSelection() ? 1 : 0;
    unguard;
}

void UBaseGUIController::execGetSelection(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetSelection);
    FGUINativeSelection& P = *static_cast<FGUINativeSelection*>(Parms);
    P.Options.Empty();
    if (FZkEventStr* T = Talk())
        P.Options = T->GetSelection();
    P.ReturnValue = P.Options.Num();
    unguard;
}

void UBaseGUIController::execCheckGetQuest(UObject*, void* Parms)
{
    guard(UBaseGUIController::execCheckGetQuest);
    const FGUINativeUseItem& P = *static_cast<FGUINativeUseItem*>(Parms);
    FZkEventMgr* E = Events();
    if (E && P.BagSlot >= 1 && P.BagSlot <= 0xFF && P.ItemID >= 0 && P.ItemID <= 0xFFFF)
        E->CheckGetQuest(static_cast<BYTE>(P.BagSlot), static_cast<WORD>(P.ItemID));
    unguard;
}

void UBaseGUIController::RegisterEventNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("GetNextSentence"), &execGetNextSentence},
        {TEXT("HasSelection"), &execHasSelection},
        {TEXT("GetSelection"), &execGetSelection},
        {TEXT("CheckGetQuest"), &execCheckGetQuest},
    };
    BindNatives(Natives);
}
