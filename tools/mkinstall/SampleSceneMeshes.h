// The first scene's buildings as static meshes the engine's picture draws:
// the wall along the field's blocked line with a gate over its gap,
// lanterns along the walk from the start, and a house beside it; and each
// scene's ground as a coarse height map of its plan (every eighth vertex).
// The meshes are boxes and a roof, each face in one colour, the top
// lightest and the sides darker, so that their shape reads without light;
// none of them collides (the ground's map data holds what blocks).
#pragma once

#include "SampleScenes.h"

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace ZkSampleSceneMeshes
{
struct FRgb
{
    int R, G, B, A = 255;
};

// A mesh's corners, their colours and its triangle list.
struct FMeshText
{
    std::vector<std::string> Vertices, Colours;
    std::vector<int> Indices;

    void Corner(float X, float Y, float Z, FRgb C, float Shade)
    {
        char Text[64];
        std::snprintf(Text, sizeof(Text), "%g:%g:%g", X, Y, Z);
        Vertices.push_back(Text);
        std::snprintf(Text, sizeof(Text), "%d:%d:%d:%d", int(C.R * Shade), int(C.G * Shade), int(C.B * Shade),
                      C.A);
        Colours.push_back(Text);
    }
    // A flat face of four corners in order round it.
    void Face(const float (&P)[4][3], FRgb C, float Shade)
    {
        const int First = int(Vertices.size());
        for (const auto& Q : P)
            Corner(Q[0], Q[1], Q[2], C, Shade);
        for (int I : {0, 1, 2, 0, 2, 3})
            Indices.push_back(First + I);
    }
    // A box from (X0, Y0, Z0) to (X1, Y1, Z1), without its bottom.
    void Box(float X0, float Y0, float Z0, float X1, float Y1, float Z1, FRgb C)
    {
        Face({{X0, Y0, Z1}, {X1, Y0, Z1}, {X1, Y1, Z1}, {X0, Y1, Z1}}, C, 1.f);
        Face({{X0, Y0, Z0}, {X1, Y0, Z0}, {X1, Y0, Z1}, {X0, Y0, Z1}}, C, 0.62f);
        Face({{X0, Y1, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X0, Y1, Z1}}, C, 0.7f);
        Face({{X0, Y0, Z0}, {X0, Y1, Z0}, {X0, Y1, Z1}, {X0, Y0, Z1}}, C, 0.8f);
        Face({{X1, Y0, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X1, Y0, Z1}}, C, 0.74f);
    }
    // A roof over (X0, Y0) - (X1, Y1) from height Z0, its ridge along Y at Z1.
    void Roof(float X0, float Y0, float X1, float Y1, float Z0, float Z1, FRgb C)
    {
        const float XM = (X0 + X1) / 2;
        Face({{X0, Y0, Z0}, {XM, Y0, Z1}, {XM, Y1, Z1}, {X0, Y1, Z0}}, C, 0.9f);
        Face({{X1, Y0, Z0}, {XM, Y0, Z1}, {XM, Y1, Z1}, {X1, Y1, Z0}}, C, 0.72f);
        // The gables: triangles (a face with two corners at the ridge).
        Face({{X0, Y0, Z0}, {X1, Y0, Z0}, {XM, Y0, Z1}, {XM, Y0, Z1}}, C, 0.6f);
        Face({{X0, Y1, Z0}, {X1, Y1, Z0}, {XM, Y1, Z1}, {XM, Y1, Z1}}, C, 0.66f);
    }

    std::string Line(const std::string& Name) const
    {
        auto Join = [](const auto& List)
        {
            std::string Out;
            for (const auto& Item : List)
            {
                if (!Out.empty())
                    Out += ",";
                if constexpr (std::is_same_v<std::decay_t<decltype(Item)>, int>)
                    Out += std::to_string(Item);
                else
                    Out += Item;
            }
            return Out;
        };
        return "StaticMesh " + Name + " Vertices=" + Join(Vertices) + " Colors=" + Join(Colours) +
               " Indices=" + Join(Indices) + "\n";
    }
};

const FRgb Stone{150, 142, 128}, Timber{120, 78, 44}, Plaster{214, 204, 180}, Tiles{70, 74, 92},
    LanternGlow{255, 214, 120}, Lacquer{168, 40, 32};

inline std::string MeshesText()
{
    FMeshText Wall, Gate, Lantern, House;
    // A wall segment 48 thick, 160 high and 3968 long, centred on its actor.
    Wall.Box(-24, -1984, 0, 24, 1984, 160, Stone);
    Wall.Box(-30, -1984, 160, 30, 1984, 176, FRgb{120, 114, 104});
    // The gate over the gap (256 wide): two red posts and a roofed beam.
    Gate.Box(-30, -150, 0, 30, -118, 220, Lacquer);
    Gate.Box(-30, 118, 0, 30, 150, 220, Lacquer);
    Gate.Box(-36, -170, 200, 36, 170, 236, Lacquer);
    Gate.Roof(-56, -190, 56, 190, 236, 276, Tiles);
    // A lantern: a post and its lit head.
    Lantern.Box(-4, -4, 0, 4, 4, 110, Timber);
    Lantern.Box(-14, -14, 110, 14, 14, 146, LanternGlow);
    Lantern.Roof(-18, -18, 18, 18, 146, 162, Tiles);
    // A house: plastered walls on a stone base, a door, a tiled roof.
    House.Box(-160, -120, 0, 160, 120, 24, Stone);
    House.Box(-150, -110, 24, 150, 110, 180, Plaster);
    House.Box(-40, -112, 24, 40, -110, 130, Timber);
    House.Roof(-190, -150, 190, 150, 180, 290, Tiles);
    return "\n; The first scene's buildings.\n" + Wall.Line("SceneMesh.Wall") + Gate.Line("SceneMesh.Gate") +
           Lantern.Line("SceneMesh.Lantern") + House.Line("SceneMesh.House");
}

// The first scene's buildings placed: the wall's two segments either side
// of its gap at X -8, the gate over the gap, lanterns either side of the
// walk from the start, the house north of the start.
inline std::string ActorsText()
{
    const ZkSampleScenes::FSampleScene& First = ZkSampleScenes::Scenes()[0];
    const std::string Map = First.MapFile;
    std::string Text = "\n; The first scene's buildings placed.\n";
    int N = 0;
    auto Place = [&](const char* Mesh, float X, float Y)
    {
        char Line[192];
        std::snprintf(Line, sizeof(Line),
                      "StaticMeshActor %s.Building%d StaticMesh=SceneMesh.%s Location=%g,%g,0 "
                      "bCollideActors=0 bBlockActors=0\n",
                      Map.c_str(), N++, Mesh, X, Y);
        Text += Line;
    };
    Place("Wall", -8, -128 - 1984);
    Place("Wall", -8, 128 + 1984);
    Place("Gate", -8, 0);
    for (int i = 0; i < 6; i++)
        for (float Side : {-150.f, 150.f})
            Place("Lantern", First.StartX + 260 + 420 * i, First.StartY + Side);
    Place("House", First.StartX + 500, First.StartY + 520);
    Place("House", First.StartX + 1100, First.StartY - 560);
    return Text;
}

// A scene's ground for the engine's picture: every Step-th vertex of the
// plan's terrain with its height.
inline std::string HeightmapText(const ZkSampleScenes::FSampleGround& Plan, int Step = 8)
{
    const int N = Plan.Cells / Step + 1;
    std::string Heights;
    for (int J = 0; J < N; J++)
        for (int I = 0; I < N; I++)
            Heights += (Heights.empty() ? "" : ",") + std::to_string(Plan.Height(I * Step, J * Step));
    char Head[160];
    std::snprintf(Head, sizeof(Head), " HeightmapX=%d HeightmapY=%d Origin=%g,%g,0 Spacing=%d Heights=", N, N,
                  Plan.StartX, Plan.StartY, 16 * Step);
    return Head + Heights;
}
} // namespace ZkSampleSceneMeshes
