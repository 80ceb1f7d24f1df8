#include "events/FZkEventBlock.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

#include <cstdio>

namespace
{
const char BlockFile[] = "..\\Data\\EventData\\Block_Client.dat";
const WORD BlockVersion = 1;

template <class T> bool ReadValue(FILE* File, T& Value)
{
    return std::fread(&Value, sizeof(T), 1, File) == 1;
}

// One map entry: its number, its block count and the blocks into records 1
// to n; false when the file ends before the entry does.
bool ReadMapEntry(FILE* File, FZkBlockMapEntry& Entry)
{
    if (!ReadValue(File, Entry.MapNo) || !ReadValue(File, Entry.Count))
        return false;
    return Entry.Count == 0 ||
           std::fread(&Entry.Blocks[1], sizeof(R_MapJumpClient), Entry.Count, File) == Entry.Count;
}
} // namespace

FZkEventBlock::FZkEventBlock()
{
    Read_Blk_File();
}

bool FZkEventBlock::Read_Blk_File()
{
    guard(FZkEventBlock::Read_Blk_File);
    Maps.Empty();
    MapCount = Version = 0;
    BlockList.Empty();
    FILE* File = appFopen(BlockFile, "rb");
    if (!File)
    {
        GNull->Logf(TEXT("Quorvel: Can not open Block Data file!"));
        appDebugMessagef(TEXT("Open Block_Client.dat error!"));
        return false;
    }
    WORD Count = 0;
    if (!ReadValue(File, Version) || Version != BlockVersion || !ReadValue(File, Count))
    {
        GNull->Logf(TEXT("Quorvel: Block Version Error!"));
        std::fclose(File);
        return false;
    }
    // The table grows with the entries the file holds: a count larger than
    // the file keeps the whole entries read, and nothing is allocated for
    // the rest.
    Maps.AddZeroed(1);
    for (WORD k = 1; k <= Count; k++)
    {
        FZkBlockMapEntry& Entry = Maps(Maps.AddZeroed(1));
        if (!ReadMapEntry(File, Entry))
        {
            Maps.Remove(Maps.Num() - 1);
            break;
        }
    }
    MapCount = static_cast<WORD>(Maps.Num() - 1);
    std::fclose(File);
    return true;
    unguard;
}

INT FZkEventBlock::FindMap(INT MapNo) const
{
    for (INT k = 1; k <= MapCount; k++)
        if (Maps(k).MapNo == MapNo)
            return k;
    return 0;
}

TArray<R_MapJumpClient*>* FZkEventBlock::GetMapBlock(INT MapNo)
{
    guard(FZkEventBlock::GetMapBlock);
    BlockList.Empty();
    const INT Entry = FindMap(MapNo);
    if (!Entry)
        return nullptr;
    FZkBlockMapEntry& Map = Maps(Entry);
    for (INT b = 1; b <= Map.Count; b++)
        BlockList.AddItem(&Map.Blocks[b]);
    return &BlockList;
    unguard;
}

bool FZkEventBlock::BlockHasEvent(const INT& BlockNo, INT& MapEntry) const
{
    guard(FZkEventBlock::BlockHasEvent);
    if (!MapCount || !ZkGame::Root())
        return false;
    const INT Entry = FindMap(ZkGame::EvtBlockNo());
    if (!Entry)
        return false;
    // Only the entry's own blocks are asked.
    const FZkBlockMapEntry& Map = Maps(Entry);
    if (BlockNo < 1 || BlockNo > Map.Count)
        return false;
    const R_MapJumpClient& Block = Map.Blocks[BlockNo];
    if (Block.EventIndex < 0 || !Block.EffectScale)
        return false;
    MapEntry = Entry;
    return true;
    unguard;
}
