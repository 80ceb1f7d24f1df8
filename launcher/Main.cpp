// The program the player starts: the process's command line, joined into the
// one wide text the launcher reads.
#include "WinMain.h"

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
    return WinMain(nullptr, nullptr, CmdLine.c_str(), 1);
}
