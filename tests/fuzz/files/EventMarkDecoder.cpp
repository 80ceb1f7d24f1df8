// "EventMark.dat", the NPC hints of the world map: its index read as the
// scene manager starts, the hints of every scene it names read as a scene
// is entered, and the world-map page's lists of each kind built from them.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "world/CI_ZkSceneMgr.h"

namespace EventMarkDecoderLocal
{
void DecodeEventMark(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/EventData/EventMark.dat", Data, Size);
    CI_ZkSceneMgr* Scenes = ZkFuzz::FilesWorld().GetMgr()->m_CI_ZkSceneMgr;
    Scenes->LoadMapNpcHintIndices();
    const TArray<_ZK_NPCMapHintIndex> Index = Scenes->GetNpcMapHintIndices();
    for (INT i = 0; i < Index.Num() && i < 8; i++)
    {
        Scenes->LoadMapNpcHints(Index(i).SceneNo);
        for (BYTE Mode : {BYTE(0), BYTE(1), BYTE(7), BYTE(55), BYTE(255)})
        {
            TArray<FString> Names;
            TArray<FVector> Positions;
            TArray<INT> NpcIDs, Indices;
            TArray<BYTE> Kinds;
            Scenes->GetNPCByMode(Mode, Names, Positions, NpcIDs, Kinds, Indices);
        }
    }
}

ZK_FUZZ_DECODER(files, "EventMark.dat", DecodeEventMark)
} // namespace EventMarkDecoderLocal
