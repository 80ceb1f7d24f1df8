// The two scenes of the sample installation: their numbers, level names,
// music and the plans of their ground, which the map editor builds into the
// packs (EditorScenes.cpp; what they hold is told in SceneFiles.cpp). The local server, the tests and the
// map-load benchmark use the same definitions.
#pragma once

#include "MapPackWriter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ZkSampleScenes
{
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

// A rectangle of cells, both corners included.
struct FCellRect
{
    int X0, Y0, X1, Y1;
};

// A floor mesh of the editor: Cells x Rows cells (one point more each way)
// whose first point lies on grid vertex (StartX, StartY), with the heights
// of its points; every cell may be walked on.
struct FSampleFloor
{
    int StartX, StartY;
    int Cells, Rows;
    int (*Height)(int I, int J);
};

// What the map editor is given of a scene's ground: a terrain of Cells x
// Cells quads of 16 units from (StartX, StartY) with the heights of its
// vertices, its quads hidden where the ground is blocked; static meshes
// whose cells are all blocked; floor meshes; switchable gates (IDs from 1,
// each the head of its own group).
struct FSampleGround
{
    FLOAT StartX, StartY;
    int Cells;
    int (*Height)(int I, int J);
    std::vector<FCellRect> Holes;
    std::vector<FCellRect> Blocks;
    std::vector<FSampleFloor> Floors;
    std::vector<FCellRect> Gates;
};

// The field: the largest sample scene, with a pyramid hill of 96 units
// around vertex (448, 64), four blocks, the wall and its gap, the comb and
// the closed ring; a gate the server can close, open at first.
inline FSampleGround FieldPlan()
{
    FSampleGround G;
    G.StartX = G.StartY = -4096.f;
    G.Cells = 512;
    G.Height = [](int I, int J)
    { return std::max(0, 96 - 3 * std::max(std::abs(I - 448), std::abs(J - 64))); };
    G.Blocks = {{100, 100, 119, 119}, {320, 150, 351, 165}, {150, 330, 170, 360}, {400, 400, 430, 410}};
    G.Holes = {
        // The wall and its gap.
        {254, 0, 257, 247},
        {254, 264, 257, 511},
        // Behind the gap a comb: a pen whose three teeth leave a way round
        // each at alternate ends, open towards the east.
        {258, 244, 289, 244},
        {258, 268, 289, 268},
        {266, 249, 266, 267},
        {274, 245, 274, 263},
        {282, 249, 282, 267},
        // The closed ring.
        {60, 420, 80, 420},
        {60, 440, 80, 440},
        {60, 421, 60, 439},
        {80, 421, 80, 439},
    };
    G.Gates = {{300, 300, 303, 303}};
    return G;
}

// The bridge scene: flat, a river of hidden quads, and the bridge over it
// as a floor mesh from vertex (40, 48), 32 x 7 cells, rising 8 units a cell
// to 128 in its middle. Its two end points of each row lie 4 units up, low
// enough for contacts with the banks; the floor's last column and row, past
// the mesh's points, lie at the mesh's own height (0).
inline FSampleGround BridgePlan()
{
    FSampleGround G;
    G.StartX = G.StartY = -1024.f;
    G.Cells = 128;
    G.Height = [](int, int) { return 0; };
    G.Holes = {{52, 0, 60, 127}};
    G.Floors = {{40, 48, 32, 7,
                 [](int I, int)
                 {
                     const int FromEnd = std::min(I, 32 - I);
                     return FromEnd <= 1 ? 4 : 8 * FromEnd;
                 }}};
    return G;
}

// The ground of the field as the server knows it: the plan's heights and
// every blocked cell, its gate.
inline FMapSceneSpec FieldGround()
{
    const FSampleGround Plan = FieldPlan();
    FMapSceneSpec S = FMapSceneSpec::Grid(Plan.StartX, Plan.StartY, Plan.Cells, Plan.Cells, Plan.Height);
    for (const std::vector<FCellRect>* List : {&Plan.Blocks, &Plan.Holes})
        for (const FCellRect& R : *List)
            S.Obstacles.BlockRect(R.X0, R.Y0, R.X1, R.Y1);
    S.bDynObstacles = true;
    BYTE ID = 0;
    for (const FCellRect& R : Plan.Gates)
    {
        ++ID;
        S.DynObstacles.push_back({ID, ID, DWORD(R.X0), DWORD(R.Y0), DWORD(R.X1), DWORD(R.Y1)});
    }
    return S;
}

// The middle of the unreachable ground of the field, as a cell.
constexpr int UnreachableCellX = 70, UnreachableCellY = 430;
} // namespace ZkSampleScenes
