// A whole map pack: its table and names read as the pack opens, each entry
// found by its name and read to its end, and the pack as the base terrain
// pack, from which the map manager loads the scenes its names number.
#include "DecoderFamily.h"
#include "MapScene.h"

#include "world/CI_MergeFile.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cstdlib>
#include <memory>

namespace
{
void ReadEntries(CI_MergeFile& Pack)
{
    char Chunk[256];
    for (int i = 0; i < Pack.GetCount(); i++)
    {
        Pack.FindEntry(Pack.GetName(i));
        Pack.Seek(i, 0);
        while (Pack.Read(i, Chunk, sizeof(Chunk)) == 1)
        {
        }
        Pack.Remaining(i);
    }
}

void DecodePack(const uint8_t* Data, size_t Size)
{
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    ZkFuzz::WritePacks({{"CLI_ZKMAP.cli", Bytes}});
    const std::string Path = ZkTest::MapDataDir() + "/CLI_ZKMAP.cli";
    CI_MergeFile Pack(Path.c_str());
    ReadEntries(Pack);
    auto Map = std::make_unique<CI_ZKGameMapDataManager>();
    for (int i = 0; i < Pack.GetCount() && i < 4; i++)
    {
        const int Scene = std::atoi(appStringToBig5(Pack.GetName(i)).c_str());
        if (Map->CheckFileExists(Scene))
            Map->Load(Scene);
    }
}
} // namespace

ZK_FUZZ_DECODER(maps, "pack", DecodePack)
