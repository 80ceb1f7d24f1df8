// zkserver: the local game server for the client on this machine.
//   zkserver [--port=N] [--config=FILE] [--seconds=N]
// --port 0 (the default) takes a free port; the port is printed as
// "zkserver: listening on 127.0.0.1:N". --seconds ends the run by itself.
// Commands on standard input: "drop [reason]" ends every connection (with
// the system message of that disconnect reason first), "quit" stops.
#include "ZkServer.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <string>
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

std::string Option(int argc, char** argv, const std::string& Name, const std::string& Default)
{
    const std::string Prefix = "--" + Name + "=";
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]).rfind(Prefix, 0) == 0)
            return std::string(argv[i]).substr(Prefix.size());
    return Default;
}

// A scenario for a run without a configuration: one account, one role.
const char* const GDefaultScenario = "[Account]\nID=tester\nPassword=tester1\nRole=1,Tester,1,0,10\n";

// Runs one command line from standard input; false for "quit".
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
    return true;
}

// Reads the commands that have arrived; false once "quit" came or the
// input closed while the run has no end of its own.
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
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::string Text = GDefaultScenario;
    const std::string ConfigFile = Option(argc, argv, "config", "");
    if (!ConfigFile.empty())
    {
        std::ifstream In(ConfigFile, std::ios::binary);
        if (!In)
        {
            std::cerr << "zkserver: cannot read " << ConfigFile << std::endl;
            return 1;
        }
        Text.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
    FServerConfig Config;
    std::string Error;
    if (!ParseServerConfig(Text, Config, Error))
    {
        std::cerr << "zkserver: " << ConfigFile << ": " << Error << std::endl;
        return 1;
    }
    FZkServer Server(std::move(Config));
    if (!Server.Listen(std::stoi(Option(argc, argv, "port", "0"))))
    {
        std::cerr << "zkserver: cannot listen on 127.0.0.1" << std::endl;
        return 1;
    }
    std::cout << "zkserver: listening on 127.0.0.1:" << Server.GetPort() << std::endl;

    const int Seconds = std::stoi(Option(argc, argv, "seconds", "0"));
    const double End = MonotonicSeconds() + Seconds;
    std::string Pending;
    bool bInputOpen = true;
    while (!GStop && (Seconds <= 0 || MonotonicSeconds() < End))
    {
        if (!ReadCommands(Server, Pending, bInputOpen))
            break;
        Server.Poll();
        usleep(5000);
    }
    Server.DropAll();
    std::cout << "zkserver: stopped" << std::endl;
    return 0;
}
