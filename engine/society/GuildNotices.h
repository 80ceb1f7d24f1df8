// What the guild code tells the player and reads of the own role: chat
// lines of a kind, page refreshes, HUD texts, yes/no pages, and the own role
// record's ID, level, money and guild fields. Each does nothing without the
// GUI controller or the role record.
#pragma once

#include "Core.h"

namespace GuildUi
{
inline const TCHAR* const SocietyPage = TEXT("ZKGUI.JQ_Society");
inline const TCHAR* const MainMenuPage = TEXT("ZKGUI.ZK_MainMenu");
inline const TCHAR* const SmallMapPage = TEXT("ZKGUI.ZK_NewSmallMap");
inline const TCHAR* const ScenarioPage = TEXT("ZKGUI.XQ_ScenarioTree");
inline const TCHAR* const TopPage = TEXT("ZKGUI.XQ_Top");
inline const TCHAR* const ModifyBriefPage = TEXT("ZKGUI.JQ_Guild_ModifyBrief");
inline const TCHAR* const QuestBookPage = TEXT("ZKGUI.VORN_QuestBook");
inline const TCHAR* const QuestTrackPage = TEXT("ZKGUI.VORN_QuestTrack");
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
void ChatText(const TCHAR* Text, BYTE Kind);
void Refresh(const TCHAR* Page, INT Code);
bool IsOpen(const TCHAR* Page);
// A red HUD text (3 s unless said otherwise), shown only when bShow.
void Red(bool bShow, const char* Big5Text, FLOAT Seconds = 3.f);
void Hud(FColor Colour, FLOAT Seconds, const TCHAR* Text);
// Closes the yes/no page when it is open.
void CloseYesNo();
// Logs once per parser and kind a message whose fields did not fit.
void Dropped(const char* Parser, INT Kind, INT Length);
// Big5 bytes (Count of them, stopping at a zero) into a TCHAR field of
// Chars characters, cut to fit; the field is cleared first.
void StoreText(TCHAR* Dest, INT Chars, const char* Big5, INT Count);

// The own role record's fields, 0 without it.
DWORD OwnRoleID();
WORD OwnLevel();
DWORD OwnMoney();
// Clears the own guild ID and guild rank.
void ClearOwnGuild();
} // namespace GuildUi
