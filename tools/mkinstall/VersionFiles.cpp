// The two version files of the version gate: the installed version, and the
// versions the operator accepts.
#include "InstallWriters.h"

namespace
{
// Used by both writers below, so the installed version and the accepted one change together.
const char* const InstalledVersion = "1.0.3323";
}

void WriteVersionInfo(const fs::path& Data)
{
    // The adjacent literals join first, and the std::string around them makes the first + a string
    // operation; two bare pointers could not be added.
    WriteWholeFile(Data / "VersionInfo.ini", std::string("[VersionInfo]\n"
                                                         "Version=") +
                                                 InstalledVersion +
                                                 "\n"
                                                 "DisplayPackedVersion=1.0\n");
}

// Writes one accepted version, under the key numbered 0, and it equals the Version line of the
// other file.
void WriteOfficialSetting(const fs::path& Data)
{
    WriteWholeFile(Data / "OfficialSetting.ini", std::string("[OfficialSetting]\n"
                                                             "DisplayLimitVersion=1.0\n"
                                                             "OfficialWebSite=http://127.0.0.1/\n"
                                                             "AcceptVersion0=") +
                                                     InstalledVersion + "\n");
}
