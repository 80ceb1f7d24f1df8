// The scene devices of the current scene.
#pragma once

#include "Core.h"

class FZkDevice;

class ENGINE_API FZkDeviceMgr
{
public:
    FZkDeviceMgr();
    ~FZkDeviceMgr();
    FZkDeviceMgr(const FZkDeviceMgr&) = delete;
    FZkDeviceMgr& operator=(const FZkDeviceMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Adds a device; the manager owns it.
    void AddDevice(FZkDevice* Device);
    FZkDevice* GetDevicebyID(DWORD DeviceID);
    // Removes and frees every device with its pawn, the last first.
    void RemoveAllDevice();

    TArray<FZkDevice*> Devices;
};
