/*
 * Passes its lines on to GLog; the comparison with this prevents endless recursion if the window
 * itself is the log.
 */
#include "LogWindow.h"

void FLogWindow::Serialize(const TCHAR* Text, EName Event)
{
    if (GLog && GLog != this)
        GLog->Serialize(Text, Event);
}

void FLogWindow::Open(bool bShow)
{
    bOpen = true;
    bShown = bShow;
}
