// A scene entry (".cli"): the header and its blocks (terrain obstacles,
// block 4, heights, floors, dynamic obstacles), read at a map arrival and
// then walked on.
#include "DecoderFamily.h"
#include "MapScene.h"

namespace
{
void DecodeSceneEntry(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WritePacks({{"CLI_ZKMAP.cli", ZkFuzz::PackOfOneEntry(Data, Size)}});
    ZkFuzz::ArriveAndWalk();
}
} // namespace

ZK_FUZZ_DECODER(maps, "scene", DecodeSceneEntry)
