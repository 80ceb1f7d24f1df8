/*
 * Logs, prints and stores each box, then answers at once; one locked list joins the showing call
 * with those that read and clear it.
 */
#include "WinMessageBox.h"
#include "OutputDevice.h"

#include <mutex>

namespace
{
struct FShownBoxes
{
    std::mutex Lock;
    std::vector<FWinMessageBox> Boxes;
};

FShownBoxes& Shown()
{
    // Never deleted, so a box shown while static objects are being destroyed still finds its lock
    // and list.
    static auto* S = new FShownBoxes;
    return *S;
}
} // namespace

INT MessageBoxW(HWND, const TCHAR* Text, const TCHAR* Caption, UINT Type)
{
    FWinMessageBox Box{Caption ? Caption : TEXT(""), Text ? Text : TEXT(""), Type};
    if (GLog)
        GLog->Logf(TEXT("MessageBox [%s]: %s"), Box.Title.c_str(), Box.Text.c_str());
    appShowOnConsole(Box.Title.c_str(), Box.Text.c_str());
    {
        std::lock_guard<std::mutex> Guard(Shown().Lock);
        Shown().Boxes.push_back(Box);
    }
    // The low four bits hold the button set: 0x2034 (task modal, exclamation icon, Yes/No) masks
    // to 4 and gives IDYES.
    return (Type & 0x0F) == MB_YESNO ? IDYES : IDOK;
}

std::vector<FWinMessageBox> winShownMessageBoxes()
{
    std::lock_guard<std::mutex> Guard(Shown().Lock);
    return Shown().Boxes;
}

void winClearMessageBoxes()
{
    std::lock_guard<std::mutex> Guard(Shown().Lock);
    Shown().Boxes.clear();
}
