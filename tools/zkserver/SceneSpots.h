// Grid spots in the first sample scene, measured from the own role's
// start, where the scenarios put the other roles.
#pragma once

#include "mkinstall/SampleScenes.h"

struct FSpot
{
    WORD X, Y;
};

// The own role's start in the first scene, moved by DX, DY, as a grid offset.
inline FSpot NearStart(int DX, int DY)
{
    const ZkSampleScenes::FSampleScene& Scene = ZkSampleScenes::Scenes().front();
    const ZkMapPack::FMapSceneSpec Ground = ZkSampleScenes::FieldGround();
    return {static_cast<WORD>(Scene.StartX - Ground.StartX + DX),
            static_cast<WORD>(Scene.StartY - Ground.StartY + DY)};
}
