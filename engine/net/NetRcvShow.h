// The receive handlers' colours of HUD lines and their page operations by
// a page's name; the HUD lines and boxes themselves are ZkUi's.
#pragma once

#include "Core.h"

namespace ZkRcvShow
{
const FColor Yellow(255, 255, 0, 255);
const FColor White(255, 255, 255, 255);
const FColor Red(255, 0, 0, 255);

void OpenPage(const TCHAR* Page, const FString& First = FString(), const FString& Second = FString());
void ClosePage(const TCHAR* Page);
// Redraws a part of an open page.
void UpdatePage(const TCHAR* Page, INT Part);
void CloseAll();
} // namespace ZkRcvShow
