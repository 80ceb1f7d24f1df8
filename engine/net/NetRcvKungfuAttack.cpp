// The martial-art family: a player's stance, the start of a martial-art
// attack, its hits and misses, the refusals of the local player's arts, the
// charge of a power-up and the spear splashes. Hits go to the attacker's
// fight queue through the fight manager and show when the attack lands.
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/ZKNetRcv.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "roles/KungfuStatusLevels.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
using namespace ZkCombatRcv;

// The attack target kinds of the hit relays, and the fighting-status kinds.
enum : BYTE
{
    // The two sets agree only on the player, 1. An NPC is 0 as a hit but 2 as a fighting status,
    // and a device is 2 against 3. The enum is unscoped, so the compiler accepts one set in place
    // of the other: Hit passes HIT_ values, StartAttack and Miss use FIGHT_ values.
    HIT_Npc = 0,
    HIT_Player = 1,
    HIT_Device = 2,
    FIGHT_Player = 1,
    FIGHT_Npc = 2,
    FIGHT_Device = 3,
};

// The refusals of sub 7, by reason 1 to 9.
const char* const RefusalTexts[] = {
    "兵器不符，無法施展此外功", "氣血不足，無法施展此外功", "內力不足，無法施展此外功",
    "怒氣不足，無法施展此外功", "等級不夠，無法施展此外功", "尚未習得此武功",
    "武功編號不合法",           "冷卻中無法使用",           "被施放黑手魔功，無法施展外功",
};

// The charge bar's total time by martial-art status level.
const INT ChargeMillisecondsLv2 = 5000;
const INT ChargeMillisecondsLv3 = 10000;

bool StanceOn(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const WORD Skill = In.Word();
    In.Skip(4); // the position is not used
    if (!In.Ok())
        return false;
    ZkGame::Fight()->SetPlayerKungfuStatus(Player, true, Skill);
    return true;
}

bool StanceOff(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    if (!In.Ok())
        return false;
    // Leaving the stance needs no skill, so 0 is passed in its place.
    ZkGame::Fight()->SetPlayerKungfuStatus(Player, false, 0);
    return true;
}

// Subs 3, 4 and 15: the local player's target HP comes first.
bool StartAttack(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const DWORD Target = In.Dword();
    In.Skip(2); // the skill is not used
    // Needed before the HP is read, since the reading depends on it; below, the HP is used only
    // when this is true.
    const bool bLocal = IsLocal(Player);
    const FTargetHP HP = ReadTargetHP(In, bLocal);
    if (!In.Ok())
        return false;
    FZkFightMgr& Fight = *ZkGame::Fight();
    // The NPC kind is the starting value and goes with the default branch, which serves
    // StartOnNpc.
    BYTE Kind = FIGHT_Npc;
    switch (static_cast<EKungfuAttackSub>(In.SubID()))
    {
    case EKungfuAttackSub::StartOnPlayer:
        Kind = FIGHT_Player;
        if (bLocal)
            StoreTargetHP(ROLE_Player, Target, HP);
        break;
    case EKungfuAttackSub::StartOnDevice:
        Kind = FIGHT_Device;
        // The comma makes both setters one statement under the if. Device HP is kept by the fight
        // manager, while player and NPC HP go through StoreTargetHP.
        if (bLocal)
            Fight.SetDeviceCurHP(Target, HP.Cur), Fight.SetDeviceMaxHP(Target, HP.Max);
        break;
    default:
        if (bLocal)
            StoreTargetHP(ROLE_Npc, Target, HP);
        break;
    }
    // Reached for other players' attacks too; only the storing of HP is limited to the local
    // player.
    Fight.SetPlayerFightingStatus(Player, true, Kind, Target);
    return true;
}

// Subs 5, 6 and 16.
bool Hit(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Attacker = In.Dword();
    const DWORD Target = In.Dword();
    const WORD Skill = In.Word();
    const BYTE DamageLevel = In.Byte();
    const DWORD Damage = In.Dword();
    const BYTE EffectByte = In.Byte();
    const BYTE HitKind = In.Byte();
    const WORD Speed = In.Word();
    // The last field is read only when the local player attacks. For other attackers NoHPAfter
    // stands in, and reading a value there would ask for bytes the message is not expected to
    // have.
    const DWORD HPAfter = IsLocal(Attacker) ? In.Dword() : NoHPAfter;
    if (!In.Ok())
        return false;
    const EKungfuAttackSub Sub = static_cast<EKungfuAttackSub>(In.SubID());
    // The target kind is not in the payload but follows from the sub id; whatever is neither
    // HitPlayer nor HitDevice counts as an NPC hit.
    const BYTE Kind = Sub == EKungfuAttackSub::HitPlayer   ? HIT_Player
                      : Sub == EKungfuAttackSub::HitDevice ? HIT_Device
                                                           : HIT_Npc;
    ZkGame::Fight()->PlayerKungfuAttackTarget(Attacker, Target, Kind, Damage, Skill, DamageLevel, EffectByte,
                                              HitKind, Speed, HPAfter);
    // Only hits on NPCs are reported to the simulator, and it may be absent, so it is tested here.
    if (Sub == EKungfuAttackSub::HitNpc && ZkGame::Simulator())
        ZkGame::Simulator()->CheckPlayerAttackNpc(Attacker, Target, true);
    return true;
}

