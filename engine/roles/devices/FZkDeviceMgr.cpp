/*
 * Owns the scene's devices and passes changes on to them by NPC ID. An insert updates the device
 * that already has the ID, or builds one and keeps it only if it came out valid. Devices that ask
 * to go are queued by ID, and the next tick empties that queue before it ticks the rest, so none
 * is deleted in the middle of its own tick. Changes for an unknown ID alter no device. Some steps
 * are also written to the device log when one is open.
 */
#include "roles/devices/FZkDeviceMgr.h"

#include "Pawn.h"
#include "roles/devices/FZkDevice.h"
#include "roles/pawns/AZkDevicePawn.h"

#include "events/EventNpcRecords.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

#include <cstdio>

namespace
{
const FLOAT FadeInSeconds = 2.f;

// The open device log and the current scene, or null and 0.
FILE* DeviceLog()
{
    return ZkGame::DeviceLog();
}

INT SceneNo()
{
    return ZkGame::Root() ? ZkGame::SceneNo() : 0;
}
} // namespace

FZkDeviceMgr::FZkDeviceMgr()
{
    RemoveAllDevice();
}

FZkDeviceMgr::~FZkDeviceMgr()
{
    guard(FZkDeviceMgr::~FZkDeviceMgr);
    RemoveAllDevice();
    DeathQueue.Empty();
    unguard;
}

void FZkDeviceMgr::Tick(FLOAT DeltaSeconds)
{
    guard(FZkDeviceMgr::Tick);
    // An ID queued twice, or whose device has gone already, does no harm: RemoveDevice finds
    // nothing to delete the second time.
    while (DeathQueue.Num())
    {
        const DWORD NpcID = DeathQueue.Last();
        DeathQueue.Remove(DeathQueue.Num() - 1);
        RemoveDevice(NpcID);
    }
    for (INT i = 0; i < Devices.Num(); i++)
        Devices(i)->Tick(DeltaSeconds);
    unguard;
}

// From here on the manager owns the device and deletes it. Neither bValid nor a duplicate ID is
// checked; a second device with the same ID would stay hidden behind the first in lookups.
void FZkDeviceMgr::AddDevice(FZkDevice* Device)
{
    if (Device)
        Devices.AddItem(Device);
}

// The entries are used without a null test, so the list must never hold a null; AddDevice keeps
// nulls out.
FZkDevice* FZkDeviceMgr::GetDevicebyID(DWORD NpcID)
{
    for (FZkDevice* Device : Devices)
        if (Device->NpcID == NpcID)
            return Device;
    return nullptr;
}

void FZkDeviceMgr::RemoveAllDevice()
{
    guard(FZkDeviceMgr::RemoveAllDevice);
    while (Devices.Num())
    {
        FZkDevice* Device = Devices.Last();
        // Taken off the list before the delete, so code reached from the destructor cannot find a
        // dying device here.
        Devices.Remove(Devices.Num() - 1);
        delete Device;
    }
    Devices.Empty();
    unguard;
}

// Looks at the layout's kind only. The record number is not checked, so a device may still fail to
// build for an index that passes.
bool FZkDeviceMgr::IsDeviceNpc(WORD LayoutIndex)
{
    FZkEventMgr* Events = ZkGame::Events();
    const R_NPCLayoutClient* Layout = Events ? Events->EventNPC->GetLayoutNPCByIndex(LayoutIndex) : nullptr;
    return Layout && Layout->Kind == LAYOUT_Device;
}

