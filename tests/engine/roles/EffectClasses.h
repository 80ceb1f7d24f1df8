// Emitter classes of the effect package "ZkEffect" for the roles' tests (a
// package whose classes are registered counts as loaded).
#pragma once

#include "Emitter.h"

class AL318b : public AEmitter
{
    DECLARE_CLASS(AL318b, AEmitter, ZkEffect)
};
