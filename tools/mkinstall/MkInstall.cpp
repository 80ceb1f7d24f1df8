// mkinstall <target folder> <built System folder> [--play-seconds=N]
// [--steps=A,B] [--close-at-end] [--server-address=A]: writes
// a sample installation to play in: <target>/System with the program, its
// libraries, the ini files and the content catalogue; <target>/Data with the
// server list, the version files and the game's data files; and an empty
// <target>/Save beside them. Each kind of file has its own writer
// (InstallWriters.h). Everything written here is replaced; what the player
// left in Save/ is kept. mkinstall <target folder> --server-address=A
// writes only the server list again, for a local server that took a free
// loopback address after the installation was written.
#include "InstallWriters.h"
#include "SampleActivity.h"
#include "SampleEvents.h"
#include "SampleNpcs.h"
#include "SampleQuests.h"
#include "SampleTexts.h"
#include "SampleTotems.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const char Usage[] =
    "usage: mkinstall <target folder> <built System folder> [--play-seconds=N] [--steps=A,B]\n"
    "                 [--close-at-end] [--server-address=A]\n"
    "       mkinstall <target folder> --server-address=A   (the server list only)\n";

bool ReadPlaySeconds(const char* Value, FInstallOptions& Options)
{
    char* End = nullptr;
    Options.PlaySeconds = std::strtod(Value, &End);
    return End && End != Value && !*End && Options.PlaySeconds >= 0;
}

// Names of lower-case letters, separated by commas: whether they are step
// groups is for the autopilot and the server to tell, but nothing else can
// get into the ini file.
bool ReadSteps(const char* Value, FInstallOptions& Options)
{
    Options.Steps = Value;
    const std::string& S = Options.Steps;
    return !S.empty() && S.front() != ',' && S.back() != ',' && S.find(",,") == std::string::npos &&
           S.find_first_not_of("abcdefghijklmnopqrstuvwxyz,") == std::string::npos;
}

// A switch without a value.
bool ReadCloseAtEnd(const char* Value, FInstallOptions& Options)
{
    Options.bCloseAtEnd = true;
    return !*Value;
}

// A dotted address of 127/8: only loopback servers are sampled, and nothing
// else gets into the server list.
bool ReadServerAddress(const char* Value, FInstallOptions& Options)
{
    Options.ServerAddress = Value;
    in_addr Address{};
    return inet_pton(AF_INET, Value, &Address) == 1 && (ntohl(Address.s_addr) >> 24) == 127;
}

struct FSwitch
{
    const char* Prefix; // up to its value
    bool (*Read)(const char* Value, FInstallOptions& Options);
};

const FSwitch Switches[] = {
    {"--play-seconds=", &ReadPlaySeconds},
    {"--steps=", &ReadSteps},
    {"--close-at-end", &ReadCloseAtEnd},
    {"--server-address=", &ReadServerAddress},
};

bool ParseOptions(int argc, char** argv, int First, FInstallOptions& Options)
{
    for (int i = First; i < argc; i++)
    {
        const FSwitch* Switch = nullptr;
        for (const FSwitch& S : Switches)
            if (std::strncmp(argv[i], S.Prefix, std::strlen(S.Prefix)) == 0)
                Switch = &S;
        if (!Switch || !Switch->Read(argv[i] + std::strlen(Switch->Prefix), Options))
            return false;
    }
    return true;
}

void WriteSystemFolder(const fs::path& Built, const fs::path& System, const FInstallOptions& Options)
{
    fs::create_directories(System);
    CopyProgram(Built, System);
    CopyLibraries(Built, System);
    WriteMainIni(System, Options);
    WriteUserIni(System);
    WriteUserSettingIni(System);
    WriteContentCatalogue(System);
}

void WriteDataFolder(const fs::path& Data, const FInstallOptions& Options)
{
    fs::create_directories(Data);
    WriteServerIni(Data, Options.ServerAddress);
    WriteVersionInfo(Data);
    WriteOfficialSetting(Data);
    WriteTitleTables(Data);
    WriteDirtyWords(Data);
    WriteDirtyNames(Data);
    WriteDataTables(Data);
    WriteEquipFiles(Data);
    WriteRoleEffectFiles(Data);
    WriteItemFiles(Data);
    WriteAttributeFiles(Data);
    WriteCombatFiles(Data);
    WritePetFiles(Data);
    ZkSampleTotems::WriteTotemFile(Data);
    WriteUiDataFiles(Data);
    WriteGuideFiles(Data);
    WriteQuestionFile(Data);
    WriteOXClientFile(Data);
    WriteSlotFiles(Data);
    WriteAchieveFiles(Data);
    WriteAuctionFiles(Data);
    WriteTreasureFiles(Data);
    WriteLightFiles(Data);
    ZkSampleTexts::WriteTextFiles(Data);
    WriteNpcData(Data);
    WriteSampleEvents(Data);                    // the event road's events and block, after the NPC files
    WriteSampleQuests(Data);                    // the quest road's plot books, shared quests, resets
    ZkSampleActivity::WriteActivityFiles(Data); // replaces the generic activity and arena tables
}
} // namespace

int main(int argc, char** argv)
{
    FInstallOptions Options;
    const bool bServerListOnly = argc == 3 && std::strncmp(argv[2], "--", 2) == 0;
    if (argc < 3 || !ParseOptions(argc, argv, bServerListOnly ? 2 : 3, Options) ||
        (bServerListOnly && std::strncmp(argv[2], "--server-address=", 17) != 0))
    {
        std::fputs(Usage, stderr);
        return 2;
    }
    const fs::path Target = argv[1];
    const fs::path Built = argv[2];
    try
    {
        if (bServerListOnly)
        {
            WriteServerIni(Target / "Data", Options.ServerAddress);
            std::printf("mkinstall: server list of %s names %s\n", Target.c_str(),
                        Options.ServerAddress.c_str());
            return 0;
        }
        WriteSystemFolder(Built, Target / "System", Options);
        WriteDataFolder(Target / "Data", Options);
        WriteScenes(Target);
        WriteMusic(Target);
        WriteServerScenario(Target);
        fs::create_directories(Target / "Save");
        WriteBlackList(Target / "Save");
    }
    catch (const fs::filesystem_error& E)
    {
        std::fprintf(stderr, "mkinstall: %s\n", E.what());
        return 1;
    }
    std::printf("mkinstall: sample installation written to %s\n", Target.c_str());
    return 0;
}
