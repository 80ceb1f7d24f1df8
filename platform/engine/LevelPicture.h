// The stand-in's own geometry in the level's picture: the terrains'
// height maps, the static meshes' triangles lit by their ambient, and the
// water surfaces, filled through the render interface's depth-tested fill.
#pragma once

#include "EngineTypes.h"

class AActor;
class FLevelSceneNode;
class FRenderInterface;
class UStaticMesh;

namespace LevelPicture
{
// Every terrain of the node's level with a height map.
ENGINE_API void DrawTerrains(FLevelSceneNode& Node, FRenderInterface* RI);
// The pixels the ground left empty take the fog's colour while the fog is
// on: what lies past everything is all fog. Their depth stays empty.
ENGINE_API void FogPastTheGround(FRenderInterface* RI);
// The actor's static mesh at its place, lit by its render ambient (or the
// view zone's ambient brightness).
ENGINE_API void DrawStaticMesh(AActor* Actor, FRenderInterface* RI, BYTE ZoneBrightness);
// A mesh with a corner that is not opaque is drawn after the opaque ones.
ENGINE_API bool IsTranslucent(const UStaticMesh* Mesh);
// The fluid surfaces the node sees, translucent at their height.
ENGINE_API void DrawFluidSurfaces(FLevelSceneNode& Node, FRenderInterface* RI);
} // namespace LevelPicture
