// A dynamic-obstacle entry (".mdo"), which replaces the switchable obstacles
// of a plain scene at the arrival; the server then switches each of them.
#include "DecoderFamily.h"
#include "MapScene.h"

namespace
{
void DecodeDynamicObstacles(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WritePacks({{"CLI_ZKMAP.cli",
                         ZkTest::BuildPack({{std::to_string(ZkFuzz::FuzzScene), ZkFuzz::PlainSceneEntry()}})},
                        {"MapDynObstacle.mdo", ZkFuzz::PackOfOneEntry(Data, Size)}});
    ZkFuzz::ArriveAndWalk();
}
} // namespace

ZK_FUZZ_DECODER(maps, "dynamic", DecodeDynamicObstacles)
