/*
 * Owns the scene's devices in one list, where they are found by ID and freed with their pawns, at
 * the latest by the destructor.
 */
#include "roles/FZkDeviceMgr.h"

#include "Pawn.h"
#include "roles/ActorRemoval.h"
#include "roles/FZkDevice.h"

FZkDeviceMgr::FZkDeviceMgr() {}

FZkDeviceMgr::~FZkDeviceMgr()
{
    guard(FZkDeviceMgr::~FZkDeviceMgr);
    RemoveAllDevice();
    unguard;
}

void FZkDeviceMgr::Tick(FLOAT)
{
    // The devices' own timers come with the device code.
}

void FZkDeviceMgr::AddDevice(FZkDevice* Device)
{
    // Null is kept out because the search and the removal read entries unchecked.
    if (Device)
        Devices.AddItem(Device);
}

FZkDevice* FZkDeviceMgr::GetDevicebyID(DWORD DeviceID)
{
    for (FZkDevice* Device : Devices)
        if (Device->DeviceID == DeviceID)
            return Device;
    return nullptr;
}

void FZkDeviceMgr::RemoveAllDevice()
{
    guard(FZkDeviceMgr::RemoveAllDevice);
    while (Devices.Num())
    {
        FZkDevice* Device = Devices.Last();
        Devices.Remove(Devices.Num() - 1);
        // The pawn must be null or still exist, as its XLevel is read; Device->Pawn is null by the
        // time the device is deleted.
        ZkDestroyActor(Device->Pawn);
        delete Device;
    }
    unguard;
}