void FZkDeviceMgr::InsertDevice(DWORD NpcID, WORD LayoutIndex, BYTE State, BYTE AttackMode, BYTE Organisation)
{
    guard(FZkDeviceMgr::InsertDevice);
    // A repeated insert keeps the device and its pawn: only state, organisation and attack mode
    // are taken over, the layout index is ignored and no new fade-in starts.
    if (FZkDevice* Known = GetDevicebyID(NpcID))
    {
        Known->ChangeState(State, 0, 0);
        Known->OrgNumber = Organisation;
        Known->AttackMode = AttackMode;
        return;
    }
    FZkDevice* Device = new FZkDevice(NpcID, LayoutIndex);
    // Also the way out for a kingdom or challenge device that does not belong in this scene.
    if (!Device->bValid)
    {
        delete Device;
        return;
    }
    // Must wait for the validity test: an invalid device may have no pawn or mesh.
    Device->SetInitState(State);
    Device->OrgNumber = Organisation;
    Device->AttackMode = AttackMode;
    Device->SetFade(FZkDevice::FADE_In, FadeInSeconds);
    if (ZkGame::Root())
        ZkGame::SetPawnBrightness(Device->Pawn);
    Devices.AddItem(Device);
    if (FILE* Log = DeviceLog())
        std::fprintf(Log, "Add Device SceneNo:%d NpcID:%d NpcNdx:%d State:%d attack:%d EventID:%d\n",
                     SceneNo(), static_cast<INT>(NpcID), LayoutIndex, State, AttackMode,
                     static_cast<INT>(Device->EventID));
    unguard;
}

void FZkDeviceMgr::RemoveDevice(DWORD NpcID)
{
    guard(FZkDeviceMgr::RemoveDevice);
    for (INT i = 0; i < Devices.Num(); i++)
        if (Devices(i)->NpcID == NpcID)
        {
            FZkDevice* Device = Devices(i);
            // Off the list before the delete, as in RemoveAllDevice. The loop stops there, so one
            // call removes one device at most.
            Devices.Remove(i);
            delete Device;
            break;
        }
    if (FILE* Log = DeviceLog())
        std::fprintf(Log, "Del Device SceneNo:%d NpcID:%d\n", SceneNo(), static_cast<INT>(NpcID));
    unguard;
}

void FZkDeviceMgr::ChangeDeviceState(DWORD NpcID, BYTE State, BYTE Hidden, WORD Emitter)
{
    guard(FZkDeviceMgr::ChangeDeviceState);
    if (FZkDevice* Device = GetDevicebyID(NpcID))
        Device->ChangeState(State, Hidden, Emitter);
    unguard;
}

void FZkDeviceMgr::ChangeDeviceEmitter(DWORD NpcID, WORD Emitter)
{
    guard(FZkDeviceMgr::ChangeDeviceEmitter);
    if (FZkDevice* Device = GetDevicebyID(NpcID))
        Device->ChangeEmitter(Emitter);
    if (FILE* Log = DeviceLog())
        std::fprintf(Log, "Change Emitter ID:%d Emitter:%d\n", static_cast<INT>(NpcID), Emitter);
    unguard;
}

void FZkDeviceMgr::SetDeviceAttackMode(DWORD NpcID, BYTE Mode)
{
    guard(FZkDeviceMgr::SetDeviceAttackMode);
    if (FZkDevice* Device = GetDevicebyID(NpcID))
        Device->AttackMode = Mode;
    unguard;
}

// Only notes the ID; the device stays listed and usable until the next tick.
void FZkDeviceMgr::EnqueueDeviceDeath(DWORD NpcID)
{
    DeathQueue.AddItem(NpcID);
}

void FZkDeviceMgr::SceneStarted(AActor*)
{
    guard(FZkDeviceMgr::SceneStarted);
    SetSceneHidden(1);
    unguard;
}

void FZkDeviceMgr::SceneEnded()
{
    guard(FZkDeviceMgr::SceneEnded);
    SetSceneHidden(0);
    unguard;
}

// Touches only devices whose record sets bSceneHide; the others stay as they are during a scene.
void FZkDeviceMgr::SetSceneHidden(UBOOL bHidden)
{
    for (FZkDevice* Device : Devices)
        if (Device->bSceneHide && Device->Pawn)
            Device->Pawn->bHidden = bHidden;
}
