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
#include "society/activity/ActivityGamePages.h"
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

// The effects of the games that run a timer or show a code.
constexpr WORD ShootTimeEffect = 11;  // the shooting game's game timer
constexpr WORD GameTimeEffect = 2;    // the bottle and block games' game timer
constexpr WORD BottleBonusEffect = 4; // a timed effect that also ends the bonus
constexpr WORD BottleCodeEffect = 6;  // a timed effect that the page is told of

// A player's bomb state in the bomb battle: the holder gets the bomb, loses
// it, or it flies to him from the other player. The throw is kind 1's only;
// kind 1 leaves the own player's bomb to the bomb effect.
enum EBombState : BYTE
{
    BOMB_Given = 1,
    BOMB_Taken = 2,
    BOMB_Thrown = 3,
};
constexpr BYTE EffectDrivenKind = 1;
// The value of the states of the bomb battle.
constexpr WORD BombStateValue = 1;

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
    return OneOf(ID, {FTzActivity::ACT_QAGame, FTzActivity::ACT_Puzzle, FTzActivity::ACT_ConnectGame,
                      FTzActivity::ACT_Shoot, FTzActivity::ACT_Bottle, FTzActivity::ACT_Bite,
                      FTzActivity::ACT_Flip, FTzActivity::ACT_SameBlock, FTzActivity::ACT_Blocky,
                      FTzActivity::ACT_Rotate, FTzActivity::ACT_OXQuiz, FTzActivity::ACT_OXQuiz191});
}
} // namespace

void FTzActivity::setPlayerState(BYTE Kind, DWORD RoleID, WORD Value, BYTE State, DWORD OtherRoleID)
{
    guard(FTzActivity::setPlayerState);
    if (ActivityID != ActivityBomb::ActivityID || Value != BombStateValue)
        return;
    FZkPlayer* Role = PlayerOf(RoleID);
    if (!Role)
        return;
    FZkPlayer* Other = PlayerOf(OtherRoleID);
    if (Kind == EffectDrivenKind)
    {
        // The own player's bomb is given and taken by the bomb effect
        // (AddEffect, RemoveEffect).
        if (State == BOMB_Given && !IsOwn(*Role, RoleID))
        {
            ActivityBomb::Give(*Role);
            AffectedRole = RoleID;
        }
        else if (State == BOMB_Taken && !IsOwn(*Role, RoleID))
        {
            ActivityBomb::Take(*Role);
            AffectedRole = 0;
        }
        else if (State == BOMB_Thrown && Other)
            ActivityBomb::Throw(*Other, *Role);
        return;
    }
    if (State == BOMB_Given)
    {
        ActivityBomb::Give(*Role);
        AffectedRole = RoleID;
        if (Other && OtherRoleID != OwnRoleID())
            ActivityBomb::Throw(*Other, *Role);
    }
    else if (State == BOMB_Taken)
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
        if (EffectID == ShootTimeEffect)
        {
            ActivityUi::Refresh(ShootPage, ShootPageCode::TimerStarts);
            GameTimer = Seconds;
        }
        break;
    case ACT_Bottle:
        if (EffectID == GameTimeEffect)
        {
            ActivityUi::Refresh(BottlePage, BottlePageCode::TimerStarts);
            GameTimer = Seconds;
        }
        else if (EffectID == BottleBonusEffect)
        {
            EffectTimers[BonusTimer] = 0.f;
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = Seconds;
            ActivityUi::Refresh(BottlePage, BottlePageCode::BonusEnds);
        }
        else if (EffectID == BottleCodeEffect)
        {
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = Seconds;
            ActivityUi::Refresh(BottlePage, BottlePageCode::CodeEffect);
        }
        else if (EffectID >= FirstTimedEffect && EffectID <= LastTimedEffect)
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = Seconds;
        break;
    case ACT_Blocky:
        if (EffectID == GameTimeEffect)
        {
            ActivityUi::Refresh(BlockyPage, BlockyPageCode::TimerStarts);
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
        if (EffectID == ShootTimeEffect)
        {
            ActivityUi::Refresh(ShootPage, ShootPageCode::TimerEnds);
            GameTimer = 0.f;
        }
        break;
    case ACT_Bottle:
        if (EffectID == GameTimeEffect)
            GameTimer = 0.f;
        else if (EffectID >= FirstTimedEffect && EffectID <= LastTimedEffect)
            EffectTimers[FirstEffectTimer + EffectID - FirstTimedEffect] = 0.f;
        break;
    case ACT_Blocky:
        if (EffectID == GameTimeEffect)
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
