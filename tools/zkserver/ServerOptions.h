// The local server's command line:
//   zkserver [--port=N] [--host=A|free] [--config=FILE] [--seconds=N] [--steps=A,B]
//            [--hostile[=SECONDS]] [--seed=N] [--help]
// and the commands it reads on standard input, as its usage lists them.
#pragma once

#include "ZkServerScenarios.h"

#include <string>
#include <vector>

struct FServerOptions
{
    int Port = 0; // 0 picks a free port
    // The loopback address listened on (host byte order); with bFreeHost
    // the first of 127.0.0.1, 127.0.0.2, ... whose port is free.
    unsigned Host = 0x7F000001;
    bool bFreeHost = false;
    std::string ConfigFile; // empty: the built-in scenario
    int Seconds = 0;        // 0: runs until stopped
    // The step groups played after world entry.
    std::vector<std::string> Steps = ZkDefaultScenarioGroupNames();
    // Seconds of the hostile soak after the first world entry; 0: none.
    int HostileSeconds = 0;
    unsigned Seed = 1; // of the soak's random choices
    bool bHelp = false;
};

// Reads the switches (without the program's name); false with a one-line
// Error for a switch that is unknown or whose value is not understood.
bool ParseServerOptions(const std::vector<std::string>& Args, FServerOptions& Out, std::string& Error);

// The usage text, several lines, each ending in a line break.
const char* ZkServerUsage();
