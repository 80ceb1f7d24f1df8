// How the activity operations tell the player and reach the server: yellow
// HUD lines, chat lines, page refreshes, openings and closings, and the send
// interface.
// Texts are Big5 (the sources' narrow literals); each does nothing without
// the GUI controller or the network object.
#pragma once

#include "Core.h"
#include "game/manager/ZkGame.h"

class UZKNet;

namespace ActivityUi
{
// A yellow HUD line for that long; with bLatest it is not repeated when it
// equals the latest one.
void Yellow(const FString& Text, FLOAT Seconds, bool bLatest = false);
void Yellow(const char* Big5Text, FLOAT Seconds);
// A plain chat line (kind 0, every other argument zero).
void Chat(const FString& Text);
void Chat(const char* Big5Text);
// A Big5 template filled with TCHAR arguments (numbers as they are, texts
// as TCHAR strings).
FString Format(const char* Big5Template, ...);
void Refresh(const TCHAR* Page, INT Code);
// Opens a page with two parameters (a message box: the text and "").
void Open(const TCHAR* Page, const FString& First = FString(), const FString& Second = FString());
void Close(const TCHAR* Page);
// The network object, or null.
using ZkGame::Net;
} // namespace ActivityUi
