// The pawns of scene devices (gates, towers, flags) and of summoned totems;
// each one's role is its OwnerRole.
#pragma once

#include "Pawn.h"

class FTotem;
class UCanvas;
class FZkDevice;

class ENGINE_API AZkDevicePawn : public APawn
{
    DECLARE_CLASS(AZkDevicePawn, APawn, Engine)
public:
    FString ScriptText;
    FZkDevice* OwnerRole = nullptr;
    UBOOL bScriptFlag = 0;
    INT DeviceValues[5] = {};
    // The device's layout, its server ID, its current state and whether
    // its name shows.
    DWORD LayoutIndex = 0;
    DWORD NpcID = 0;
    INT DeviceState = 0;
    DWORD bShowName = 0;

    // Only in the states a player may click or aim at.
    INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags) override;
    // The name, in yellow above the device.
    void ShowInformation(UCanvas* Canvas) override;
};

class ENGINE_API ATotem : public APawn
{
    DECLARE_CLASS(ATotem, APawn, Engine)
public:
    FTotem* OwnerRole = nullptr;
    // The totem's traces and its two-line plate (roles/devices/FTotemPawn.cpp).
    INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags) override;
    void ShowInformation(UCanvas* Canvas) override;
};
