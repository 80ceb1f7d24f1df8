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

FString FPlayLog::Quoted(const FString& Text)
{
    // One line per entry: line breaks of a text are shown as "|", as the
    // game's message boxes separate their lines.
    return FString(TEXT("\"")) + Text.Replace(TEXT("\r"), TEXT("")).Replace(TEXT("\n"), TEXT("|")) +
           TEXT("\"");
}
