// What a totem does to others and what others do to it: its strikes with
// their chase effect and sound, its casts on lists of targets, the hits it
// takes (a shake, the impact effects, the numbers) and its hit points.
#include "roles/devices/FTotem.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "combat/RelayLookups.h"
#include "combat/StatusDataType.h"
#include "combat/TotemRecord.h"
#include "game/manager/ZkGame.h"
#include "pets/FTarget.h"
#include "pets/FTzPet.h"
#include "roles/FZkChaseMgr.h"
#include "roles/effects/HitKindRules.h"
#include "roles/effects/HitSound.h"
#include "roles/devices/HPUpdate.h"
#include "roles/devices/TotemTargets.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/player/FightQueueData.h"
#include "roles/player/FZkPlayer.h"

namespace FTotemHitsLocal
{
// Turns this totem's strikes and casts into BeAttacked calls on players, NPCs and pets, and hits
// on the totem into a shake, effects, sounds, a number and hit points. AttackTarget and CastMove
// choose a damage kind, find their targets by ID and pass IsOwnPlayers on as the by-own-player
// flag. They bring a damage but no remaining hit points, hence NoNewHP. In the other direction,
// BeAttacked fetches one rule by damage kind and lets it decide each step, ending in SetCurHP.
const DWORD NoNewHP = 0xFFFFFFFF;
const FName BodyBone(TEXT("point01"));

using ZkGame::Effects;

// What a hit of one kind shows on a totem.
enum class EImpact : BYTE
{
    None,
    Normal,       // the class's impact at the pawn
    PairOrNormal, // the effect pair, or the class's impact without a number
    Pair,         // the effect at the pawn and its 'z' form at the feet
    OwnTurn,      // the 'b' effect only, turned as the totem
};

// One row of the table in RuleOf. The rows are filled by position, so moving a field means
// changing every row: two neighbouring flags or numbers that trade places would still compile.
struct FTotemHitRule
{
    bool bShake;
    EImpact Impact;
    bool bCriticalSound;
    INT Number;         // the number's kind, or NO_NUMBER
    INT CriticalNumber; // its kind for a critical hit
    bool bHitPoints;
    bool bLowered; // the number starts 30 units below the pawn
};

// Kinds with the same reaction share a row. For DQT_Critical the row gives number kind 4, or 5
// when the hit kind is critical as well: the damage kind picks the row, the hit kind picks the
// column.
FTotemHitRule RuleOf(DWORD Kind)
{
    using ZkHitKinds::NO_NUMBER;
    switch (Kind)
    {
    case DQT_Plain:
        return {true, EImpact::Normal, true, 0, 1, true, false};
    case DQT_Critical:
        return {true, EImpact::Normal, true, 4, 5, true, false};
    case DQT_KungfuHit:
    case DQT_KungfuCombo:
        return {true, EImpact::PairOrNormal, true, 0, 1, true, false};
    case DQT_KungfuCritical:
        return {true, EImpact::PairOrNormal, true, 4, 5, true, false};
    case DQT_InnerHit:
    case DQT_LabelledB:
        return {true, EImpact::Pair, true, 2, 3, true, false};
    case DQT_PetInnerHit:
    case DQT_PetLabelledB:
        return {true, EImpact::Pair, true, 6, 7, true, false};
    case DQT_InnerHitB:
    case DQT_LabelledA:
        return {true, EImpact::Pair, true, 0, 1, true, false};
    case DQT_PetInnerHitB:
    case DQT_PetLabelledA:
        return {true, EImpact::Pair, true, 4, 5, true, false};
    case DQT_CastA:
    case DQT_CastB:
        return {true, EImpact::Pair, true, 12, 12, false, false};
    case DQT_SelfEffect:
        return {false, EImpact::Pair, false, 2, 2, false, false};
    case DQT_ExtraCast:
    case DQT_Extra:
        return {false, EImpact::None, false, 3, 3, true, true};
    case DQT_Effect:
        return {true, EImpact::OwnTurn, false, 2, 2, true, false};
    default:
        // A kind without a row shows nothing and leaves the hit points as they are.
        return {false, EImpact::None, false, NO_NUMBER, NO_NUMBER, false, false};
    }
}

// The damage kind a cast of that kind deals.
ZkDamageQueueType CastDamageKind(BYTE CastKind, const TotemRecord* Record)
{
    switch (static_cast<ETotemCastKind>(CastKind))
    {
    case ETotemCastKind::Heal:
        return DQT_Heal;
    case ETotemCastKind::Amount:
        return DQT_Amount;
    case ETotemCastKind::Status:
    {
        FZkFightMgr* Fight = ZkGame::Fight();
        const StatusDataType* Status = Fight && Record ? Fight->GetStatusData(Record->StatusID) : nullptr;
        // Only a status found and marked bad gives DQT_CastResultA. A missing record or status
        // falls to DQT_CastResultB, for which CastMove does not alert the pets.
        return Status && Status->GoodBadType == SGB_Bad ? DQT_CastResultA : DQT_CastResultB;
    }
    case ETotemCastKind::InnerHit:
        return DQT_InnerHit;
    default:
        return DQT_Miss;
    }
}

bool IsOwnPlayer(const FZkPlayer* Player)
{
    return Player && ZkGame::Root() && Player == ZkGame::MyPlayer();
}

} // namespace FTotemHitsLocal

