// The launcher's looks at the graphics hardware before the engine starts:
// the card change, the first-run detection and the weak-chip flags, all on
// adapter 0 of Direct3D 8.
#pragma once

#include "GameLinks.h"

// Resets [FirstRun] "FirstRun" and records the adapter's description in
// [ZKGameSetting] "GraphicProc" when the card differs from the one recorded.
void CheckGraphicsCardChange();
// Whether the recorded description differs from the current one in the
// current one's length (so a longer recorded text can still match).
bool IsGraphicsCardChanged(const FString& Recorded, const FString& Description);

// The first-run detection: measures the machine and writes the presets.
void SetInitialConfiguration();
// The adapter memory the system's management interface reports, in bytes,
// or 0 when it cannot be read.
DWORD QueryVideoAdapterRam();

// Sets the weak-chip flags of the global record from the adapter.
void DetectWeakGraphicsChip();
FGraphicsChipFlags ClassifyGraphicsChip(const ANSICHAR* Description);
