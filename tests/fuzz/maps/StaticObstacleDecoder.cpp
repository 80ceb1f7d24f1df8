// A static-obstacle entry (".mos"), which replaces the terrain's obstacle
// bitmap of a plain scene at the arrival.
#include "DecoderFamily.h"
#include "MapScene.h"

namespace
{
void DecodeStaticObstacles(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WritePacks({{"CLI_ZKMAP.cli",
                         ZkTest::BuildPack({{std::to_string(ZkFuzz::FuzzScene), ZkFuzz::PlainSceneEntry()}})},
                        {"MapObstacle.mos", ZkFuzz::PackOfOneEntry(Data, Size)}});
    ZkFuzz::ArriveAndWalk();
}
} // namespace

ZK_FUZZ_DECODER(maps, "static", DecodeStaticObstacles)
