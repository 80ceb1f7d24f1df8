/*
 * Loads a text file whole, then feeds its trimmed lines to the viewport one by one.
 */
#include "ConsoleExecFile.h"

#include "Client.h"

UBOOL ExecCommandFile(UViewport* Viewport, const TCHAR* Filename, FOutputDevice& Ar)
{
    FString Text;
    if (!appLoadFileToString(Text, Filename))
    {
        Ar.Logf(TEXT("Can't find file '%s'"), Filename);
        return 0;
    }
    const TCHAR* Stream = *Text;
    FString Line;
    while (ParseLine(&Stream, Line))
    {
        const FString Command = Line.Trim();
        if (!Command.IsEmpty())
            Viewport->Exec(*Command, Ar);
    }
    // Says only that the file was read; what the commands returned is dropped.
    return 1;
}