// The target's reaction comes first and does not need this totem's pawn. The chase effect and the
// sound start from the pawn and are left out without one.
void FTotem::AttackTarget(DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind)
{
    guard(FTotem::AttackTarget);
    const DWORD Stamp = appTimeGetTime();
    const EZkTargetMode Aim = static_cast<EZkTargetMode>(TargetKind);
    // TargetKind selects a single lookup, so at most one of the three pointers is set. An unknown
    // ID or kind leaves all three null, and no target is hit.
    FZkPlayer* Player = Aim == EZkTargetMode::Player ? ZkRelay::Player(TargetID) : nullptr;
    FZkNpc* Npc = Aim == EZkTargetMode::Npc ? ZkRelay::Npc(TargetID) : nullptr;
    FTzPet* Pet = Aim == EZkTargetMode::Pet ? ZkRelay::Pet(TargetID) : nullptr;
    if (Npc)
        Npc->IncBeHitCount();
    APawn* TargetPawn = Player ? Player->Pawn : (Npc ? Npc->Pawn : (Pet ? Pet->Pawn : nullptr));
    // Points from the totem to the target, so the impact is turned along the line of the strike.
    const FRotator Turn =
        Pawn && TargetPawn ? (TargetPawn->Location - Pawn->Location).Rotation() : FRotator();
    const ZkDamageQueueType Kind = HitKind == ZkHitResult::Blocked ? DQT_LabelledB : DQT_InnerHit;
    const INT HitEffect = Record ? Record->HitValue : 0;
    // The target receives this as its by-own-player flag. BeAttacked below shows how a totem uses
    // it: to decide whether the local player sees the number.
    const bool bNumbers = IsOwnPlayers();
    if (Player)
        Player->BeAttacked(Kind, Damage, Stamp, true, bNumbers, HitKind, HitEffect, Turn, ZDC_None,
                           FTotemHitsLocal::NoNewHP);
    else if (Npc)
        Npc->BeAttacked(Kind, Damage, Stamp, true, bNumbers, HitKind, HitEffect, Turn, ZDC_None,
                        FTotemHitsLocal::NoNewHP);
    else if (Pet)
        Pet->BeAttacked(Kind, Damage, Stamp, true, bNumbers, HitKind, HitEffect, Turn, ZDC_None,
                        FTotemHitsLocal::NoNewHP);
    if (!Pawn)
        return;
    FZkChaseMgr* Chases = ZkGame::Chase();
    if (Record && Record->Desc15 && TargetPawn && Chases)
    {
        UMeshInstance* Instance = Pawn->GetMeshInstance();
        // The chase starts at the bone "point01"; without a mesh instance or that bone it starts
        // at the pawn's location.
        const INT Bone = Instance ? Instance->MatchRefBone(FTotemHitsLocal::BodyBone) : INDEX_NONE;
        const FVector Start = Bone != INDEX_NONE ? Instance->GetBoneCoords(Bone).Origin : Pawn->Location;
        Chases->AddChase(*ZkHitKinds::EffectName(Record->Desc15, 'b'), Start, TargetPawn, 0.5f, CHASE_Line,
                         1.f, FVector(0, 0, 0), 0);
    }
    ZkPlayPackageSound(Pawn, TEXT("Other"), TEXT("Shoot"));
    unguard;
}

