// The plain log entry points of every output device.
#include "OutputDevice.h"

#include "CoreString.h"

#include <cstdarg>

namespace
{
// The Log category can be suppressed like any other.
bool LogSuppressed()
{
    return (FName(NAME_Log).GetFlags() & RF_Suppress) != 0;
}
} // namespace

void FOutputDevice::Log(const TCHAR* Text)
{
    if (!LogSuppressed())
        Serialize(Text ? Text : TEXT(""), NAME_Log);
}

void FOutputDevice::Log(const FString& Text)
{
    Log(*Text);
}

void FOutputDevice::Logf(const TCHAR* Fmt, ...)
{
    if (LogSuppressed())
        return;
    TCHAR Text[4096];
    va_list Args;
    va_start(Args, Fmt);
    appVsnprintf(Text, ARRAY_COUNT(Text), Fmt, Args);
    va_end(Args);
    Serialize(Text, NAME_Log);
}
