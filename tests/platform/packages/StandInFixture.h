// Loading the package stand-ins in a test program: they are built into the
// installation's System folder, not beside the tests, so the library is
// opened from there first; its classes then load by name as the client
// loads them. The play log is read from the working folder.
#pragma once

#include "Core.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "TestEnv.h"

namespace ZkTest
{
inline UClass* LoadStandInClass(const char* Package, const TCHAR* ClassName, UClass* Base)
{
    const std::string Path = std::string(ZK_SYSTEM_DIR) + "/lib" + Package + ".so";
    if (!dlopen(Path.c_str(), RTLD_NOW | RTLD_GLOBAL))
        ADD_FAILURE() << "cannot open " << Path << ": " << dlerror();
    return StaticLoadClass(Base, nullptr, ClassName, nullptr, LOAD_NoWarn);
}

inline std::vector<std::string> PlayLogLines()
{
    std::vector<std::string> Lines;
    const std::string Text = ReadFile("play.log");
    size_t Start = 0;
    for (size_t End; (End = Text.find('\n', Start)) != std::string::npos; Start = End + 1)
        Lines.push_back(Text.substr(Start, End - Start));
    return Lines;
}

inline std::string LastPlayLogLine()
{
    const std::vector<std::string> Lines = PlayLogLines();
    return Lines.empty() ? std::string() : Lines.back();
}

// A UTF-8 literal as the bytes the play log holds.
inline std::string Utf8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}
} // namespace ZkTest