// List is freed at the end, so no path may return before that. The hits are dealt even if the
// totem has no pawn, which costs only the cast's own effect.
void FTotem::CastMove(BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE HitKind, WORD EffectSize,
                      TArray<ZkInnerKungfuTargetData*>* List, BYTE CastKind)
{
    guard(FTotem::CastMove);
    // One stamp serves the whole list, so all targets of a cast are hit at the same time.
    const DWORD Stamp = appTimeGetTime();
    const ZkDamageQueueType Kind = FTotemHitsLocal::CastDamageKind(CastKind, Record);
    CI_ZkEffectMgr* Mgr = FTotemHitsLocal::Effects();
    if (Pawn && Record && Record->Emitters[1] && Mgr)
    {
        const FString Name = ZkHitKinds::EffectName(Record->Emitters[1], 'b');
        // EffectSize is a fixed-point scale with 256 as 1.0: 128 gives half size, 384 gives 1.5.
        const FLOAT Scale = EffectSize / 256.f;
        Mgr->AddEffect(*Name, Pawn->Location, Pawn->Rotation, Scale, false);
        Mgr->AddEffect(*ZkHitKinds::EffectName(Record->Emitters[1], 'z'),
                       Pawn->Location - FVector(0, 0, Pawn->CollisionHeight), Pawn->Rotation, Scale, false);
        ZkPlayEffectSound(Pawn, Name);
    }
    // The counts come from the message; the list holds what it holds.
    const INT Players = NpcCount + PlayerCount;
    // Bounds the loop by the real list length, and a null list gives 0. With 2 NPCs, 1 player and
    // 3 pets, Players is 3 and Total 6: entries 0 and 1 are NPCs, 2 is the player, 3 to 5 are
    // pets. If the list holds only 4, the last two pets drop out.
    const INT Total = List ? Min(Players + PetCount, List->Num()) : 0;
    const INT HitEffect = Record ? Record->HitValue : 0;
    const bool bNumbers = IsOwnPlayers();
    // Only harmful casts, a bad status or a hit, alert the local player's pets; heals and amounts
    // do not.
    const bool bWarnsPets = Kind == DQT_CastResultA || Kind == DQT_InnerHit;
    bool bHitsUs = false;
    for (INT i = 0; i < Total; i++)
    {
        const ZkInnerKungfuTargetData* Data = (*List)(i);
        // A null entry still uses up its index, so the entries after it keep their target kind.
        if (!Data)
            continue;
        const FRotator Still(0, 0, 0);
        if (i < NpcCount)
        {
            if (FZkNpc* Npc = ZkRelay::Npc(Data->ID))
                Npc->BeAttacked(Kind, Data->Damage, Stamp, true, bNumbers, HitKind, HitEffect, Still,
                                ZDC_None, FTotemHitsLocal::NoNewHP);
        }
        else if (i < Players)
        {
            if (FZkPlayer* Player = ZkRelay::Player(Data->ID))
            {
                Player->BeAttacked(Kind, Data->Damage, Stamp, true, bNumbers, HitKind, HitEffect, Still,
                                   ZDC_None, FTotemHitsLocal::NoNewHP);
                bHitsUs |= FTotemHitsLocal::IsOwnPlayer(Player);
            }
        }
        else if (FTzPet* Pet = ZkRelay::Pet(Data->ID))
        {
            Pet->BeAttacked(Kind, Data->Damage, Stamp, true, bNumbers, HitKind, HitEffect, Still, ZDC_None,
                            FTotemHitsLocal::NoNewHP);
            // A hit on the local player's pet counts as a hit on the player.
            bHitsUs |= FTotemHitsLocal::IsOwnPlayer(Pet->Master);
        }
        if (bHitsUs && bWarnsPets && ZkGame::Pets())
            ZkGame::Pets()->CheckEnemyAttackUs(ETT_Totem, TotemID);
        // Cleared for each entry, so the alert goes out once per own target hit and not again for
        // the strangers after it.
        bHitsUs = false;
    }
    ZkFreeTargetList(List);
    unguard;
}

