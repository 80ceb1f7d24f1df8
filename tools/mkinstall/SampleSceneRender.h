// The scene render's sample content: the weapon trails of the effect
// package (ribbon kind 1 is "Ribbon70a", an A trail smoothed
// with two points a segment; kind 2, the sword's, is "Ribbon71a", a B trail with Hermite
// curves, three sheets, a fade along its length and a banded texture that
// stays on the trail, added over the frame) and, in the first
// scene, a scene object beside the start with a cull distance of 1500: it
// fades and is no longer drawn as the role walks away along the scene; and
// each scene's terrain with its height map and the glow's pair the level
// load gives the render device; the first scene's buildings.
#pragma once

#include "SampleSceneMeshes.h"
#include "SampleScenes.h"

#include <cstdio>
#include <string>

namespace ZkSampleSceneRender
{
constexpr float CullDistance = 1500.f;
// The scenes' glow (the terrain's Bloom1 and Bloom2).
constexpr float Bloom1 = 0.6f, Bloom2 = 0.3f;

inline std::string TerrainText()
{
    std::string Text = "\n; The scenes' terrains with their glow.\n";
    char Pair[64];
    std::snprintf(Pair, sizeof(Pair), " Bloom1=%g Bloom2=%g\n", Bloom1, Bloom2);
    for (const ZkSampleScenes::FSampleScene& Scene : ZkSampleScenes::Scenes())
    {
        const ZkSampleScenes::FSampleGround Plan = Scene.SceneNo == ZkSampleScenes::FieldScene
                                                       ? ZkSampleScenes::FieldPlan()
                                                       : ZkSampleScenes::BridgePlan();
        Text += std::string("TerrainInfo ") + Scene.MapFile +
                ".TerrainInfo0 SceneNo=" + std::to_string(Scene.SceneNo) +
                ZkSampleSceneMeshes::HeightmapText(Plan) + Pair;
    }
    return Text;
}

// The sword trail's texture, added over the frame: along the trail (U)
// white and pale blue bands a tile each half, across it (V) full in the
// middle and half at the two edges.
inline std::string TrailTexture()
{
    std::string Text = "Texture ZkEffect.TrailBand USize=4 VSize=4 Texels=";
    for (int Row = 0; Row < 4; Row++)
        for (int Column = 0; Column < 4; Column++)
            Text += std::string(Row + Column ? "," : "") + (Column < 2 ? "FFFFFF" : "60A0FF") +
                    (Row == 0 || Row == 3 ? "80" : "FF");
    return Text + "\n";
}

inline std::string CatalogueText()
{
    const ZkSampleScenes::FSampleScene& First = ZkSampleScenes::Scenes()[0];
    char Where[96];
    std::snprintf(Where, sizeof(Where), "%g,%g,%g", First.StartX - 200.f, First.StartY + 200.f, First.StartZ);
    return "\n; The weapon trails.\n"
           "Emitter ZkEffect.Ribbon70a Ribbon=A Lifetime=100 SampleInterval=0.03 MaxPoints=24 RibbonWidth=30 "
           "InterPointMode=0 InterPointNum=2 FadeSpeed=400 bStopSamplingWhenDying=1\n"
           "Emitter ZkEffect.Ribbon71a Ribbon=B Lifetime=100 SampleInterval=0.03 MaxPoints=24 RibbonWidth=80 "
           "InterpolationType=2 DrawMode=0 TexCoordMode=3 SheetCount=3 bFadeAlongRibbon=1 FadeSpeed=400 "
           "DrawStyle=3 Texture=ZkEffect.TrailBand TexTileLength=60\n" +
           TrailTexture() +
           "\n; The first scene's scene object with a cull distance.\n"
           "ZkSceneObjPawn " +
           std::string(First.MapFile) + ".SceneLantern Location=" + Where +
           " DrawType=2 CullDistance=" + std::to_string(int(CullDistance)) +
           " CollisionRadius=20 CollisionHeight=40\n" + TerrainText() + ZkSampleSceneMeshes::MeshesText() +
           ZkSampleSceneMeshes::ActorsText();
}
} // namespace ZkSampleSceneRender
