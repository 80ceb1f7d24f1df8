// The UI data model's files of the scenario tree and the rank boards, read
// again as the model reads them at construction, then asked what the GUI
// package asks of them.
#include "DecoderFamily.h"
#include "UiDataInstall.h"

namespace TextFilesDecoderLocal
{
volatile unsigned GSink;

using ZkFuzz::InstallData;
using ZkFuzz::UiData;

bool NoFlag(WORD)
{
    return false;
}

void DecodeScenarioTree(const uint8_t* Bytes, size_t Size)
{
    InstallData("ScenarioTree.dat", Bytes, Size);
    UiData().f_LoadScnerioFile();
    FMissionRole Role;
    Role.Level = 100;
    Role.FlagSet = &NoFlag;
    for (BYTE Title = 0; Title <= 5; Title++)
        if (TArray<_MyNode*>* Nodes = UiData().f_GetNodeDataByID(Title))
            for (INT Row = 0; Row <= Nodes->Num(); Row++)
                GSink = UiData().GetMissionState(Title, WORD(Row), Role);
}

void DecodeRanks(const uint8_t* Bytes, size_t Size)
{
    InstallData("Rank.dat", Bytes, Size);
    UiData().LoadTopRankData();
    for (INT Class = 0; Class < 8; Class++)
        GSink = UiData().GetTopRankID(BYTE(Class), 1) + UiData().GetCTopRankID(BYTE(Class), 1);
}

void DecodeHangRanks(const uint8_t* Bytes, size_t Size)
{
    InstallData("HangRank.dat", Bytes, Size);
    UiData().HangingRanks.Empty();
    UiData().LoadHangTopRankInfo();
    for (const auto& Pair : UiData().HangingRanks)
        GSink = Pair.Value.WidthSum;
}

ZK_FUZZ_DECODER(files, "ScenarioTree.dat", DecodeScenarioTree)
ZK_FUZZ_DECODER(files, "Rank.dat", DecodeRanks)
ZK_FUZZ_DECODER(files, "HangRank.dat", DecodeHangRanks)
} // namespace TextFilesDecoderLocal
