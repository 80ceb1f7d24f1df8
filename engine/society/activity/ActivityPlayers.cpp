// What the server tells of the players in an activity: their states (who
// holds the bomb of the bomb battle), the effects that switch the buttons
// and the games' timers, the gains at the end, and the actions that the
// activity routes to its game.
#include "society/activity/FTzActivity.h"

#include "data/DropLog.h"
#include "data/PacketReader.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/ActivityBomb.h"
#include "society/activity/ActivityNotices.h"
#include "society/games/FXqConGameMgr.h"

#include <initializer_list>

namespace
{
const TCHAR* const ShootPage = TEXT("ZKGUI.XQ_Shoot");
const TCHAR* const BottlePage = TEXT("ZKGUI.XQ_ShootB");
const TCHAR* const BlockyPage = TEXT("ZKGUI.JQ_Activity_Blocky");

// The effect timers of the bottle game: the bonus timer, then effects 3 to
// 6 in order.
enum
{
    BonusTimer = 0,
    FirstEffectTimer = 1,
};
constexpr WORD FirstTimedEffect = 3;
constexpr WORD LastTimedEffect = 6;

bool OneOf(WORD Value, std::initializer_list<WORD> List)
{
    for (WORD Item : List)
        if (Item == Value)
            return true;
    return false;
}

DWORD OwnRoleID()
{
    const _ZK_RoleDataType* Own = ZkGame::MyRoleData();
    return Own ? Own->Lobby.RoleID : 0;
}

FZkPlayer* PlayerOf(DWORD RoleID)
{
    FZkRoleMgr* Roles = ZkGame::Roles();
    return Roles && RoleID ? Roles->GetPlayerbyID(RoleID) : nullptr;
}

bool IsOwn(const FZkPlayer& Player, DWORD RoleID)
{
    return &Player == ZkGame::MyPlayer() || RoleID == OwnRoleID();
}

using ZkGame::ConGame;

// The activities whose actions their game handles.
bool HasGameActions(WORD ID)
{
    return OneOf(ID, {3, 5, 6, 9, 10, 35, 41, 81, 91, 201, 61, 191});
}
} // namespace

void FTzActivity::setPlayerState(BYTE Kind, DWORD RoleID, WORD Value, BYTE State, DWORD OtherRoleID)
{
    guard(FTzActivity::setPlayerState);
    if (ActivityID != ActivityBomb::ActivityID || Value != 1)
        return;
    FZkPlayer* Role = PlayerOf(RoleID);
    if (!Role)
        return;
    FZkPlayer* Other = PlayerOf(OtherRoleID);
    if (Kind == 1)
    {
        // The own player's bomb is given and taken by the bomb effect
        // (AddEffect, RemoveEffect).
        if (State == 1 && !IsOwn(*Role, RoleID))
        {
            ActivityBomb::Give(*Role);
            AffectedRole = RoleID;
        }
        else if (State == 2 && !IsOwn(*Role, RoleID))
        {
            ActivityBomb::Take(*Role);
            AffectedRole = 0;
        }
        else if (State == 3 && Other)
            ActivityBomb::Throw(*Other, *Role);
        return;
    }
    if (State == 1)
    {
        ActivityBomb::Give(*Role);
        AffectedRole = RoleID;
        if (Other && OtherRoleID != OwnRoleID())
            ActivityBomb::Throw(*Other, *Role);
    }
    else if (State == 2)
    {
        ActivityBomb::Take(*Role);
        AffectedRole = 0;
    }
    unguard;
}

