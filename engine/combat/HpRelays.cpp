// The fight manager's relays of the HP the server reports for players and
// scene devices: the current HP with the time it came, and the maximum.
#include "combat/FZkFightMgr.h"

#include "combat/RelayLookups.h"
#include "roles/devices/FZkDevice.h"
#include "roles/player/FZkPlayer.h"

void FZkFightMgr::SetPlayerCurHP(DWORD RoleID, DWORD Value)
{
    guard(FZkFightMgr::SetPlayerCurHP);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
    {
        Player->CurHP = static_cast<INT>(Value);
        Player->HPStamp = appTimeGetTime();
    }
    unguard;
}

void FZkFightMgr::SetPlayerMaxHP(DWORD RoleID, DWORD Value)
{
    guard(FZkFightMgr::SetPlayerMaxHP);
    if (FZkPlayer* Player = ZkRelay::Player(RoleID))
        Player->MaxHP = static_cast<INT>(Value);
    unguard;
}

void FZkFightMgr::SetDeviceCurHP(DWORD DeviceID, DWORD Value)
{
    guard(FZkFightMgr::SetDeviceCurHP);
    if (FZkDevice* Device = ZkRelay::Device(DeviceID))
    {
        Device->CurHP = Value;
        Device->HPStamp = appTimeGetTime();
    }
    unguard;
}

void FZkFightMgr::SetDeviceMaxHP(DWORD DeviceID, DWORD Value)
{
    guard(FZkFightMgr::SetDeviceMaxHP);
    if (FZkDevice* Device = ZkRelay::Device(DeviceID))
        Device->MaxHP = Value;
    unguard;
}
