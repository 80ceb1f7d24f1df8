// <target>/zkserver.ini: the local server's scenario for this installation:
// the sample account with two roles. The file is UTF-8, as the server reads
// it.
#include "InstallWriters.h"
#include "SampleAccount.h"

namespace
{
std::string Utf8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}
} // namespace

void WriteServerScenario(const fs::path& Target)
{
    std::string Text = "[Server]\n"
                       "[Account]\n";
    Text += std::string("ID=") + SampleAccount::ID + "\n";
    Text += std::string("Password=") + SampleAccount::Password + "\n";
    // slot, name, faction, gender, level
    Text += "Role=" + std::to_string(SampleAccount::RoleSlot) + "," + Utf8(u8"俠客") + ",1,0,10\n";
    Text += "Role=3," + Utf8(u8"刀客") + ",3,1,25\n";
    WriteWholeFile(Target / "zkserver.ini", Text);
}
