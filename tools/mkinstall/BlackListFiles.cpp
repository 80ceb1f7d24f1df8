// Save/<server>/<role ID>.Blst: the sample role's blacklist, a text of the
// count, then the role ID and the Big5 name of each blocked role, one a line.
#include "InstallWriters.h"
#include "SampleMail.h"

#include <string>

void WriteBlackList(const fs::path& Save)
{
    const fs::path Folder = Save / fs::path(ZkSampleMail::SaveFolder);
    fs::create_directories(Folder);
    const std::string Text =
        "1\n" + std::to_string(ZkSampleMail::BlockedRoleID) + "\n" + ZkSampleMail::BlockedName + "\n";
    WriteWholeFile(Folder / (std::to_string(ZkSampleMail::OwnRoleID) + ".Blst"), Text);
}
