// The scene devices of the current scene: which announced NPCs are devices,
// their creation, changes and deletion on the NPC messages' orders, the
// deletion of those that faded out, their cut-scene hiding and the device
// log's lines.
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

    // First the devices queued for deletion, then every device's tick.
    void Tick(FLOAT DeltaSeconds);
    // Adds a device; the manager owns it.
    void AddDevice(FZkDevice* Device);
    FZkDevice* GetDevicebyID(DWORD NpcID);
    // Removes and frees every device with its pawn, the last first.
    void RemoveAllDevice();
    // Whether the NPC of that layout is a scene device (its layout kind).
    bool IsDeviceNpc(WORD LayoutIndex);
    // A device the server announced: built (and logged), or its state,
    // organisation and attack mode updated.
    void InsertDevice(DWORD NpcID, WORD LayoutIndex, BYTE State, BYTE AttackMode, BYTE Organisation);
    // Deletes the device; the log line is written whether or not it exists.
    void RemoveDevice(DWORD NpcID);
    void ChangeDeviceState(DWORD NpcID, BYTE State, BYTE Hidden, WORD Emitter);
    void ChangeDeviceEmitter(DWORD NpcID, WORD Emitter);
    void SetDeviceAttackMode(DWORD NpcID, BYTE Mode);
    // Deletes the device at the next tick (a device that faded out).
    void EnqueueDeviceDeath(DWORD NpcID);
    // A cut-scene hides the devices whose record asks for it, and its end
    // shows them again.
    void SceneStarted(class AActor* SceneManager);
    void SceneEnded();

    TArray<FZkDevice*> Devices;
    TArray<DWORD> DeathQueue;

private:
    void SetSceneHidden(UBOOL bHidden);
};
