// The game's face to the GUI package for what most rooms ask of it: a HUD
// line, a page refreshed, a menu opened or closed, whether a page is open, a
// chat line and a modal box. Each does nothing (and answers false) while
// there is no GUI controller. Texts given as const char* are the game's
// Big5 literals; page names are the package's class names.
#pragma once

#include "Core.h"

class UFont;
class UMaterial;
struct MailStructType;
struct FTraceArea;

// A line of the chat window as the GUI controller's MsgRcv takes it: its
// text and kind, the item links and the extra bytes the receive side
// decoded, and who spoke it. Everything but the text is optional.
struct FChatWindowLine
{
    const TCHAR* Text = nullptr;
    BYTE ExtCount = 0;
    const BYTE* ExtA = nullptr;
    const BYTE* ExtB = nullptr;
    BYTE Kind = 0;
    BYTE LinkCount = 0;
    const BYTE* Links = nullptr;
    const BYTE* LinkKinds = nullptr;
    DWORD SpeakerID = 0;
    const TCHAR* Speaker = nullptr;
    INT bShowSpeaker = 0;
    INT Extra = 0; // only the package reads it; the achievement lines pass 1
    BYTE Colour = 0;
};

namespace ZkUi
{
// Whether there is a GUI controller at all.
bool Present();
// A HUD message (AddHUDMsg).
void HudMsg(const FColor& Colour, FLOAT Seconds, const FString& Text);
void HudMsg(const FColor& Colour, FLOAT Seconds, const char* Big5Text);
// A red HUD message, the warning of a refused step.
void RedHud(const FString& Text, FLOAT Seconds = 5.f);
void RedHud(const char* Big5Text, FLOAT Seconds = 5.f);
// The same through the controller's repeat filter (AddHUDMsg_CheckLatestMsg).
void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const FString& Text);
void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const char* Big5Text);
// The colour the player chose for notices (the GUI model's HUDNoticeColor),
// and its first value while there is no model.
FColor NoticeColour();
// A HUD message in the notice colour.
void NoticeHud(FLOAT Seconds, const FString& Text);
void NoticeHud(FLOAT Seconds, const char* Big5Text);
// The same text as a HUD message and then as a chat line of kind 0, for
// what the player should still find in the chat after the HUD line fades.
void HudAndChat(const FColor& Colour, FLOAT Seconds, const FString& Text);
// The same the other way round: the chat line first.
void ChatAndHud(const FColor& Colour, FLOAT Seconds, const FString& Text);
// The message box ("ZKGUI.ZK_MessageBox") opened with a text and the
// command its button runs (none by default).
bool MessageBox(const FString& Text, const FString& Command = FString());
bool MessageBox(const char* Big5Text, const FString& Command = FString());
// Refreshes part of a page (UpDateUI).
void UpdatePage(const FString& Page, INT Part);
// Opens and closes a page (eventOpenMenu, eventCloseZKMenu).
bool OpenMenu(const FString& Page, const FString& Param1 = FString(), const FString& Param2 = FString());
bool CloseMenu(const FString& Page);
// Whether that page is open (eventFindZKUI).
bool PageOpen(const TCHAR* Page);
// A chat line (MsgRcv); the short form is a line of that kind and nothing else.
bool ChatLine(const FChatWindowLine& Line);
bool ChatLine(const TCHAR* Text, BYTE Kind = 0);
bool ChatLine(const FString& Text, BYTE Kind = 0);
bool ChatLine(const char* Big5Text, BYTE Kind = 0);
// A page shown modal over another (eventSetModal).
bool Modal(const FString& Page, const FString& OverPage, UBOOL bModal, BYTE Kind);

// What the rooms that draw read of the controller: the name-plate font and
// the wide font (null without a controller) and the screen's size (0).
UFont* PlateFont();
UFont* WideFont();
INT ScreenWidth();
INT ScreenHeight();
// The colour code the chat and tip texts embed (eventMakeColorCode; empty
// without a controller).
FString ColorCode(FColor Colour);
// How many of that item the bag holds (FindObjByID) and the value the
// event conditions compare (EventCondValue); 0 without a controller.
INT FindObjByID(INT ItemID);
INT EventCondValue();
// Saves the role's own settings file (SaveRoleDate; false without a controller).
bool SaveRoleData();
// The controller's own state the rooms read or set; each answers 0, null or
// empty (and does nothing) without a controller.
// The bag slots a use waits on: the mount, the repair tool, the collecting
// tool, and the item that waits for its target (set).
BYTE MountSlot();
BYTE RepairSlot();
BYTE CollectToolSlot();
void SetTargetWaitSlot(BYTE Slot);
// The bag's locks: the lock on a slot (eventGetLockEID), a slot locked for
// a use (eventSetLockItem), the locks of one kind lifted (eventRemoveLockItemByEID).
BYTE LockEID(BYTE Slot);
void SetLockItem(BYTE Slot, BYTE Kind);
void RemoveLockItemByEID(BYTE EID);
// Whether the GUI is busy with a transaction (IsBusy).
bool Busy();
// Parts of the pages to refresh (RefreshFlags |= Flags); RefreshOwnLooks:
// the own player's head-wear or slot 10 changed.
constexpr DWORD RefreshOwnLooks = 0x2;
void Refresh(DWORD Flags);
// The page state (GUIState) and the chosen server's number and line.
BYTE GUIState();
INT SelectServerNo();
DWORD ServerLineNo();
// The folder of the role's own files (GetRoleSavePath).
FString RoleSavePath();
// The dragged item dropped (ClearDnDItem); the tracking refreshed (CheckTrack).
void ClearDnDItem();
void CheckTrack();
// A message box queued behind the open one (eventSetMessageBoxQueue).
void QueueMessageBox(const FString& First, const FString& Second = FString());
// The GUI hidden or shown (eventSetVisible); a page opened or closed by
// turns (eventSwitchOpenMenu).
void SetVisible(UBOOL bVisible);
bool SwitchOpenMenu(const FString& Page, const FString& Param1 = FString(),
                    const FString& Param2 = FString());
// The package's textures: by kind and name, an item's icon, an art's icon;
// and an emoticon by number (0 up to EmoticonCount; null past the last).
constexpr INT EmoticonCount = 240;
UMaterial* LoadTexture(BYTE Kind, const TCHAR* Name);
UMaterial* ItemTexture(WORD ItemID, BYTE Kind);
UMaterial* SkillTexture(WORD SkillID);
UMaterial* Emoticon(INT Id);
// A text with its colour codes decoded (DecodeColorCodeString).
FString DecodeColorCode(ANSICHAR* Text);
// The bag's busy states (BusyStates), the sale mark of a slot
// (eventGetSellIndex) and the red mark (eventGetbSetRedIndex); 0 without a
// controller.
BYTE BusyState(INT Index);
BYTE SellIndex(BYTE Slot);
DWORD SetRedIndex();
// A condition of the new-player guide's GUI (CheckRookieGuideGUICondition),
// false without a controller.
bool GuideGUICondition(INT Condition);
// A mail written to the role's mail file (MailToFile), 0 without a controller.
INT MailToFile(MailStructType* Mail);
// The trace teleport's area the package fills (TraceArea), null without a
// controller.
FTraceArea* TraceArea();
// The values the item page is drawn from, which the item manager watches:
// the target-wait and repair slots, then the watched bytes (ItemPageBytes
// in all), and the watched 32-bit value; false without a controller.
constexpr INT ItemPageBytes = 10;
bool ItemPageValues(BYTE (&Bytes)[ItemPageBytes], DWORD& Value);
} // namespace ZkUi
