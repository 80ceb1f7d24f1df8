// The weather classes of the effect package "ZkEffect" for the combat tests
// (a package whose classes are registered counts as loaded).
#pragma once

#include "Emitter.h"

class AZKRain : public AEmitter
{
    DECLARE_CLASS(AZKRain, AEmitter, ZkEffect)
};

class AZKSnow : public AEmitter
{
    DECLARE_CLASS(AZKSnow, AEmitter, ZkEffect)
};
