// The core's message boxes. Nothing here waits for a person: each message is
// logged, shown on the console of the program's run and kept in a short list
// that tests read.
#include "OutputDevice.h"

#include "CoreApp.h"
#include "CoreString.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{
constexpr INT MaxShownMessages = 64;

TArray<FString>& ShownMessages()
{
    static TArray<FString>* Messages = new TArray<FString>();
    return *Messages;
}

INT& MsgAnswer()
{
    static INT Answer = 1;
    return Answer;
}

void Show(const TCHAR* Fmt, va_list Args)
{
    TCHAR Text[4096];
    appVsnprintf(Text, ARRAY_COUNT(Text), Fmt, Args);
    GLog->Serialize(Text, NAME_Warning);
    appShowOnConsole(nullptr, Text);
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
    return MsgAnswer();
}

void appSetMsgAnswer(INT Answer)
{
    MsgAnswer() = Answer;
}

const TArray<FString>& appShownMessages()
{
    return ShownMessages();
}

void appClearShownMessages()
{
    ShownMessages().Empty();
}

void appShowOnConsole(const TCHAR* Title, const TCHAR* Text)
{
    if (!GIsStarted)
        return;
    std::string Line = Title && *Title ? appToUtf8(Title) + ": " : "";
    for (const char C : appToUtf8(Text ? Text : TEXT("")))
        if (C != '\r')
            Line += C;
    Line += '\n';
    std::fwrite(Line.data(), 1, Line.size(), stderr);
    std::fflush(stderr);
}
