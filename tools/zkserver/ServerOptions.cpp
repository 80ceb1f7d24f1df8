/*
 * Turns the command line into FServerOptions through a table that pairs each switch with its
 * reader and its error texts. The parser starts from defaults, applies arguments from left to
 * right and stops at the first one refused, so a repeated switch takes its last value. The step
 * group names come from one function for the check, the error and the usage, which keeps the three
 * in agreement.
 */
#include "ServerOptions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <sstream>

namespace
{
// Used for a bare --hostile; without the switch the option stays 0. The usage text spells out the
// same 60, so change both together.
const int DefaultHostileSeconds = 60;

// A whole number from 0 to High, digits only.
bool ReadNumber(const std::string& Text, int High, int& Out)
{
    // The digit check refuses "-5", which from_chars would accept. A number too large for int
    // passes it but fails the conversion. Out is written on success only.
    if (Text.empty() || Text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    int Value = 0;
    const auto [End, Result] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Result != std::errc() || End != Text.data() + Text.size() || Value > High)
        return false;
    Out = Value;
    return true;
}

bool ReadPort(const std::string& Value, FServerOptions& Out)
{
    return ReadNumber(Value, 65535, Out.Port);
}

// A dotted address of 127/8 (every one of them is this machine's loopback),
// or "free".
bool ReadHost(const std::string& Value, FServerOptions& Out)
{
    if (Value == "free")
    {
        Out.bFreeHost = true;
        return true;
    }
    unsigned Host = 0;
    std::stringstream In(Value + ".");
    int Parts = 0;
    for (std::string Part; std::getline(In, Part, '.'); Parts++)
    {
        int Byte = 0;
        // A fifth part is refused before it is shifted in, which would push the first byte out of
        // Host.
        if (Parts == 4 || !ReadNumber(Part, 255, Byte))
            return false;
        Host = Host << 8 | static_cast<unsigned>(Byte);
    }
    if (Parts != 4 || Host >> 24 != 127)
        return false;
    Out.Host = Host;
    // Clears the flag so that an address given after --host=free takes effect.
    Out.bFreeHost = false;
    return true;
}

bool ReadSeconds(const std::string& Value, FServerOptions& Out)
{
    return ReadNumber(Value, INT_MAX, Out.Seconds);
}

bool ReadHostile(const std::string& Value, FServerOptions& Out)
{
    // Zero is refused because HostileSeconds 0 stands for no soak at all.
    return ReadNumber(Value, INT_MAX, Out.HostileSeconds) && Out.HostileSeconds > 0;
}

bool ReadSeed(const std::string& Value, FServerOptions& Out)
{
    // Read through an int, so seeds end at INT_MAX although the option is unsigned.
    int Seed = 0;
    if (!ReadNumber(Value, INT_MAX, Seed))
        return false;
    Out.Seed = static_cast<unsigned>(Seed);
    return true;
}

bool ReadConfig(const std::string& Value, FServerOptions& Out)
{
    Out.ConfigFile = Value;
    return !Value.empty();
}

// "scene,walk": names of step groups, one at least.
bool ReadSteps(const std::string& Value, FServerOptions& Out)
{
    const std::vector<std::string> Known = ZkScenarioGroupNames();
    // The list replaces the default groups instead of adding to them.
    Out.Steps.clear();
    // With the added comma an empty value or a trailing comma yields an empty name, which must
    // then pass the lookup like any other: "scene," is read as "scene" and "".
    std::stringstream In(Value + ",");
    for (std::string Name; std::getline(In, Name, ',');)
    {
        if (std::find(Known.begin(), Known.end(), Name) == Known.end())
            return false;
        Out.Steps.push_back(Name);
    }
    return true;
}

// "scene, chat, walk, players, leave".
std::string StepGroupList()
{
    std::string List;
    for (const std::string& Name : ZkScenarioGroupNames())
        List += (List.empty() ? "" : ", ") + Name;
    return List;
}

// One row of the switch table. Expected is a std::string because the row for the steps is put
// together at run time.
struct FSwitch
{
    const char* Name;
    const char* Form;     // as the usage writes it
    std::string Expected; // what its value must be
    bool (*Read)(const std::string& Value, FServerOptions& Out);
};

const FSwitch* FindSwitch(const std::string& Name)
{
    // Static, so the rows are built on the first call and the returned pointer stays valid
    // afterwards.
    static const FSwitch Switches[] = {
        {"--port", "--port=N", "a port number (0 to 65535)", &ReadPort},
        {"--host", "--host=A", "a loopback address (127.x.x.x) or free", &ReadHost},
        {"--config", "--config=FILE", "a file name", &ReadConfig},
        {"--seconds", "--seconds=N", "a number of seconds (0 or more)", &ReadSeconds},
        {"--steps", "--steps=A,B", "a list of step groups (" + StepGroupList() + ")", &ReadSteps},
        {"--hostile", "--hostile=SECONDS", "a number of seconds (1 or more)", &ReadHostile},
        {"--seed", "--seed=N", "a number (0 or more)", &ReadSeed},
    };
    for (const FSwitch& S : Switches)
        if (Name == S.Name)
            return &S;
    return nullptr;
}
} // namespace