// Unlike Hit, one sub id serves several target kinds, so the kind is a payload byte ahead of the
// target. Speed also comes before the effect byte here, the other way round from Hit.
bool Miss(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Attacker = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD Target = In.Dword();
    const WORD Skill = In.Word();
    const BYTE DamageLevel = In.Byte();
    const WORD Speed = In.Word();
    const BYTE EffectByte = In.Byte();
    if (!In.Ok())
        return false;
    // Another kind, such as FIGHT_Device, is read in full and then dropped without an error.
    if (Kind == FIGHT_Player || Kind == FIGHT_Npc)
        ZkGame::Fight()->PlayerKungfuAttackMissTarget(Attacker, Target, Kind, Skill, DamageLevel, Speed,
                                                      EffectByte);
    return true;
}

bool Refused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // Reasons count from 1 and the array from 0: reason 9 takes entry 8, while 0 and 10 show
    // nothing.
    if (Reason >= 1 && Reason <= std::size(RefusalTexts))
        LatestNotice(RefusalTexts[Reason - 1]);
    return true;
}

bool PowerUp(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const BYTE Stage = In.Byte();
    if (!In.Ok())
        return false;
    FZkPlayer* Own = ZkGame::MyPlayer();
    // The bar's total time concerns the local player alone and is set before the fight manager
    // hears of the stage. At levels other than second and third it stays as it was.
    if (IsLocal(Player) && Stage == ZkKungfuStatusLv::ChargeStart && Own && ZkGame::Ui())
    {
        if (Own->GetKungfuStatusLv() == ZkKungfuStatusLv::Second)
            ZkGame::Ui()->SetPowerUpTotalTime(ChargeMillisecondsLv2);
        else if (Own->GetKungfuStatusLv() == ZkKungfuStatusLv::Third)
            ZkGame::Ui()->SetPowerUpTotalTime(ChargeMillisecondsLv3);
    }
    ZkGame::Fight()->PlayerPowerUpKungfu(Player, Stage);
    return true;
}

// Subs 11 and 12: one record per listed ID, all with the same damage.
bool Splash(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const BYTE Count = In.Byte();
    const DWORD Damage = In.Dword();
    // List owns the records until release() below, so the early return on a failed read needs no
    // cleanup of its own.
    FZkOwnedTargetList List = ZkNewTargetList();
    ReadTargets(In, Count, ERecord::IdOnly, *List);
    if (!In.Ok())
        return false;
    // The records were read with IDs only; the one damage value of the message is copied into
    // each.
    for (ZkInnerKungfuTargetData* Target : *List)
        Target->Damage = Damage;
    const ZkFightQueueType Kind = static_cast<EKungfuAttackSub>(In.SubID()) == EKungfuAttackSub::SplashNpcs
                                      ? FQ_SpRangeAttackNpc
                                      : FQ_SpRangeAttackPlayer;
    // release() gives up the ownership in this call, so List must not be used after it.
    ZkGame::Fight()->PlayerSpRangeAttack(Player, List.release(), Kind);
    return true;
}

// StartAttack, Hit and Splash each serve several rows and tell them apart by the sub id. A new row
// for StartAttack or Hit is treated as an NPC case until its own branch is added there.
const FZkRcvCase KungfuCases[] = {
    {EKungfuAttackSub::StanceOn, &StanceOn},
    {EKungfuAttackSub::StanceOff, &StanceOff},
    {EKungfuAttackSub::StartOnNpc, &StartAttack},
    {EKungfuAttackSub::StartOnPlayer, &StartAttack},
    {EKungfuAttackSub::HitNpc, &Hit},
    {EKungfuAttackSub::HitPlayer, &Hit},
    {EKungfuAttackSub::Refused, &Refused},
    {EKungfuAttackSub::PowerUp, &PowerUp},
    {EKungfuAttackSub::SplashNpcs, &Splash},
    {EKungfuAttackSub::SplashPlayers, &Splash},
    {EKungfuAttackSub::StartOnDevice, &StartAttack},
    {EKungfuAttackSub::HitDevice, &Hit},
    {EKungfuAttackSub::Miss, &Miss},
};

// FightReady is the family's condition; the handlers use the fight manager without a null test of
// their own.
const FZkRcvFamily KungfuFamily{TEXT("FZKNetRcv::RCV_KungfuAttack"), KungfuCases, &FightReady};
} // namespace

void FZKNetRcv::RCV_KungfuAttack(FSMessagePacket& Packet)
{
    ZkRcvDispatch(KungfuFamily, Packet);
}
