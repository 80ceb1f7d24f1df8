// The client's categorised logging: event lines are dropped while the engine
// has no system object (except Log and Init) and when their category is
// suppressed; formatted event lines are never written at all, so the engine's
// own progress chatter stays out of "main.log".
#include "Core.h"

#include <cstdio>

namespace
{
// The formatted event log empties "main.log" once per run.
bool GLogFileResetPending = true;

bool IsEventDropped(EName Event)
{
    if (FName::GetInitialized() && FName::IsValidIndex(Event) && (FName(Event).GetFlags() & RF_Suppress))
        return true;
    return !GSys && Event != NAME_Log && Event != NAME_Init;
}
} // namespace

void FOutputDevice::Log(EName Event, const TCHAR* Text)
{
    if (!IsEventDropped(Event))
        Serialize(Text ? Text : TEXT(""), Event);
}

void FOutputDevice::Log(EName Event, const FString& Text)
{
    if (!IsEventDropped(Event))
        Serialize(*Text, Event);
}

void FOutputDevice::Logf(EName /*Event*/, const TCHAR* /*Fmt*/, ...)
{
    if (!GLogFileResetPending)
        return;
    GLogFileResetPending = false;
    if (FILE* File = appFopen("main.log", "wt"))
        fclose(File);
}
