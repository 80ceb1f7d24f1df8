// The program the player starts: the process's command line, joined into the
// one wide text the launcher reads. After a normal end the process's status
// is the one a part of the client asked for (0 unless something went wrong).
#include "WinMain.h"

#include "ExitStatus.h"

#include <string>

int main(int argc, char** argv)
{
    std::u16string CmdLine;
    for (int i = 1; i < argc; i++)
    {
        if (i > 1)
            CmdLine += u' ';
        CmdLine += appFromUtf8(argv[i]);
    }
    const INT Code = WinMain(nullptr, nullptr, CmdLine.c_str(), 1);
    return Code != LAUNCHER_Done ? Code : appExitStatus();
}
