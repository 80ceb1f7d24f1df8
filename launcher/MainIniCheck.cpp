/*
 * Tests the main ini in three steps: whether it exists, whether it opens, and whether the
 * configuration cache found sections in it. The first test that fails gives the one report and
 * ends the check; a readable file with sections gives none.
 */
#include "MainIniCheck.h"

#include "Core.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
void Say(const FString& Text)
{
    GLog->Log(*Text);
    appShowOnConsole(nullptr, *Text);
}

// Why a file that is there cannot be read, or empty when it can.
FString Unreadable(const std::filesystem::path& Path)
{
    std::error_code Error;
    // Folders are tested first because opening one as a stream can succeed on some systems, which
    // would make it look readable.
    if (std::filesystem::is_directory(Path, Error))
        return TEXT("it is a folder");
    std::ifstream File(Path, std::ios::binary);
    // The reason comes from errno, so it has to be fetched before another call can change it.
    if (!File)
        return FString(appFromUtf8(std::strerror(errno)).c_str());
    return FString();
}
} // namespace

void ReportMainIni()
{
    const FString Name(GIni);
    const std::filesystem::path Path = appToUtf8(*GConfig->ResolveName(GIni));
    // With an error code these calls do not throw; a path that cannot be examined counts as
    // missing.
    std::error_code Error;
    if (!std::filesystem::exists(Path, Error))
    {
        Say(Name +
            TEXT(" is missing: the client starts with the default settings and writes them to a new ") +
            Name);
        return;
    }
    const FString Why = Unreadable(Path);
    if (!Why.IsEmpty())
    {
        Say(Name + TEXT(" cannot be read (") + Why + TEXT("): the client starts with the default settings"));
        return;
    }
    TArray<FString> Sections;
    GConfig->GetSectionNames(Sections, GIni);
    if (Sections.Num() == 0)
    {
        const INT Size = static_cast<INT>(std::filesystem::file_size(Path, Error));
        Say(FString::Printf(TEXT("%s holds no section the client can read (%d bytes): the client starts with "
                                 "the default settings and adds the ones it writes at the end of the file"),
                            *Name, Size));
    }
}
