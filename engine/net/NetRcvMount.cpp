// The mount-riding messages inside the item messages (item kind 3): a role
// starts mounting, is mounted, cancels, or gets off.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"

namespace
{
const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
const FLOAT SummonSeconds = 3.f;
// The main menu's parts that show the mount.
const INT MenuMounted = 613;
const INT MenuUnmounted = 614;

// A mount message's role: the own player when the ID is the own role's.
struct FMountRole
{
    FZkPlayer* Player = nullptr;
    bool bOwn = false;   // the role is the own player
    bool bOwnID = false; // the message names the own role's ID
    WORD ItemID = 0;
    BYTE Riding = 0; // the mount's bag slot, for the GUI controller
};

// Reads the role ID, with the item and riding value for the first two
// actions; false when they do not fit.
bool ReadMount(FPacketReader& In, bool bWithItem, FMountRole& M)
{
    const DWORD RoleID = In.Dword();
    if (bWithItem)
    {
        M.ItemID = In.Word();
        M.Riding = In.Byte();
    }
    if (!In.Ok())
        return false;
    FZkPlayer* Own = ZkGame::MyPlayer();
    M.bOwnID = Own && Own->RoleID == RoleID;
    M.Player = M.bOwnID ? Own : ZkGame::Roles()->GetPlayerbyID(RoleID);
    M.bOwn = M.Player && M.Player == Own;
    return true;
}

void RefreshMainMenu(INT Part)
{
    ZkUi::UpdatePage(MainMenu, Part);
}

// The GUI controller's riding byte: the bag slot of the mount in use, which
// the item use reads to tell the ridden mount from the others.
void SetRiding(BYTE Value)
{
    if (GGUIController)
        GGUIController->MountSlot = Value;
}

void CastBar(bool bVisible)
{
    if (ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(bVisible, 0, bVisible ? SummonSeconds : 0.f, false, ECBT_Kungfu);
}

bool Summoning(FZkGameMgr&, FPacketReader& In)
{
    FMountRole M;
    if (!ReadMount(In, true, M))
        return false;
    if (!M.Player)
        return true;
    M.Player->RoleState = FZkPlayer::STATE_MountSummon;
    if (M.bOwn)
    {
        CastBar(true);
        ZkUi::HudMsg(FColor(0, 255, 255, 255), 5.f, "騎乘座騎準備中..");
        SetRiding(M.Riding);
    }
    return true;
}

bool Mounted(FZkGameMgr&, FPacketReader& In)
{
    FMountRole M;
    if (!ReadMount(In, true, M))
        return false;
    if (!M.Player)
        return true;
    M.Player->Mount(M.ItemID);
    M.Player->RoleState = 0;
    if (M.bOwn)
    {
        SetRiding(M.Riding);
        CastBar(false);
        RefreshMainMenu(MenuMounted);
    }
    return true;
}

bool Cancelled(FZkGameMgr&, FPacketReader& In)
{
    FMountRole M;
    if (!ReadMount(In, false, M))
        return false;
    if (!M.Player)
        return true;
    M.Player->RoleState = 0;
    if (M.bOwn)
    {
        SetRiding(0);
        CastBar(false);
        RefreshMainMenu(MenuUnmounted);
    }
    return true;
}

bool Dismounted(FZkGameMgr&, FPacketReader& In)
{
    FMountRole M;
    if (!ReadMount(In, false, M))
        return false;
    if (!M.Player || !M.Player->IsMounting())
        return true;
    M.Player->Dismount();
    if (M.bOwn)
    {
        SetRiding(0);
        M.Player->PathMove.ResetSavedMoveSpeed();
    }
    if (M.bOwnID)
        RefreshMainMenu(MenuUnmounted);
    return true;
}

bool HasRoles(const FZkGameMgr&)
{
    return ZkGame::Roles() != nullptr;
}

const FZkRcvCase MountCases[] = {
    {EMountAction::Summoning, &Summoning},
    {EMountAction::Mounted, &Mounted},
    {EMountAction::Cancelled, &Cancelled},
    {EMountAction::Dismounted, &Dismounted},
};

// The action is payload byte 1, after the item message's kind.
const FZkRcvFamily MountFamily{TEXT("FZKNetRcv::RCV_Mount"), MountCases, &HasRoles, 1};
} // namespace

void FZKNetRcv::RCV_Mount(FSMessagePacket& Packet)
{
    ZkRcvDispatch(MountFamily, Packet);
}
