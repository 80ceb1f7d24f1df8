/*
 * A cursor handle points to a record owned here and kept while the program runs, so callers never
 * free one. Each file load makes a new record, while a system cursor has one record per number;
 * SetCursor only swaps which pointer is current.
 */
#include "WinCursor.h"

#include "Core.h"

#include <deque>
#include <map>
#include <memory>

namespace
{
// Loaded cursors live until the process ends, as the system keeps them.
std::deque<std::unique_ptr<FWinCursor>>& LoadedCursors()
{
    static std::deque<std::unique_ptr<FWinCursor>> Cursors;
    return Cursors;
}

HCURSOR GCurrentCursor = nullptr;

bool IsReadableFile(const TCHAR* FileName)
{
    FILE* File = appFopen(FileName, "rb");
    if (!File)
        return false;
    bool HasBytes = fgetc(File) != EOF;
    fclose(File);
    return HasBytes;
}
} // namespace

HCURSOR LoadCursorFromFileW(const TCHAR* FileName)
{
    if (!FileName || !IsReadableFile(FileName))
        return nullptr;
    // The deque holds pointers, so the cursors themselves stay in place as it grows.
    LoadedCursors().push_back(std::make_unique<FWinCursor>(FWinCursor{FileName, 0}));
    return LoadedCursors().back().get();
}

HCURSOR LoadCursorA(void* Instance, const ANSICHAR* CursorName)
{
    PTRINT Id = reinterpret_cast<PTRINT>(CursorName);
    // A resource number travels as a small pointer value, such as 32512 for IDC_ARROW; anything
    // above 0xFFFF is taken for the address of a name.
    if (Instance || Id <= 0 || Id > 0xFFFF)
        return nullptr;
    static std::map<PTRINT, FWinCursor> SystemCursors;
    FWinCursor& Cursor = SystemCursors[Id];
    Cursor.SystemId = static_cast<INT>(Id);
    return &Cursor;
}

HCURSOR SetCursor(HCURSOR Cursor)
{
    HCURSOR Previous = GCurrentCursor;
    GCurrentCursor = Cursor;
    return Previous;
}

HCURSOR GetCursor()
{
    return GCurrentCursor;
}
