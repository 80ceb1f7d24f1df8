// The water of the first scene: a fluid surface across the walk (20 x 10
// points 24 units apart around (-2000, 8)) and a pool of static-mesh water
// where the walk ends (192 units square around (680, 8)), both about 30
// units above the ground, with the water effects and the wet footstep the
// game loads by name. A role walks and stands with its middle 42 units above
// the ground: the water lies in its lower half, shallow.
#pragma once

#include "SampleScenes.h"

#include <string>

namespace ZkSampleWater
{
inline std::string CatalogueText()
{
    const std::string Map = ZkSampleScenes::Scenes()[0].MapFile;
    return "\n; The water effects and the wet footstep.\n"
           "Emitter ZkEffect.Water_Move Emitters=1 MaxParticles=6 Lifetime=1 Respawn=1\n"
           "Emitter ZkEffect.Water_Static Emitters=1 MaxParticles=4 Lifetime=2 Respawn=1\n"
           "Sound WaterRippleSound.FootstepWater1 Duration=0.5\n"
           "\n; The water of the first scene: the crossing and the pool.\n"
           "StaticMesh WaterMesh.Pool Vertices=-96:-96:5,96:-96:5,-96:96:5,96:96:5 Indices=0,1,3,0,3,2 "
           "BoundsMin=-96,-96,5 BoundsMax=96,96,5\n"
           "FluidSurfaceInfo " +
           Map + ".WaterCrossing Location=-2000,8,30 FluidXSize=20 FluidYSize=10 FluidGridSpacing=24\n" +
           "StaticMeshFSActor " + Map + ".Pool Location=680,8,25 StaticMesh=WaterMesh.Pool\n";
}
} // namespace ZkSampleWater
