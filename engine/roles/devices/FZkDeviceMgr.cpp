#include "roles/devices/FZkDeviceMgr.h"

#include "Pawn.h"
#include "roles/ActorRemoval.h"
#include "roles/devices/FZkDevice.h"

#include "events/EventNpcRecords.h"
#include "events/FZkEventMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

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
        ZkDestroyActor(Device->Pawn);
        delete Device;
    }
    unguard;
}

bool FZkDeviceMgr::IsDeviceNpc(WORD LayoutIndex)
{
    FZkEventMgr* Events = GZkGameMgr ? GZkGameMgr->m_FZkEventMgr : nullptr;
    const R_NPCLayoutClient* Layout = Events ? Events->EventNPC.GetLayoutNPCByIndex(LayoutIndex) : nullptr;
    return Layout && Layout->Kind == LAYOUT_Device;
}
