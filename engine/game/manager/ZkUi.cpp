// The GUI face's operations: each forwards to the GUI controller when there is one.
#include "game/manager/ZkUi.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

// These compile-time checks tie the constants of ZkUi to those of the controller class, so a
// change on one side alone stops the build. ItemPageBytes is two single slots plus the watched
// bytes, the layout that ItemPageValues fills.
static_assert(ZkUi::RefreshOwnLooks == UBaseGUIController::REFRESH_OwnLooks);
static_assert(ZkUi::EmoticonCount == UBaseGUIController::EMOTICONS);
static_assert(ZkUi::ItemPageBytes == 2 + UBaseGUIController::WATCHED_BYTES);

namespace ZkUi
{
bool Present()
{
    return GGUIController != nullptr;
}

void HudMsg(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(Colour, Seconds, Text);
}

// The Big5 text is converted inside the test, so nothing is converted while there is no
// controller.
void HudMsg(const FColor& Colour, FLOAT Seconds, const char* Big5Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(Colour, Seconds, appBig5ToString(Big5Text));
}

void RedHud(const FString& Text, FLOAT Seconds)
{
    HudMsg(FColor(255, 0, 0, 255), Seconds, Text);
}

void RedHud(const char* Big5Text, FLOAT Seconds)
{
    HudMsg(FColor(255, 0, 0, 255), Seconds, Big5Text);
}

void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg_CheckLatestMsg(Colour, Seconds, Text);
}

void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const char* Big5Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg_CheckLatestMsg(Colour, Seconds, appBig5ToString(Big5Text));
}

// The colour comes from the GUI model, not from the controller, and is read anew for each notice,
// so a change of HUDNoticeColor shows from the next notice on. Without a model it falls back to an
// opaque yellow.
FColor NoticeColour()
{
    const FZkGUIDataMgr* Model = ZkGame::Ui();
    return Model ? Model->HUDNoticeColor : FColor(255, 240, 0, 255);
}

void NoticeHud(FLOAT Seconds, const FString& Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(NoticeColour(), Seconds, Text);
}

void NoticeHud(FLOAT Seconds, const char* Big5Text)
{
    NoticeHud(Seconds, appBig5ToString(Big5Text));
}

// The HUD gets the text first, then the chat window; ChatAndHud does the same in reverse. The two
// are not interchangeable where the order of the messages matters.
void HudAndChat(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    HudMsg(Colour, Seconds, Text);
    ChatLine(Text);
}

void ChatAndHud(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    ChatLine(Text);
    HudMsg(Colour, Seconds, Text);
}

// The text travels as the page's first parameter and the command as its second. False means that
// there is no controller or that the page did not open.
bool MessageBox(const FString& Text, const FString& Command)
{
    return OpenMenu(FString(TEXT("ZKGUI.ZK_MessageBox")), Text, Command);
}

bool MessageBox(const char* Big5Text, const FString& Command)
{
    return MessageBox(appBig5ToString(Big5Text), Command);
}

void UpdatePage(const FString& Page, INT Part)
{
    if (GGUIController)
        GGUIController->UpDateUI(Page, Part);
}

bool OpenMenu(const FString& Page, const FString& Param1, const FString& Param2)
{
    return GGUIController && GGUIController->eventOpenMenu(Page, Param1, Param2);
}

bool CloseMenu(const FString& Page)
{
    return GGUIController && GGUIController->eventCloseZKMenu(Page);
}

// This one does not test GGUIController itself; the answer is wholly that of ZkPageOpen.
bool PageOpen(const TCHAR* Page)
{
    return ZkPageOpen(Page);
}

bool ChatLine(const FChatWindowLine& Line)
{
    return GGUIController && GGUIController->MsgRcv(Line);
}

// The text overloads all end here: Big5 becomes an FString, that becomes a TCHAR pointer, and this
// builds the line for MsgRcv. Only Text and Kind are set; other fields keep what the constructor
// of FChatWindowLine leaves in them.
bool ChatLine(const TCHAR* Text, BYTE Kind)
{
    FChatWindowLine Line;
    Line.Text = Text;
    Line.Kind = Kind;
    return ChatLine(Line);
}

bool ChatLine(const FString& Text, BYTE Kind)
{
    return ChatLine(*Text, Kind);
}

bool ChatLine(const char* Big5Text, BYTE Kind)
{
    // The converted string is a temporary that lives until this whole expression is done, so the
    // pointer taken from it further down stays valid during the call.
    return ChatLine(appBig5ToString(Big5Text), Kind);
}

bool Modal(const FString& Page, const FString& OverPage, UBOOL bModal, BYTE Kind)
{
    return GGUIController && GGUIController->eventSetModal(Page, OverPage, bModal, Kind);
}

UFont* PlateFont()
{
    return GGUIController ? GGUIController->PlateFont : nullptr;
}

UFont* WideFont()
{
    return GGUIController ? GGUIController->WideFont : nullptr;
}

// Zero stands for no controller, so a caller that divides by the width must test it first.
INT ScreenWidth()
{
    return GGUIController ? GGUIController->ScreenWidth : 0;
}

INT ScreenHeight()
{
    return GGUIController ? GGUIController->ScreenHeight : 0;
}

FString ColorCode(FColor Colour)
{
    return GGUIController ? GGUIController->eventMakeColorCode(Colour) : FString();
}

INT FindObjByID(INT ItemID)
{
    return GGUIController ? GGUIController->FindObjByID(ItemID) : 0;
}

INT EventCondValue()
{
    return GGUIController ? GGUIController->EventCondValue : 0;
}

