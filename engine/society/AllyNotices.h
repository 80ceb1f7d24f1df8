// What the alliance code tells the player and reads of the own role: the
// alliance lines of the chat window, page refreshes, refusals on the HUD,
// and the own role record's ID, alliance and money. Each does nothing
// without the GUI controller or the role record.
#pragma once

#include "Core.h"

class FZkGameMgr;

namespace AllyUi
{
// Names of the pages the alliance code refreshes.
inline const TCHAR* const SocietyPage = TEXT("ZKGUI.JQ_Society");
inline const TCHAR* const WarehousePage = TEXT("ZKGUI.JQ_Ally_Warehouse");
inline const TCHAR* const ItemPage = TEXT("ZKGUI.XQ_Item");
inline const TCHAR* const QuestBookPage = TEXT("ZKGUI.VORN_QuestBook");
inline const TCHAR* const QuestTrackPage = TEXT("ZKGUI.VORN_QuestTrack");

// A line of kind 7 (the alliance's) in the chat window, made from a Big5
// template and TCHAR arguments.
void Announce(const char* Big5Template, ...);
// A line of another kind, all its other arguments zero.
void ChatLine(const TCHAR* Text, BYTE Kind);
void Refresh(const TCHAR* Page, INT Code);
bool IsOpen(const TCHAR* Page);
void RefreshIfOpen(const TCHAR* Page, INT Code);
// A refusal in light red for three seconds, when Show asks for it.
void Refuse(bool bShow, const char* Big5Text);

// Logs, once per parser and kind, a message that did not fit and was
// dropped.
void Dropped(const char* Parser, INT Kind, INT Length);

// Big5 bytes (Count of them, stopping at a zero) into a TCHAR field of
// Chars characters, cut to fit.
void StoreText(TCHAR* Dest, INT Chars, const char* Big5, INT Count);

// The own role record's fields, 0 without it.
DWORD OwnRoleID();
DWORD OwnMoney();
// Clears the own alliance ID and alliance rank.
void ClearOwnAlly();
} // namespace AllyUi
