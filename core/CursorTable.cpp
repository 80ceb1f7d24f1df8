#include "CursorTable.h"

#include "CoreString.h"
#include "RunningOS.h"
#include "WinCursor.h"

namespace
{
HCURSOR GCursors[ZK_CURSOR_COUNT] = {};
INT GCursorIndex = 0;
bool GCursorsPending = true;

// A file that does not load leaves its entry null.
void LoadCursorTable()
{
    for (INT i = 0; i < ZK_CURSOR_COUNT; i++)
    {
        TCHAR Path[64];
        appSnprintf(Path, ARRAY_COUNT(Path), TEXT("../Cursor/ZkCursor%02i.ani"), i);
        GCursors[i] = LoadCursorFromFileW(Path);
    }
}
} // namespace

void appSetCursor(INT Index)
{
    if (GRunningOS == OS_WIN98 || GRunningOS == OS_WIN95)
    {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return;
    }
    if (GCursorsPending)
    {
        GCursorsPending = false;
        LoadCursorTable();
    }
    // An index past the table would read outside it: it keeps the current one.
    if (Index > 0 && Index < ZK_CURSOR_COUNT)
        GCursorIndex = Index;
    SetCursor(GCursors[GCursorIndex]);
}

INT appGetCursorIndex()
{
    return GCursorIndex;
}