// Without a pawn nothing happens at all, and the hit points are not updated either.
void FTotem::BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                        BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                        DWORD HPAfter)
{
    guard(FTotem::BeAttacked);
    const FTotemHitsLocal::FTotemHitRule R = FTotemHitsLocal::RuleOf(Kind);
    if (!Pawn)
        return;
    CI_ZkEffectMgr* Mgr = FTotemHitsLocal::Effects();
    const FVector Centre = Pawn->Location;
    const FVector Feet = Centre - FVector(0, 0, Pawn->CollisionHeight);
    const bool bCritical = HitKind == ZkHitResult::Critical;
    if (R.bShake)
        StartShake();
    FTotemHitsLocal::EImpact Impact = R.Impact;
    // From here on only Normal, Pair, OwnTurn or None is left: an effect number selects the pair,
    // 0 the impact of the damage class.
    if (Impact == FTotemHitsLocal::EImpact::PairOrNormal)
        Impact = EffectNumber ? FTotemHitsLocal::EImpact::Pair : FTotemHitsLocal::EImpact::Normal;
    if (Mgr && Impact == FTotemHitsLocal::EImpact::Normal)
        Mgr->AddNormalAttackEffect(Class, Centre, AttackerRotation, 1.f);
    else if (Mgr && EffectNumber &&
             (Impact == FTotemHitsLocal::EImpact::Pair || Impact == FTotemHitsLocal::EImpact::OwnTurn))
    {
        const FString Name = ZkHitKinds::EffectName(EffectNumber, 'b');
        if (Impact == FTotemHitsLocal::EImpact::Pair)
        {
            Mgr->AddEffect(*Name, Centre, AttackerRotation, 1.f, false);
            Mgr->AddEffect(*ZkHitKinds::EffectName(EffectNumber, 'z'), Feet, AttackerRotation, 1.f, false);
        }
        else
            Mgr->AddEffect(*Name, Centre, Pawn->Rotation, 1.f, false);
        // Played once for the hit, under the 'b' name, even when the 'z' effect is shown too.
        ZkPlayEffectSound(Pawn, Name);
    }
    if (R.bCriticalSound && bCritical)
        ZkPlayPackageSound(Pawn, TEXT("other"), TEXT("Critical_1"));
    const INT Number = bCritical ? R.CriticalNumber : R.Number;
    // Numbers appear only for hits by the local player's side or on the local player's own totem.
    // A DQT_SelfEffect of 0 damage shows none.
    const bool bShown = (bByOwnPlayer || IsOwnPlayers()) && Number != ZkHitKinds::NO_NUMBER &&
                        !(Kind == DQT_SelfEffect && Damage == 0);
    if (Mgr && bShown)
    {
        // For DQT_SelfEffect the flag carries bLastHit; for the other kinds it tells that the
        // totem is not the local player's.
        const bool bFlag = Kind == DQT_SelfEffect ? bLastHit : !IsOwnPlayers();
        Mgr->AddDamageValueEffect(Damage, EDamageValueType(Number), bFlag,
                                  Centre - FVector(0, 0, R.bLowered ? 30.f : 0.f));
    }
    // bLastHit becomes the bSet argument here, and HPAfter the new value that goes with it.
    if (R.bHitPoints)
        SetCurHP(Damage, bLastHit, HPAfter, Stamp);
    unguard;
}

void FTotem::SetCurHP(DWORD Damage, bool bSet, DWORD NewHP, DWORD Stamp)
{
    guard(FTotem::SetCurHP);
    ZkApplyHPUpdate(CurHP, HPStamp, Damage, bSet, NewHP, Stamp);
    unguard;
}