void FTzActivity::AddEffect(WORD EffectID, WORD Value)
{
    guard(FTzActivity::AddEffect);
    EnableButt(EffectID);
    const FLOAT Seconds = static_cast<FLOAT>(Value);
    switch (ActivityID)
    {
    case ActivityBomb::ActivityID:
        if (EffectID == ActivityBomb::BombEffect && ZkGame::Root())
        {
            ZkGame::UpdateLClickMark(nullptr, 0);
            if (FZkPlayer* Own = ZkGame::MyPlayer())
                ActivityBomb::Give(*Own);
            AffectedRole = OwnRoleID();
        }
        break;
    case ACT_ConnectGame:
        if (FXqConGameMgr* Game = ConGame())
            Game->Rcv171_4_DoublePointStart(EffectID, Value);
        break;
    case ACT_Shoot:
        if (EffectID == 11)
        {
            ActivityUi::Refresh(ShootPage, 501);
            GameTimer = Seconds;
        }
        break;
    case ACT_Bottle:
        if (EffectID == 2)
        {
            ActivityUi::Refresh(BottlePage, 701);
            GameTimer = Seconds;
        }
        else if (EffectID == 3 || EffectID == 5)
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = Seconds;
        else if (EffectID == 4)
        {
            EffectTimers[BonusTimer] = 0.f;
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = Seconds;
            ActivityUi::Refresh(BottlePage, 2);
        }
        else if (EffectID == 6)
        {
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = Seconds;
            ActivityUi::Refresh(BottlePage, 702);
        }
        break;
    case ACT_Blocky:
        if (EffectID == 2)
        {
            ActivityUi::Refresh(BlockyPage, 702);
            GameTimer = Seconds;
        }
        break;
    default:
        break;
    }
    unguard;
}

void FTzActivity::RemoveEffect(WORD EffectID)
{
    guard(FTzActivity::RemoveEffect);
    DisableButt(EffectID);
    switch (ActivityID)
    {
    case ActivityBomb::ActivityID:
        if (EffectID == ActivityBomb::BombEffect && ZkGame::Root())
        {
            if (FZkPlayer* Own = ZkGame::MyPlayer())
                ActivityBomb::Take(*Own);
            AffectedRole = 0;
        }
        break;
    case ACT_ConnectGame:
        if (FXqConGameMgr* Game = ConGame())
            Game->Rcv171_11_DoublePointEnd(EffectID);
        break;
    case ACT_Shoot:
        if (EffectID == 11)
        {
            ActivityUi::Refresh(ShootPage, 502);
            GameTimer = 0.f;
        }
        break;
    case ACT_Bottle:
        if (EffectID == 2)
            GameTimer = 0.f;
        else if (EffectID >= FirstTimedEffect && EffectID <= LastTimedEffect)
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = 0.f;
        break;
    case ACT_Blocky:
        if (EffectID == 2)
            GameTimer = 0.f;
        break;
    default:
        break;
    }
    unguard;
}

void FTzActivity::refreshEXP(DWORD Experience, DWORD MartialPoints, DWORD Money)
{
    guard(FTzActivity::refreshEXP);
    ActivityUi::Chat(ActivityUi::Format("經驗值+%d", Experience));
    ActivityUi::Chat(ActivityUi::Format("武點+%d", MartialPoints));
    if (Money && ZkGame::Root())
        ActivityUi::Chat(ActivityUi::Format("金錢+%s", ZkGame::FormatMoney(Money, true)));
    unguard;
}

void FTzActivity::beAttack(const FSMessagePacket& Packet)
{
    guard(FTzActivity::beAttack);
    FPacketReader In(Packet);
    const WORD ID = In.Word();
    const DWORD RoleID = In.Dword();
    const WORD Action = In.Word();
    if (!In.Ok() || In.Remaining() < GameActionBytes(ID, Action))
    {
        ZkRcvDropped(TEXT("FTzActivity::beAttack"), Packet);
        return;
    }
    if (ID != ActivityID || !ZkGame::Root())
        return;
    FZkPlayer* Role = RoleID ? PlayerOf(RoleID) : ZkGame::MyPlayer();
    if (ID == ActivityBomb::ActivityID)
    {
        if (Action == ActivityBomb::ExplodeAction && Role)
            ActivityBomb::Explode(*Role);
    }
    else if (HasGameActions(ID))
        GameAction(Packet, Role, Action);
    unguard;
}
