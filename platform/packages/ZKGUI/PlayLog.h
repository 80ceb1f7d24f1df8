// The play log: what a player of the installation would have seen (pages,
// HUD lines, message boxes, chat lines, the loading screen), one line each,
// in "play.log" of the working folder (the installation's System folder),
// texts in UTF-8. Each line is flushed at once, so the log is whole even
// when the program ends with a fatal error.
#pragma once

#include "Core.h"

#include <cstdio>

class FPlayLog
{
public:
    // The log of this process; its first line starts the file anew.
    static FPlayLog& Get();
    ~FPlayLog();

    void Line(const FString& Text);

    // A text as the log quotes it.
    static FString Quoted(const FString& Text);
    // A text without its colour codes (the byte 27 and three colour bytes),
    // or with each written as "{R,G,B}".
    static FString ColourCodes(const FString& Text, bool bWritten);

private:
    FPlayLog() = default;
    FILE* File = nullptr;
    bool bOpenFailed = false;
};
