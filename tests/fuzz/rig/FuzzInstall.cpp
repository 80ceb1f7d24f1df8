#include "FuzzInstall.h"

#include "Core.h"
#include "TestEnv.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace ZkFuzz
{
namespace
{
// Only the folder goes: the core is left running, as statics made after the
// start may already be gone when this runs.
void RemoveInstallation()
{
    std::error_code Ignored;
    std::filesystem::remove_all(ZkTest::InstallRoot(), Ignored);
}
} // namespace

void StartInstallation()
{
    static const bool bStarted = []
    {
        ZkTest::StartCore();
        GLog = GNull;
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        const std::u16string Wide(Base.begin(), Base.end());
        appSetBaseDir(Wide.c_str());
        std::atexit(RemoveInstallation);
        return true;
    }();
    (void)bStarted;
}

std::string InstallRoot()
{
    return ZkTest::InstallRoot();
}

void WriteInstallFile(const std::string& Relative, const uint8_t* Data, size_t Size)
{
    const std::filesystem::path Path = InstallRoot() + "/" + Relative;
    std::filesystem::create_directories(Path.parent_path());
    // A new file rather than the old one truncated: ext4 writes a truncated
    // file out at once when it is closed, which would cost milliseconds an
    // input.
    std::remove(Path.c_str());
    if (FILE* File = std::fopen(Path.c_str(), "wb"))
    {
        if (Size)
            std::fwrite(Data, 1, Size, File);
        std::fclose(File);
    }
}

void WriteInstallFile(const std::string& Relative, const std::string& Bytes)
{
    WriteInstallFile(Relative, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
}

void RemoveInstallFile(const std::string& Relative)
{
    std::remove((InstallRoot() + "/" + Relative).c_str());
}
} // namespace ZkFuzz