bool ParseServerOptions(const std::vector<std::string>& Args, FServerOptions& Out, std::string& Error)
{
    // Resets everything first, so nothing from an earlier parse remains.
    Out = FServerOptions();
    for (const std::string& Arg : Args)
    {
        if (Arg == "--help" || Arg == "-h")
        {
            Out.bHelp = true;
            // Help does not end the parse; a bad switch after it still makes the call fail.
            continue;
        }
        // Has to come before the table lookup, which would report the bare form as lacking a
        // value. "--hostile=5" does not match here and goes through the table.
        if (Arg == "--hostile")
        {
            Out.HostileSeconds = DefaultHostileSeconds;
            continue;
        }
        // For "--port=80" Equals is 6, which gives the name "--port" and the value "80". Without
        // an equals sign substr takes the whole argument as the name. Later equals signs stay in
        // the value, so a file name may contain them.
        const size_t Equals = Arg.find('=');
        const FSwitch* Switch = FindSwitch(Arg.substr(0, Equals));
        // The value test must precede Read, since Equals + 1 is no valid start when there is no
        // equals sign. Only the accepted case continues; the three errors fall through to the
        // return.
        if (!Switch)
            Error = "unknown switch " + Arg + " (see --help)";
        else if (Equals == std::string::npos)
            Error = Arg + " needs a value: " + Switch->Form;
        else if (!Switch->Read(Arg.substr(Equals + 1), Out))
            Error = Arg + ": not " + Switch->Expected;
        else
            continue;
        return false;
    }
    return true;
}

const char* ZkServerUsage()
{
    // Static because the caller gets a pointer into this string, which has to outlive the call.
    static const std::string Usage =
        "usage: zkserver [--port=N] [--host=A|free] [--config=FILE] [--seconds=N] [--steps=A,B]\n"
        "                [--hostile[=SECONDS]] [--seed=N] [--help]\n"
        "The local game server on a loopback address for the client on this machine.\n"
        "  --port=N       listen on port N (0 to 65535; 0, the default, picks a free one)\n"
        "  --host=A       listen on the loopback address A (127.0.0.1 by default); \"free\"\n"
        "                 takes the first of 127.0.0.1, 127.0.0.2, ... whose port is free, so\n"
        "                 that servers at the client's fixed game port can share a machine\n"
        "  --config=FILE  the scenario: accounts and roles (default: account tester, tester1)\n"
        "  --seconds=N    stop after N seconds (0, the default: run until stopped)\n"
        "  --steps=A,B    after login and world entry play only these step groups, with those\n"
        "                 they need (default: every group but drop, which plays only when\n"
        "                 named; the groups: " +
        StepGroupList() +
        ")\n"
        "  --hostile[=SECONDS]  for SECONDS (60 without a value) after the first world entry,\n"
        "                 send every role in the world thousands of valid and corrupted\n"
        "                 messages a second and drop a connection mid-message every few seconds\n"
        "                 (none in the last 15, so that the last drop's relogin comes in time)\n"
        "  --seed=N       the seed of the hostile choices (default 1), to repeat a run\n"
        "  --help         show this text\n"
        "Commands on standard input, one a line:\n"
        "  drop [REASON]  end every connection; with REASON (0 to 255) the system message\n"
        "                 of that disconnect reason goes first\n"
        "  quit           stop the server\n";
    return Usage.c_str();
}