bool SaveRoleData()
{
    return GGUIController && GGUIController->SaveRoleDate();
}

// Without a controller the answer is 0, which a caller can't tell from a stored 0; where that
// matters, ask Present first.
BYTE MountSlot()
{
    return GGUIController ? GGUIController->MountSlot : 0;
}

BYTE RepairSlot()
{
    return GGUIController ? GGUIController->RepairSlot : 0;
}

BYTE CollectToolSlot()
{
    return GGUIController ? GGUIController->CollectToolSlot : 0;
}

void SetTargetWaitSlot(BYTE Slot)
{
    if (GGUIController)
        GGUIController->TargetWaitSlot = Slot;
}

BYTE LockEID(BYTE Slot)
{
    return GGUIController ? GGUIController->eventGetLockEID(Slot) : 0;
}

void SetLockItem(BYTE Slot, BYTE Kind)
{
    if (GGUIController)
        GGUIController->eventSetLockItem(Slot, Kind);
}

void RemoveLockItemByEID(BYTE EID)
{
    if (GGUIController)
        GGUIController->eventRemoveLockItemByEID(EID);
}

bool Busy()
{
    return GGUIController && GGUIController->IsBusy();
}

// The flags are added to those already pending, so requests made one after another don't cancel
// each other: 1 pending and 4 asked for gives 5. Without a controller the request is dropped, not
// kept for later.
void Refresh(DWORD Flags)
{
    if (GGUIController)
        GGUIController->RefreshFlags |= Flags;
}

BYTE GUIState()
{
    return GGUIController ? GGUIController->GUIState : 0;
}

INT SelectServerNo()
{
    return GGUIController ? GGUIController->SelectServerNo : 0;
}

DWORD ServerLineNo()
{
    return GGUIController ? GGUIController->ServerLineNo : 0;
}

FString RoleSavePath()
{
    return GGUIController ? GGUIController->GetRoleSavePath() : FString();
}

void ClearDnDItem()
{
    if (GGUIController)
        GGUIController->ClearDnDItem();
}

void CheckTrack()
{
    if (GGUIController)
        GGUIController->CheckTrack();
}

void QueueMessageBox(const FString& First, const FString& Second)
{
    if (GGUIController)
        GGUIController->eventSetMessageBoxQueue(First, Second);
}

void SetVisible(UBOOL bVisible)
{
    if (GGUIController)
        GGUIController->eventSetVisible(bVisible);
}

bool SwitchOpenMenu(const FString& Page, const FString& Param1, const FString& Param2)
{
    return GGUIController && GGUIController->eventSwitchOpenMenu(Page, Param1, Param2);
}

UMaterial* LoadTexture(BYTE Kind, const TCHAR* Name)
{
    return GGUIController ? GGUIController->LoadZKTexture(Kind, Name) : nullptr;
}

UMaterial* ItemTexture(WORD ItemID, BYTE Kind)
{
    return GGUIController ? GGUIController->LoadXQItemTex(ItemID, Kind) : nullptr;
}

UMaterial* SkillTexture(WORD SkillID)
{
    return GGUIController ? GGUIController->LoadVORNSkillTex(SkillID) : nullptr;
}

UMaterial* Emoticon(INT Id)
{
    // The range is tested before the array is read: valid numbers run from 0 to EMOTICONS - 1, and
    // anything else gives null.
    if (!GGUIController || Id < 0 || Id >= UBaseGUIController::EMOTICONS)
        return nullptr;
    return GGUIController->Emoticons[Id];
}

FString DecodeColorCode(ANSICHAR* Text)
{
    return GGUIController ? GGUIController->DecodeColorCodeString(Text) : FString();
}

BYTE BusyState(INT Index)
{
    // The whole && chain is the condition of the ?:, so the array is read only for index 0 or 1.
    // Index 2, for example, gives 0.
    return GGUIController && Index >= 0 && Index < 2 ? GGUIController->BusyStates[Index] : 0;
}

BYTE SellIndex(BYTE Slot)
{
    return GGUIController ? GGUIController->eventGetSellIndex(Slot) : 0;
}

DWORD SetRedIndex()
{
    return GGUIController ? GGUIController->eventGetbSetRedIndex() : 0;
}

bool GuideGUICondition(INT Condition)
{
    return GGUIController && GGUIController->CheckRookieGuideGUICondition(Condition);
}

INT MailToFile(MailStructType* Mail)
{
    return GGUIController ? GGUIController->MailToFile(Mail) : 0;
}

// The pointer leads into the controller itself: the caller doesn't own it and must not use it once
// the controller is gone.
FTraceArea* TraceArea()
{
    return GGUIController ? &GGUIController->TraceArea : nullptr;
}

// The array is taken by reference, so the compiler rejects a buffer of another size. On false
// neither Bytes nor Value has been written, so the caller must not read them unless it set them
// before.
bool ItemPageValues(BYTE (&Bytes)[ItemPageBytes], DWORD& Value)
{
    if (!GGUIController)
        return false;
    const UBaseGUIController& GUI = *GGUIController;
    Bytes[0] = GUI.TargetWaitSlot;
    Bytes[1] = GUI.RepairSlot;
    // The watched bytes follow the two slots, hence the offset of 2. The length is that of the
    // member, and the assertion on ItemPageBytes keeps room for WATCHED_BYTES of them.
    std::memcpy(Bytes + 2, GUI.WatchedBytes, sizeof(GUI.WatchedBytes));
    Value = GUI.WatchedValue;
    return true;
}
} // namespace ZkUi
