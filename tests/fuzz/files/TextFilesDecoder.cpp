// The UI data model's files of the scenario tree and the rank boards, read
// again as the model reads them at construction, then asked what the GUI
// package asks of them.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "ui/FZkGUIDataMgr.h"

namespace
{
volatile unsigned GSink;

FZkGUIDataMgr& Data()
{
    return *ZkFuzz::FilesWorld().GetMgr()->m_FZkGUIDataMgr;
}

void Install(const char* File, const uint8_t* Bytes, size_t Size)
{
    ZkFuzz::WriteInstallFile(std::string("Data/") + File, Bytes, Size);
}

bool NoFlag(WORD)
{
    return false;
}

void DecodeScenarioTree(const uint8_t* Bytes, size_t Size)
{
    Install("ScenarioTree.dat", Bytes, Size);
    Data().f_LoadScnerioFile();
    FMissionRole Role;
    Role.Level = 100;
    Role.FlagSet = &NoFlag;
    for (BYTE Title = 0; Title <= 5; Title++)
        if (TArray<_MyNode*>* Nodes = Data().f_GetNodeDataByID(Title))
            for (INT Row = 0; Row <= Nodes->Num(); Row++)
                GSink = Data().GetMissionState(Title, WORD(Row), Role);
}

void DecodeRanks(const uint8_t* Bytes, size_t Size)
{
    Install("Rank.dat", Bytes, Size);
    Data().LoadTopRankData();
    for (INT Class = 0; Class < 8; Class++)
        GSink = Data().GetTopRankID(BYTE(Class), 1) + Data().GetCTopRankID(BYTE(Class), 1);
}

void DecodeHangRanks(const uint8_t* Bytes, size_t Size)
{
    Install("HangRank.dat", Bytes, Size);
    Data().HangingRanks.Empty();
    Data().LoadHangTopRankInfo();
    for (const auto& Pair : Data().HangingRanks)
        GSink = Pair.Value.WidthSum;
}
} // namespace

ZK_FUZZ_DECODER(files, "ScenarioTree.dat", DecodeScenarioTree)
ZK_FUZZ_DECODER(files, "Rank.dat", DecodeRanks)
ZK_FUZZ_DECODER(files, "HangRank.dat", DecodeHangRanks)
