// The pawns of scene devices (gates, towers, flags) and of summoned totems;
// each one's role is its OwnerRole.
#pragma once

#include "Pawn.h"

class FTotem;
class FZkDevice;

class ENGINE_API AZkDevicePawn : public APawn
{
    DECLARE_CLASS(AZkDevicePawn, APawn, Engine)
public:
    FString ScriptText;
    FZkDevice* OwnerRole = nullptr;
    UBOOL bScriptFlag = 0;
    INT DeviceValues[5] = {};
};

class ENGINE_API ATotem : public APawn
{
    DECLARE_CLASS(ATotem, APawn, Engine)
public:
    FTotem* OwnerRole = nullptr;
};
