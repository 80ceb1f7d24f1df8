// The game's face to the GUI package for what most rooms ask of it: a HUD
// line, a page refreshed, a menu opened or closed, whether a page is open, a
// chat line and a modal box. Each does nothing (and answers false) while
// there is no GUI controller. Texts given as const char* are the game's
// Big5 literals; page names are the package's class names.
#pragma once

#include "Core.h"

class UFont;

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
// The same through the controller's repeat filter (AddHUDMsg_CheckLatestMsg).
void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const FString& Text);
void LatestHudMsg(const FColor& Colour, FLOAT Seconds, const char* Big5Text);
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
} // namespace ZkUi
