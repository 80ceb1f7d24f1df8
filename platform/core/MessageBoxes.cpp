// The core's message boxes. Nothing here waits for a person: each message is
// logged and kept in a short list that tests read.
#include "OutputDevice.h"

#include "CoreString.h"

#include <cstdarg>

namespace
{
constexpr INT MaxShownMessages = 64;

TArray<FString>& ShownMessages()
{
    static TArray<FString>* Messages = new TArray<FString>();
    return *Messages;
}

void Show(const TCHAR* Fmt, va_list Args)
{
    TCHAR Text[4096];
    appVsnprintf(Text, ARRAY_COUNT(Text), Fmt, Args);
    GLog->Serialize(Text, NAME_Warning);
    TArray<FString>& Messages = ShownMessages();
    if (Messages.Num() >= MaxShownMessages)
        Messages.Remove(0);
    Messages.AddItem(FString(Text));
}
} // namespace

void appDebugMessagef(const TCHAR* Fmt, ...)
{
    va_list Args;
    va_start(Args, Fmt);
    Show(Fmt, Args);
    va_end(Args);
}

INT appMsgf(INT /*Type*/, const TCHAR* Fmt, ...)
{
    va_list Args;
    va_start(Args, Fmt);
    Show(Fmt, Args);
    va_end(Args);
    return 1;
}

const TArray<FString>& appShownMessages()
{
    return ShownMessages();
}

void appClearShownMessages()
{
    ShownMessages().Empty();
}
