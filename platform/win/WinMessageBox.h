// Message boxes of the Windows stand-in: never modal; each box's title and
// text go to the log and to the console, and are kept, so tests can read what
// was shown.
#pragma once

#include "WinTypes.h"

#include <string>
#include <vector>

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr INT IDOK = 1;
constexpr INT IDYES = 6;

struct FWinMessageBox
{
    std::u16string Title;
    std::u16string Text;
    UINT Type;
};

// Logs "MessageBox [Title]: Text", shows the box on the console
// (appShowOnConsole) and keeps it; answers as the user who takes the first
// button would (OK, or Yes).
CORE_API INT MessageBoxW(HWND Owner, const TCHAR* Text, const TCHAR* Caption, UINT Type);
// The boxes shown so far, oldest first.
CORE_API std::vector<FWinMessageBox> winShownMessageBoxes();
CORE_API void winClearMessageBoxes();
