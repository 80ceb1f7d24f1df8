// The light-data seeds: a vertex light map with a record of every block for
// the decoders' level (and one for an actor it lacks), and level light files
// that fit it and that stop at a zone count.
#include "LightSeeds.h"

#include "LightDataFile.h"

namespace ZkFuzz
{
std::vector<std::pair<std::string, std::string>> LightDataSeeds()
{
    using ZkTest::FLightFileBuilder;
    const std::vector<ZkTest::FLightRGBA> Nine(9, {100, 150, 200, 255}), Two(2, {10, 20, 30, 40});
    const std::string Map = FLightFileBuilder(0x3D)
                                .Count(2)
                                .Terrain("Gone", Two)
                                .Terrain("Ground", Nine)
                                .Count(2)
                                .Mesh("Rock", {1, 2, 3, 4}, Two)
                                .Mesh("Stone", {1, 2, 3, 4}, Two)
                                .Count(1)
                                .Fluid("Pond", {5, 6, 7, 8})
                                .Count(2)
                                .SkyBody("Sun", 1, 2, 3, 1.f, 1, {9, 9, 9, 9})
                                .SkyBody("Moon", 1, 2, 3, 1.f, 0)
                                .Count(1)
                                .Zone("Sky", 1, 2, 3, 4, {5, 6, 7, 8}, 100, 2000, 1, 2, 3)
                                .Bytes();
    const std::string Level = FLightFileBuilder(0x6D)
                                  .Count(1)
                                  .Terrain("Ground", Nine)
                                  .U32(1)
                                  .Count(1)
                                  .Mesh("Rock", {1, 2, 3, 4}, Two)
                                  .Count(1)
                                  .Fluid("Pond", {5, 6, 7, 8})
                                  .Count(1)
                                  .Zone("Sky", 1, 2, 3, 4, {5, 6, 7, 8}, 100, 2000, 1, 2, 3)
                                  .Count(1)
                                  .Light("Lamp", 9.f, 1, 2, {1, 0, 1, 0, 1, 0, 1}, 3, 4, 5, 6, 7.f, 8)
                                  .Bytes();
    const std::string Sky =
        FLightFileBuilder(0x10).Count(1).SkyBody("Sun", 1, 2, 3, 1.f, 1, {9, 9, 9, 9}).Bytes();
    return {{"vlm", Map}, {"lt", Level}, {"lt", Sky}};
}
} // namespace ZkFuzz
