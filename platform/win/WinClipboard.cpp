/*
 * Keeps one text behind a mutex, so threads copy and paste in turn; copying null stores an empty
 * text.
 */
#include "WinClipboard.h"

#include <mutex>

namespace
{
struct FClipboard
{
    std::mutex Lock;
    std::u16string Text;
};

FClipboard& Clipboard()
{
    // Never deleted, so code that runs during static destruction can still use it.
    static auto* C = new FClipboard;
    return *C;
}
} // namespace

void appClipboardCopy(const TCHAR* Str)
{
    std::lock_guard<std::mutex> Guard(Clipboard().Lock);
    Clipboard().Text = Str ? Str : TEXT("");
}

FString appClipboardPaste()
{
    std::lock_guard<std::mutex> Guard(Clipboard().Lock);
    return FString(Clipboard().Text);
}
