// What the guild and alliance code both tell the player: chat lines of a
// kind, page refreshes, red HUD refusals, the log of dropped messages and
// Big5 texts stored into TCHAR fields. Each does nothing without the GUI
// controller.
#pragma once

#include "Core.h"

#include <cstdarg>

namespace SocietyUi
{
inline const TCHAR* const SocietyPage = TEXT("ZKGUI.JQ_Society");
inline const TCHAR* const QuestBookPage = TEXT("ZKGUI.VORN_QuestBook");
inline const TCHAR* const QuestTrackPage = TEXT("ZKGUI.VORN_QuestTrack");

// A chat line of that kind made from a Big5 template and TCHAR arguments.
void LineV(BYTE Kind, const char* Big5Template, va_list Args);
// A chat line of that kind, all its other arguments zero.
void ChatText(const TCHAR* Text, BYTE Kind);
void Refresh(const TCHAR* Page, INT Code);
// A red HUD text for that long, shown only when bShow.
void Red(bool bShow, const char* Big5Text, FLOAT Seconds = 3.f);
// Logs once per parser and kind a message whose fields did not fit.
void Dropped(const char* Parser, INT Kind, INT Length);
// Big5 bytes (Count of them, stopping at a zero) into a TCHAR field of
// Chars characters, cut to fit; the field is cleared first.
void StoreText(TCHAR* Dest, INT Chars, const char* Big5, INT Count);
} // namespace SocietyUi
