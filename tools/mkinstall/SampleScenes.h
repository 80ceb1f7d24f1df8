// The two scenes of the sample installation: their numbers, level names,
// music and ground (what they hold is told in SceneFiles.cpp, which writes
// them). The local server, the tests and the map-load benchmark use the same
// definitions.
#pragma once

#include "MapPackWriter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ZkSampleScenes
{
using ZkMapPack::FMapFloorSpec;
using ZkMapPack::FMapSceneSpec;

constexpr WORD FieldScene = 1201;
constexpr WORD BridgeScene = 1202;
// A scene known by its record only (no map of its own): the strongholds'
// scene, which the players of the alliances' contests name.
constexpr WORD StrongholdScene = 4;
inline const char* const StrongholdSceneName = "逐鹿原";

// What the installation writes of one scene besides its ground.
struct FSampleScene
{
    WORD SceneNo;
    const char* Name;    // Big5
    const char* MapFile; // the level's package
    const char* MapTexture;
    WORD TextureSize, WorldSize; // the world-map texture and the world it covers
    const char* Music[5];
    const char* EnvMusic; // "" for none
    BYTE FightMusic;
    // The level's player start, in world units.
    FLOAT StartX, StartY, StartZ;
};

inline const std::vector<FSampleScene>& Scenes()
{
    static const std::vector<FSampleScene> List = {
        {FieldScene,
         "洛陽城郊",
         "ZK1201",
         "map1201",
         512,
         8192,
         {"M1201_1", "M1201_2", "M1201_1", "M1201_2", "M1201_1"},
         "_E1201",
         1,
         -4096.f + 64 * 16 + 8,
         -4096.f + 256 * 16 + 8,
         100.f},
        {BridgeScene,
         "渭水橋",
         "ZK1202",
         "map1202",
         256,
         2048,
         {"M1202_1", "M1202_1", "M1202_1", "M1202_1", "M1202_1"},
         "",
         0,
         -1024.f + 20 * 16 + 8,
         -1024.f + 52 * 16 + 8,
         100.f},
    };
    return List;
}

// The field: the largest sample scene.
inline FMapSceneSpec FieldGround()
{
    // A pyramid hill of 96 units around vertex (448, 64).
    auto Height = [](int I, int J)
    { return std::max(0, 96 - 3 * std::max(std::abs(I - 448), std::abs(J - 64))); };
    FMapSceneSpec S = FMapSceneSpec::Grid(-4096.f, -4096.f, 512, 512, Height);
    S.Obstacles.BlockRect(100, 100, 119, 119);
    S.Obstacles.BlockRect(320, 150, 351, 165);
    S.Obstacles.BlockRect(150, 330, 170, 360);
    S.Obstacles.BlockRect(400, 400, 430, 410);
    // The wall and its gap.
    S.Obstacles.BlockRect(254, 0, 257, 247);
    S.Obstacles.BlockRect(254, 264, 257, 511);
    // Behind the gap a comb: a pen whose three teeth leave a way round each
    // at alternate ends, open towards the east.
    S.Obstacles.BlockRect(258, 244, 289, 244);
    S.Obstacles.BlockRect(258, 268, 289, 268);
    S.Obstacles.BlockRect(266, 249, 266, 267);
    S.Obstacles.BlockRect(274, 245, 274, 263);
    S.Obstacles.BlockRect(282, 249, 282, 267);
    // The closed ring.
    S.Obstacles.BlockRect(60, 420, 80, 420);
    S.Obstacles.BlockRect(60, 440, 80, 440);
    S.Obstacles.BlockRect(60, 421, 60, 439);
    S.Obstacles.BlockRect(80, 421, 80, 439);
    // A gate the server can close, open at first.
    S.bDynObstacles = true;
    S.DynObstacles = {{1, 1, 300, 300, 303, 303}};
    return S;
}

inline FMapSceneSpec BridgeGround()
{
    FMapSceneSpec S = FMapSceneSpec::Grid(-1024.f, -1024.f, 128, 128, [](int, int) { return 0; });
    S.Obstacles.BlockRect(52, 0, 60, 127);
    FMapFloorSpec Bridge = FMapFloorSpec::Flat(1, 40, 48, 33, 9, 0);
    for (DWORD j = 0; j < Bridge.Rows; j++)
        for (DWORD i = 0; i < Bridge.Columns; i++)
            Bridge.Heights[j * Bridge.Columns + i] = static_cast<SWORD>(std::min<int>(i, 32 - i) * 8);
    Bridge.Contacts = {{1, 1, 0, 0, 4, 40, 52}, {1, 1, 0, 32, 4, 72, 52}};
    S.bFloors = true;
    S.Floors = {Bridge};
    return S;
}

// The middle of the unreachable ground of the field, as a cell.
constexpr int UnreachableCellX = 70, UnreachableCellY = 430;
} // namespace ZkSampleScenes
