// "Block_Client.dat", the map blocks of the event data: the store loads it,
// hands out each map's list, answers which blocks carry an event on the
// current map, and the scene manager makes the map's transfer points.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "events/FZkEventBlock.h"
#include "game/manager/FZkGameMgr.h"
#include "world/CI_ZkSceneMgr.h"

namespace EventBlockDecoderLocal
{
void DecodeBlocks(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/EventData/Block_Client.dat", Data, Size);
    FZkGameMgr* Mgr = ZkFuzz::FilesWorld().GetMgr();
    FZkEventBlock Blocks;
    for (INT m = 1; m <= Blocks.GetMapCount() && m <= 16; m++)
    {
        const WORD MapNo = Blocks.GetMapEntry(m).MapNo;
        const TArray<R_MapJumpClient*>* List = Blocks.GetMapBlock(MapNo);
        Mgr->m_EvtBlockNo = MapNo;
        for (INT b = 0; b <= (List ? List->Num() : 0) + 1; b++)
        {
            INT Entry = 0;
            Blocks.BlockHasEvent(b, Entry);
        }
        Mgr->m_CI_ZkSceneMgr->LoadTransferPoints(MapNo, Blocks);
    }
    Mgr->m_EvtBlockNo = 0;
}

ZK_FUZZ_DECODER(files, "Block_Client.dat", DecodeBlocks)
} // namespace EventBlockDecoderLocal
