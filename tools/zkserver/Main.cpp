// zkserver: the local game server for the client on this machine; its
// switches and standard-input commands are in its usage (ServerOptions.cpp).
// The address it listens on is printed as "zkserver: listening on A:N".
// A switch that is not understood, or a port it cannot listen on, ends it
// with a one-line error and exit status 2.
#include "HostileSoak.h"
#include "ServerOptions.h"
#include "ZkServer.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <vector>
#include <time.h>
#include <unistd.h>

namespace
{
volatile std::sig_atomic_t GStop = 0;

double MonotonicSeconds()
{
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<double>(Now.tv_sec) + Now.tv_nsec * 1e-9;
}

void OnSignal(int)
{
    GStop = 1;
}

// A scenario for a run without a configuration: one account, one role.
const char* const GDefaultScenario = "[Account]\nID=tester\nPassword=tester1\nRole=1,Tester,1,0,10\n";

// Runs one command line from standard input; false for "quit".
std::string DottedHost(unsigned Host)
{
    return std::to_string(Host >> 24) + "." + std::to_string(Host >> 16 & 0xFF) + "." +
           std::to_string(Host >> 8 & 0xFF) + "." + std::to_string(Host & 0xFF);
}

// Listens where the options say; a free host is the first loopback address
// from 127.0.0.1 on whose port nobody holds.
bool Listen(FZkServer& Server, const FServerOptions& Options, unsigned& Host)
{
    const unsigned Last = Options.bFreeHost ? 0x7F0000FEu : Options.Host;
    for (Host = Options.bFreeHost ? 0x7F000001u : Options.Host; Host <= Last; Host++)
        if (Server.Listen(Options.Port, Host))
            return true;
    Host = Options.bFreeHost ? 0x7F000001u : Options.Host;
    return false;
}

bool RunCommand(FZkServer& Server, const std::string& Line)
{
    std::istringstream In(Line);
    std::string Word;
    In >> Word;
    if (Word == "quit")
        return false;
    if (Word == "drop")
    {
        int Reason = -1;
        In >> Reason;
        Server.DropAll(Reason);
    }
    else if (!Word.empty())
        std::cerr << "zkserver: unknown command " << Word << " (drop [REASON], quit)" << std::endl;
    return true;
}

// Reads the commands that have arrived; false once "quit" came. A closed
// input only ends the reading: the server runs on without one.
bool ReadCommands(FZkServer& Server, std::string& Pending, bool& bInputOpen)
{
    pollfd P{STDIN_FILENO, POLLIN, 0};
    while (bInputOpen && poll(&P, 1, 0) > 0)
    {
        char Chunk[256];
        const ssize_t Got = read(STDIN_FILENO, Chunk, sizeof(Chunk));
        if (Got <= 0)
        {
            bInputOpen = false;
            break;
        }
        Pending.append(Chunk, static_cast<size_t>(Got));
        for (size_t End; (End = Pending.find('\n')) != std::string::npos; Pending.erase(0, End + 1))
            if (!RunCommand(Server, Pending.substr(0, End)))
                return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    FServerOptions Options;
    std::string Error;
    if (!ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), Options, Error))
    {
        std::cerr << "zkserver: " << Error << std::endl;
        return 2;
    }
    if (Options.bHelp)
    {
        std::cout << ZkServerUsage();
        return 0;
    }
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::string Text = GDefaultScenario;
    if (!Options.ConfigFile.empty())
    {
        std::ifstream In(Options.ConfigFile, std::ios::binary);
        if (!In)
        {
            std::cerr << "zkserver: cannot read " << Options.ConfigFile << std::endl;
            return 1;
        }
        Text.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
    FServerConfig Config;
    if (!ParseServerConfig(Text, Config, Error))
    {
        std::cerr << "zkserver: " << Options.ConfigFile << ": " << Error << std::endl;
        return 1;
    }
    FZkServer Server(std::move(Config), Options.Steps);
    unsigned Host = 0;
    if (!Listen(Server, Options, Host))
    {
        std::cerr << "zkserver: cannot listen on "
                  << (Options.bFreeHost ? "any of 127.0.0.1-254" : DottedHost(Host)) << ":" << Options.Port
                  << ": " << Server.GetListenError() << std::endl;
        return 2;
    }
    std::cout << "zkserver: listening on " << DottedHost(Host) << ":" << Server.GetPort() << std::endl;

    std::unique_ptr<FHostileSoak> Hostile;
    if (Options.HostileSeconds > 0)
        Hostile = std::make_unique<FHostileSoak>(Server, Options.HostileSeconds, Options.Seed);
    const double End = MonotonicSeconds() + Options.Seconds;
    std::string Pending;
    bool bInputOpen = true;
    while (!GStop && (Options.Seconds <= 0 || MonotonicSeconds() < End))
    {
        if (!ReadCommands(Server, Pending, bInputOpen))
            break;
        Server.Poll();
        if (Hostile)
            Hostile->Tick();
        usleep(5000);
    }
    Server.DropAll();
    if (Hostile)
        std::cout << "zkserver: " << Hostile->Summary() << std::endl;
    std::cout << "zkserver: stopped" << std::endl;
    return 0;
}
