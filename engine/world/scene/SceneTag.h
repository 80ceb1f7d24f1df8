// The name a cut scene is started by and its pawns name their scene with.
#pragma once

#include "Core.h"

class ASceneManager;

// The scene manager's tag; the stand-in's levels tag their scene managers
// by naming them, so an untagged one answers its name.
ENGINE_API const TCHAR* ZkSceneTag(ASceneManager* Scene);
// Whether a pawn's scene name is that scene's (letter case ignored).
ENGINE_API bool ZkIsSceneOf(const FString& SceneName, ASceneManager* Scene);
