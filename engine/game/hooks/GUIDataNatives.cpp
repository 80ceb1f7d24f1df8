// Natives of the GUI controller that the pages call on the UI data model:
// the timer pump with the time since its last call, the chat guard before a
// line is sent, the stored answers of the yes/no and text boxes, and the
// player's request to leave.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
namespace GUIDataNativesLocal
{
template <class P> P& Parms(void* V)
{
    return *static_cast<P*>(V);
}
} // namespace GUIDataNativesLocal

// Runs a stored operation once: the box is answered.
bool Answer(FZkGUIDataMgr::FAnswerProc& Stored)
{
    const FZkGUIDataMgr::FAnswerProc Proc = Stored;
    if (!Proc)
        return false;
    Proc();
    return true;
}

bool AnswerEdit(FZkGUIDataMgr::FEditProc Proc, const FString& Text)
{
    if (!Proc)
        return false;
    Proc(Text);
    return true;
}
} // namespace

void UBaseGUIController::execDelayTimeSet(UObject*, void* P)
{
    guard(UBaseGUIController::execDelayTimeSet);
    if (FZkGUIDataMgr* Data = ZkGame::Ui())
        Data->DelayTimeSet(GUIDataNativesLocal::Parms<FGUINativeDelta>(P).DeltaSeconds);
    unguard;
}

void UBaseGUIController::execTalkSend(UObject*, void* P)
{
    guard(UBaseGUIController::execTalkSend);
    FZkGUIDataMgr* Data = ZkGame::Ui();
    GUIDataNativesLocal::Parms<FGUINativeRetBool>(P).ReturnValue = Data && Data->TalkSend();
    unguard;
}

void UBaseGUIController::execMsgBoxYes(UObject*, void* P)
{
    guard(UBaseGUIController::execMsgBoxYes);
    FZkGUIDataMgr* Data = ZkGame::Ui();
    GUIDataNativesLocal::Parms<FGUINativeRetBool>(P).ReturnValue = Data && Answer(Data->MsgBoxYes);
    unguard;
}

void UBaseGUIController::execMsgBoxNo(UObject*, void* P)
{
    guard(UBaseGUIController::execMsgBoxNo);
    FZkGUIDataMgr* Data = ZkGame::Ui();
    GUIDataNativesLocal::Parms<FGUINativeRetBool>(P).ReturnValue = Data && Answer(Data->MsgBoxNo);
    unguard;
}

void UBaseGUIController::execEditBoxOk(UObject*, void* P)
{
    guard(UBaseGUIController::execEditBoxOk);
    FGUINativeEditAnswer& R = GUIDataNativesLocal::Parms<FGUINativeEditAnswer>(P);
    FZkGUIDataMgr* Data = ZkGame::Ui();
    R.ReturnValue = Data && AnswerEdit(Data->EditBoxOk, R.Text);
    unguard;
}

void UBaseGUIController::execEditBoxCancel(UObject*, void* P)
{
    guard(UBaseGUIController::execEditBoxCancel);
    FGUINativeEditAnswer& R = GUIDataNativesLocal::Parms<FGUINativeEditAnswer>(P);
    FZkGUIDataMgr* Data = ZkGame::Ui();
    R.ReturnValue = Data && AnswerEdit(Data->EditBoxCancel, R.Text);
    unguard;
}

void UBaseGUIController::execProcesstoExit(UObject*, void*)
{
    guard(UBaseGUIController::execProcesstoExit);
    if (GZkGameMgr)
        GZkGameMgr->ProcesstoExit();
    unguard;
}

void UBaseGUIController::RegisterGUIDataNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("DelayTimeSet"), &execDelayTimeSet},   {TEXT("TalkSend"), &execTalkSend},
        {TEXT("MsgBoxYes"), &execMsgBoxYes},         {TEXT("MsgBoxNo"), &execMsgBoxNo},
        {TEXT("EditBoxOk"), &execEditBoxOk},         {TEXT("EditBoxCancel"), &execEditBoxCancel},
        {TEXT("ProcesstoExit"), &execProcesstoExit},
    };
    BindNatives(Natives);
}
