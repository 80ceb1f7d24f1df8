// How the receive handlers show texts to the player: a HUD line, a message
// page opened by name, and a chat line; Big5 literals are converted here.
#pragma once

#include "Core.h"

namespace ZkRcvShow
{
const FColor Yellow(255, 255, 0, 255);
const FColor White(255, 255, 255, 255);
const FColor Red(255, 0, 0, 255);

void Hud(const FColor& Color, FLOAT Seconds, const char* Big5);
// "ZKGUI.ZK_MessageBox" with the text and a follow-up command.
void MessageBox(const char* Big5, const TCHAR* Command = TEXT(""));
void OpenPage(const TCHAR* Page, const FString& First = FString(), const FString& Second = FString());
void ClosePage(const TCHAR* Page);
// Redraws a part of an open page.
void UpdatePage(const TCHAR* Page, INT Part);
void CloseAll();
} // namespace ZkRcvShow
