// The mount-riding messages inside the item messages (item kind 3): a role
// starts mounting, is mounted, cancels, or gets off.
#include "Engine.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "net/NetRcvMoveServices.h"
#include "net/NetRcvShow.h"
#include "net/PacketReader.h"
#include "roles/FZkPlayer.h"
#include "roles/FZkRoleMgr.h"

namespace
{
const TCHAR* const Handler = TEXT("FZKNetRcv::RCV_Mount");
const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
const FLOAT SummonSeconds = 3.f;

void RefreshMainMenu(INT Part)
{
    if (GGUIController)
        GGUIController->UpDateUI(MainMenu, Part);
}
} // namespace

void FZKNetRcv::RCV_Mount(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_Mount);
    FPacketReader In(Packet, 1);
    const BYTE Action = In.Byte();
    if (Action < 1 || Action > 4 || !GZkGameMgr || !GZkGameMgr->m_FZkRoleMgr)
        return;
    const DWORD RoleID = In.Dword();
    WORD ItemID = 0;
    BYTE Riding = 0;
    if (Action <= 2)
    {
        ItemID = In.Word();
        Riding = In.Byte();
    }
    if (!In.Ok())
    {
        ZkLogDroppedMessage(Handler, Packet);
        return;
    }
    FZkGameMgr& Mgr = *GZkGameMgr;
    FZkPlayer* Own = Mgr.GetMyPlayer();
    const bool bOwnID = Own && Own->RoleID == RoleID;
    FZkPlayer* Player = bOwnID ? Own : Mgr.m_FZkRoleMgr->GetPlayerbyID(RoleID);
    if (!Player)
        return;
    const bool bOwn = Player == Own;
    FZkMoveServices& S = ZkMoveServices();
    switch (Action)
    {
    case 1:
        S.SetActionState(*Player, FZkPlayer::STATE_MountSummon);
        if (bOwn)
        {
            S.SetCastBar(true, SummonSeconds);
            ZkRcvShow::Hud(FColor(0, 255, 255, 255), 5.f, "騎乘座騎準備中..");
            S.SetRiding(Riding);
        }
        break;
    case 2:
        S.PutOnMount(*Player, ItemID);
        S.SetActionState(*Player, 0);
        if (bOwn)
        {
            S.SetRiding(Riding);
            S.SetCastBar(false, 0.f);
            RefreshMainMenu(613);
        }
        break;
    case 3:
        S.SetActionState(*Player, 0);
        if (bOwn)
        {
            S.SetRiding(0);
            S.SetCastBar(false, 0.f);
            RefreshMainMenu(614);
        }
        break;
    case 4:
        if (!S.IsRiding(*Player))
            return;
        S.TakeOffMount(*Player);
        if (bOwn)
        {
            S.SetRiding(0);
            S.ResetSavedSpeed(*Player);
        }
        if (bOwnID)
            RefreshMainMenu(614);
        break;
    }
    unguard;
}
