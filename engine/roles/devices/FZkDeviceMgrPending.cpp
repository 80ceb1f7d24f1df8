// The device manager's operations that the NPC messages call before the
// device code brings them; each does the least.
#include "roles/devices/FZkDeviceMgr.h"

#include "Pawn.h"
#include "roles/ActorRemoval.h"
#include "roles/devices/FZkDevice.h"

// The device's pawn and looks come with the device code: a known device
// takes the new state and attack mode.
void FZkDeviceMgr::InsertDevice(DWORD NpcID, WORD, BYTE State, BYTE AttackMode, BYTE Organisation)
{
    if (FZkDevice* Device = GetDevicebyID(NpcID))
    {
        Device->State = State;
        Device->AttackMode = AttackMode;
        Device->Camp = Organisation;
    }
}
// The device log comes with the device code: the device goes at once.
void FZkDeviceMgr::RemoveDevice(DWORD NpcID)
{
    for (INT i = 0; i < Devices.Num(); i++)
        if (Devices(i)->DeviceID == NpcID)
        {
            FZkDevice* Device = Devices(i);
            Devices.Remove(i);
            ZkDestroyActor(Device->Pawn);
            delete Device;
            return;
        }
}
// The device's state looks come with the device code.
void FZkDeviceMgr::ChangeDeviceState(DWORD, BYTE, BYTE, WORD) {}
// The device's emitters come with the device code.
void FZkDeviceMgr::ChangeDeviceEmitter(DWORD, WORD) {}
// The device's hit looks come with the device code: a hit changes nothing yet.
void FZkDevice::BeAttacked(ZkDamageQueueType, DWORD, DWORD, bool, bool, BYTE, INT, FRotator, ZkDamageClass,
                           DWORD)
{
}
