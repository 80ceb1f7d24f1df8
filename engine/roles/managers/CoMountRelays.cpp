// Shared mounts: a passenger gets onto or off a driver's mount (the camera
// follows the mount while the own player rides along), and another player's
// invitation is asked as a yes/no box whose answer goes back to the server.
#include <cstdio>
#include <cstring>

#include "Controller.h"
#include "Level.h"
#include "Pawn.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
enum
{
    COMOUNT_Reply = 2,
    INVITE_Seconds = 10,
    INVITER_NAME_BYTES = 15, // the online record's name field
};

APlayerController* ViewController()
{
    UViewport* Viewport = ZkRoles::FirstViewport();
    return Viewport ? Cast<APlayerController>(Viewport->Actor) : nullptr;
}

bool IsOwn(const FZkPlayer* Player)
{
    return ZkGame::MyPlayer() == Player;
}

void ReplyCoMount(BYTE Answer)
{
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_CoMountReply(COMOUNT_Reply, Answer);
}
} // namespace

void FZkRoleMgr::PlayerCoMount(DWORD PassengerID, DWORD DriverID)
{
    guard(FZkRoleMgr::PlayerCoMount);
    FZkPlayer* Passenger = GetPlayerbyID(PassengerID);
    FZkPlayer* Driver = GetPlayerbyID(DriverID);
    if (!Passenger || !Driver)
        return;
    Driver->CoMount(Passenger);
    if (!IsOwn(Passenger))
        return;
    APlayerController* Controller = ViewController();
    if (Controller && Driver->Pawn)
        Controller->ViewTarget = Driver->Pawn;
    unguard;
}

void FZkRoleMgr::PlayerDisCoMount(DWORD PassengerID, DWORD DriverID, WORD X, WORD Y, BYTE Floor)
{
    guard(FZkRoleMgr::PlayerDisCoMount);
    FZkPlayer* Passenger = GetPlayerbyID(PassengerID);
    FZkPlayer* Driver = GetPlayerbyID(DriverID);
    if (!Passenger || !Driver)
        return;
    Driver->DisCoMount(Passenger);
    if (IsOwn(Passenger))
    {
        APlayerController* Controller = ViewController();
        if (Controller && Passenger->Pawn)
            Controller->ViewTarget = Passenger->Pawn;
    }
    APawn* Pawn = Passenger->Pawn;
    if (Pawn && Pawn->XLevel)
        Pawn->XLevel->FarMoveActor(Pawn, ZkRoles::WorldPos(X, Y, Pawn, Floor), 0, 0, 0);
    unguard;
}

void FZkRoleMgr::CoMountRequest(DWORD InviterID)
{
    guard(FZkRoleMgr::CoMountRequest);
    char Name[INVITER_NAME_BYTES] = {};
    std::strncpy(Name, GetNamebyRoleID(InviterID), sizeof(Name) - 1);
    char Text[64];
    std::snprintf(Text, sizeof(Text), "%s 邀請你共乘", Name);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // The server waits for an answer: a box that can't be shown refuses.
    if (!GUIData || !GUIData->OpenMessageBox(appBig5ToString(Text), &CoMountRequestYes, &CoMountRequestNo,
                                             INVITE_Seconds, 0, false))
        CoMountRequestNo();
    unguard;
}

void FZkRoleMgr::CoMountRequestYes()
{
    ReplyCoMount(1);
}

void FZkRoleMgr::CoMountRequestNo()
{
    ReplyCoMount(0);
}
