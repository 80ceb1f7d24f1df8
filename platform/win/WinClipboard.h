// The clipboard of the Windows stand-in: one text the program copies and
// pastes (nothing leaves the process).
#pragma once

#include "FString.h"

CORE_API void appClipboardCopy(const TCHAR* Str);
CORE_API FString appClipboardPaste();
