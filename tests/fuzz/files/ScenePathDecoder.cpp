// "ScenePath.dat", the ways between scenes: read as its manager is made,
// then asked for the way from every scene with a scene path to every other
// (and to scene numbers outside the table).
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "world/VORN_ScenePathMgr.h"

#include <memory>
#include <vector>

namespace ScenePathDecoderLocal
{
std::vector<WORD> Scenes()
{
    std::vector<WORD> List = {0, 43, 71, 2060, 2122, 9999, 65535};
    for (WORD Scene = 1; Scene <= 42; Scene++)
        List.push_back(Scene);
    return List;
}

void DecodeScenePath(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/ScenePath.dat", Data, Size);
    auto Paths = std::make_unique<VORN_ScenePathMgr>();
    const std::vector<WORD> List = Scenes();
    for (WORD From : List)
        for (WORD To : List)
            Paths->bHaveStaticPath(From, To, 0, 0);
}

ZK_FUZZ_DECODER(files, "ScenePath.dat", DecodeScenePath)
} // namespace ScenePathDecoderLocal
