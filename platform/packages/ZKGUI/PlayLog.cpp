#include "PlayLog.h"

FPlayLog& FPlayLog::Get()
{
    static FPlayLog Log;
    return Log;
}

FPlayLog::~FPlayLog()
{
    if (File)
        std::fclose(File);
}

void FPlayLog::Line(const FString& Text)
{
    if (!File && !bOpenFailed)
    {
        File = std::fopen("play.log", "wb");
        bOpenFailed = !File;
    }
    if (!File)
        return;
    const std::string Utf8 = Text.ToUtf8();
    std::fwrite(Utf8.data(), 1, Utf8.size(), File);
    std::fputc('\n', File);
    std::fflush(File);
}

FString FPlayLog::ColourCodes(const FString& Text, bool bWritten)
{
    FString Out;
    const TCHAR* Chars = *Text;
    for (INT i = 0, Len = Text.Len(); i < Len; i++)
    {
        if (Chars[i] != 0x1B || (bWritten && i + 3 >= Len))
        {
            Out += FString::Chr(Chars[i]); // a cut code is written as it stands
            continue;
        }
        if (bWritten)
            Out += FString::Printf(TEXT("{%d,%d,%d}"), static_cast<INT>(Chars[i + 1]),
                                   static_cast<INT>(Chars[i + 2]), static_cast<INT>(Chars[i + 3]));
        i += 3;
    }
    return Out;
}

FString FPlayLog::Quoted(const FString& Text)
{
    // One line per entry: line breaks of a text are shown as "|", as the
    // game's message boxes separate their lines.
    return FString(TEXT("\"")) + Text.Replace(TEXT("\r"), TEXT("")).Replace(TEXT("\n"), TEXT("|")) +
           TEXT("\"");
}
