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
    // Whether the NPC of that layout is a scene device (its layout kind).
    bool IsDeviceNpc(WORD LayoutIndex);
    // A device the server announced: added, or its state updated.
    void InsertDevice(DWORD NpcID, WORD LayoutIndex, BYTE State, BYTE AttackMode, BYTE Organisation);
    void RemoveDevice(DWORD NpcID);
    void ChangeDeviceState(DWORD NpcID, BYTE State, BYTE Hidden, WORD Emitter);
    void ChangeDeviceEmitter(DWORD NpcID, WORD Emitter);

    TArray<FZkDevice*> Devices;
};
