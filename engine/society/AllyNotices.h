// What the alliance code tells the player and reads of the own role: the
// alliance lines of the chat window, page refreshes, refusals on the HUD,
// and the own role record's ID, alliance and money. Each does nothing
// without the GUI controller or the role record.
#pragma once

#include "society/SocietyNotices.h"

namespace AllyUi
{
// Names of the pages the alliance code refreshes.
using SocietyUi::QuestBookPage;
using SocietyUi::QuestTrackPage;
using SocietyUi::SocietyPage;
inline const TCHAR* const WarehousePage = TEXT("ZKGUI.JQ_Ally_Warehouse");
inline const TCHAR* const ItemPage = TEXT("ZKGUI.XQ_Item");

// A line of kind 7 (the alliance's) in the chat window, made from a Big5
// template and TCHAR arguments.
void Announce(const char* Big5Template, ...);
using SocietyUi::ChatText;
using SocietyUi::Dropped;
using SocietyUi::Refresh;
using SocietyUi::StoreText;
void RefreshIfOpen(const TCHAR* Page, INT Code);
// A refusal in light red for three seconds, when Show asks for it.
inline void Refuse(bool bShow, const char* Big5Text)
{
    SocietyUi::Red(bShow, Big5Text);
}

// The own role record's fields, 0 without it.
DWORD OwnRoleID();
DWORD OwnMoney();
// Clears the own alliance ID and alliance rank.
void ClearOwnAlly();
} // namespace AllyUi
