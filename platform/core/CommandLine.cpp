// The command line the program was started with, and the program's folder.
#include "CoreApp.h"

#include "CoreString.h"

#include <climits>
#include <string>
#include <unistd.h>

namespace
{
std::u16string& CmdLine()
{
    static std::u16string* Text = new std::u16string();
    return *Text;
}

std::u16string& BaseDir()
{
    static std::u16string* Dir = new std::u16string();
    return *Dir;
}

// The folder of /proc/self/exe, ending in '/'.
std::u16string ProgramFolder()
{
    char Path[PATH_MAX];
    const ssize_t Len = ::readlink("/proc/self/exe", Path, sizeof(Path) - 1);
    if (Len <= 0)
        return u"./";
    std::string Exe(Path, static_cast<size_t>(Len));
    return appFromUtf8(Exe.substr(0, Exe.rfind('/') + 1).c_str());
}
} // namespace

const TCHAR* appCmdLine()
{
    return CmdLine().c_str();
}

void appSetCmdLine(const TCHAR* Text)
{
    CmdLine() = Text ? Text : TEXT("");
}

const TCHAR* appBaseDir()
{
    if (BaseDir().empty())
        BaseDir() = ProgramFolder();
    return BaseDir().c_str();
}

void appSetBaseDir(const TCHAR* Dir)
{
    BaseDir() = Dir ? Dir : TEXT("");
    if (!BaseDir().empty() && BaseDir().back() != '/')
        BaseDir() += u'/';
}
