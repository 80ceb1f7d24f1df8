// "..\Data\Server.ini": the game servers the player chooses from. A line is
//   number.mark.skipped(ISP group-ISP group name-world-server-ping address)skipped*address
// in Big5; the line of number 0 names the signal server. Every server of
// the sample is on this machine: the local server at the client's game port
// (which is fixed; the list names only addresses) on a loopback address,
// 127.0.0.1 unless `make play` took another that was free. No line has an
// ISP group, so the client opens the server list itself rather than the
// provider page.
#include "InstallWriters.h"

namespace
{
struct FServerLine
{
    const char* Number;
    const char* World;
    const char* Server;
};

const FServerLine Servers[] = {
    {"101.1", "天下<新>", "青龍線"},
    {"102.1", "天下<新>", "白虎線"},
    {"201.1", "江湖", "朱雀線"},
};
} // namespace

void WriteServerIni(const fs::path& Data, const std::string& Address)
{
    std::string Text = std::string("0.0.Signal(0-無-信號-信號-") + Address + ")Signal*" + Address + "\n";
    for (const FServerLine& S : Servers)
        Text += std::string(S.Number) + ".Line(0-無-" + S.World + "-" + S.Server + "-" + Address + ")*" +
                Address + "\n";
    WriteWholeFile(Data / "Server.ini", Text);
}
