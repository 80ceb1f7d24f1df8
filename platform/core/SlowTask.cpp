// The feedback context's slow tasks: kept, not drawn.
#include "OutputDevice.h"

#include "CoreString.h"

#include <cstdarg>

namespace
{
constexpr INT MaxKept = 256;

void Keep(TArray<FString>& Lines, const TCHAR* Text)
{
    // The oldest line goes before the new one is added, so a list filled only here never exceeds
    // MaxKept.
    if (Lines.Num() >= MaxKept)
        Lines.Remove(0);
    Lines.AddItem(FString(Text));
}
} // namespace

void FFeedbackContext::BeginSlowTask(const TCHAR* Task, UBOOL, UBOOL)
{
    SlowTaskDepth++;
    Keep(SlowTasks, Task ? Task : TEXT(""));
}

void FFeedbackContext::EndSlowTask()
{
    // An End without a Begin leaves the depth at zero. The task's text stays in SlowTasks.
    if (SlowTaskDepth > 0)
        SlowTaskDepth--;
}

UBOOL FFeedbackContext::StatusUpdatef(INT, INT, const TCHAR* Fmt, ...)
{
    TCHAR Text[1024];
    va_list Args;
    va_start(Args, Fmt);
    // Longer texts are cut to 1023 characters plus the terminator.
    appVsnprintf(Text, ARRAY_COUNT(Text), Fmt, Args);
    va_end(Args);
    Keep(StatusLines, Text);
    return 1;
}
