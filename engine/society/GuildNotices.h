// What the guild code tells the player and reads of the own role: chat
// lines of a kind, page refreshes, HUD texts, yes/no pages, and the own role
// record's ID, level, money and guild fields. Each does nothing without the
// GUI controller or the role record.
#pragma once

#include "society/SocietyNotices.h"

namespace GuildUi
{
using SocietyUi::QuestBookPage;
using SocietyUi::QuestTrackPage;
using SocietyUi::SocietyPage;
inline const TCHAR* const MainMenuPage = TEXT("ZKGUI.ZK_MainMenu");
inline const TCHAR* const SmallMapPage = TEXT("ZKGUI.ZK_NewSmallMap");
inline const TCHAR* const ScenarioPage = TEXT("ZKGUI.XQ_ScenarioTree");
inline const TCHAR* const TopPage = TEXT("ZKGUI.XQ_Top");
inline const TCHAR* const ModifyBriefPage = TEXT("ZKGUI.JQ_Guild_ModifyBrief");
inline const TCHAR* const YesNoPage = TEXT("ZKGUI.ZK_YNBox");

// The chat kinds of the guild's lines.
enum : BYTE
{
    PlainLine = 0,
    GuildLine = 6,
    AllyLine = 7,
};

// A chat line of that kind made from a Big5 template and TCHAR arguments.
void Line(BYTE Kind, const char* Big5Template, ...);
using SocietyUi::ChatText;
using SocietyUi::Dropped;
using SocietyUi::Red;
using SocietyUi::Refresh;
using SocietyUi::StoreText;
void Hud(FColor Colour, FLOAT Seconds, const TCHAR* Text);
// Closes the yes/no page when it is open.
void CloseYesNo();

// The own role record's fields, 0 without it.
DWORD OwnRoleID();
WORD OwnLevel();
DWORD OwnMoney();
// Clears the own guild ID and guild rank.
void ClearOwnGuild();
} // namespace GuildUi
