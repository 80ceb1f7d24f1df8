// The status family's hits: the direct status hits of players, pets and
// NPCs, the area status that hits several roles at once, the extra hit and
// the martial-art side effects the server resolves as statuses (a drain, a
// drain that flies back to the caster, a projectile from the caster's
// weapon hand, a plain status hit).
#include "Audio.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "combat/StatusAreaValueKinds.h"
#include "combat/StatusDataType.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "net/NetRcvStatusSubs.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace
{
using namespace ZkCombatRcv;
using S = EStatusSub;

// The art values of the direct status hits: on the target and the caster.
const INT DirectHitArt = 7222;
const INT DirectCasterArt = 7221;
// Tick kinds of the martial-art status hits.
const BYTE TickHeal = 1;
const BYTE TickDrain = 21;
// Number kinds over the target and the caster.
const EDamageValueType NumberOnTarget = static_cast<EDamageValueType>(12);
const EDamageValueType NumberOnCaster = static_cast<EDamageValueType>(10);
const FLOAT NumberDrop = 30.f;
// Chases fly 750 units a second.
const FLOAT ChaseSecondsPerUnit = 0.0013333333f;
const BYTE HitFormLabelled = 2;
const FLOAT EffectUnits = 256.f;
// Offsets of the status record's effect name and area-effect name, each a
// text of at most 13 bytes.
const INT TickEmitterOffset = 167;
const INT AreaEffectOffset = 193;
const INT RecordTextBytes = 13;

DWORD Now()
{
    return appTimeGetTime();
}

// One hit on a role: its BeAttacked with the damage class of these hits.
struct FHit
{
    DWORD Kind;
    DWORD Value;
    DWORD Stamp;
    bool bLastHit;
    bool bByLocal;
    BYTE HitKind;
    INT ArtValue;
    DWORD HPAfter = NoHPAfter;
};

template <class TRole> void Hit(TRole* Role, const FHit& H, FRotator Rotation)
{
    Role->BeAttacked(static_cast<ZkDamageQueueType>(H.Kind), H.Value, H.Stamp, H.bLastHit, H.bByLocal,
                     H.HitKind, H.ArtValue, Rotation, ZDC_None, H.HPAfter);
}

// Calls Fn with the role of that kind (player, NPC, pet or, with bTotems, a
// totem); false when there is none.
template <class TFn> bool WithRole(BYTE Kind, DWORD ID, bool bTotems, TFn&& Fn)
{
    switch (Kind)
    {
    case ROLE_Player:
        if (FZkPlayer* P = PlayerOf(ID))
            return Fn(P), true;
        return false;
    case ROLE_Npc:
        if (FZkNpc* N = NpcOf(ID))
            return Fn(N), true;
        return false;
    case ROLE_Pet:
        if (FTzPet* P = PetOf(ID))
            return Fn(P), true;
        return false;
    case ROLE_Totem:
        if (FTotem* T = bTotems ? TotemOf(ID) : nullptr)
            return Fn(T), true;
        return false;
    default:
        return false;
    }
}

// A text field of the status record, cut to its width.
FString RecordText(const StatusDataType& Record, INT Offset)
{
    char Text[RecordTextBytes + 1] = {};
    std::memcpy(Text, reinterpret_cast<const char*>(&Record) + Offset, RecordTextBytes);
    return appBig5ToString(Text);
}

bool HasRecordText(const StatusDataType& Record, INT Offset)
{
    return ZkHasText(reinterpret_cast<const char*>(&Record) + Offset);
}

// The effect number of the status's effect name ("L7410b" gives 7410).
INT EffectNumberOf(const StatusDataType& Record)
{
    if (!HasRecordText(Record, TickEmitterOffset))
        return 0;
    char Text[RecordTextBytes] = {};
    std::memcpy(Text, reinterpret_cast<const char*>(&Record) + TickEmitterOffset + 1, RecordTextBytes - 1);
    return std::atoi(Text);
}

void PlaySoundAt(APawn* Pawn, const FString& Name)
{
    if (!GEngine || !GEngine->Audio || Name.Len() == 0)
        return;
    for (const TCHAR* Package : {TEXT("effect_s"), TEXT("effect_s2")})
        if (USound* Sound = LoadObject<USound>(nullptr, *FString::Printf(TEXT("%s.%s"), Package, *Name),
                                               nullptr, LOAD_NoWarn))
        {
            GEngine->Audio->PlaySound(Pawn, 0, Sound, Pawn->Location, 1.f, GAudioDefaultRadius, 1.f, 128,
                                      0.f);
            return;
        }
}

// The area effect of a status at its caster's pawn, with its sound.
void ShowAreaEffect(const StatusDataType& Record, APawn* Pawn, WORD EffectScale)
{
    const FString Name = RecordText(Record, AreaEffectOffset);
    const TCHAR Last = Name.Len() ? (*Name)[Name.Len() - 1] : 0;
    const FVector At =
        Last == 'b' || Last == 'B' ? Pawn->Location : Pawn->Location - FVector(0, 0, Pawn->CollisionHeight);
    if (ZkGame::Effects())
        ZkGame::Effects()->AddEffect(*Name, At, FRotator(0, 0, 0), EffectScale / EffectUnits, false);
    PlaySoundAt(Pawn, Name.Left(Name.Len() - 1));
}

void ShowNumber(WORD Value, EDamageValueType Kind, bool bLocal, AActor* Over)
{
    if (Over && ZkGame::Effects())
        ZkGame::Effects()->AddDamageValueEffect(Value, Kind, bLocal,
                                                Over->Location - FVector(0, 0, NumberDrop));
}

void CheckStatusDamageOnLocal(BYTE TargetKind, DWORD Target)
{
    if (TargetKind == ROLE_Player && IsLocal(Target) && ZkGame::Simulator())
        ZkGame::Simulator()->CheckPlayerStatusDamage();
}

// The role the martial-art status hits act on: a player or an NPC as sent,
// any other kind a pet.
BYTE HitRoleKind(BYTE TargetKind)
{
    return TargetKind == ROLE_Player || TargetKind == ROLE_Npc ? TargetKind : BYTE(ROLE_Pet);
}

void TargetTick(FZkFightMgr& Fight, BYTE Kind, DWORD Target, WORD Status, bool bShown, WORD Tick,
                DWORD HPAfter)
{
    ZkStatusRcv::TickOn(Fight, HitRoleKind(Kind), Target, Status, bShown ? TickDrain : 0, Tick, HPAfter);
}

FLOAT FlightSeconds(const AActor* From, const AActor* To)
{
    return FVector(To->Location.X - From->Location.X, To->Location.Y - From->Location.Y, 0).Size() *
           ChaseSecondsPerUnit;
}

void AddChase(WORD Effect, FVector From, AActor* To, FLOAT Seconds, FLOAT Scale)
{
    if (ZkGame::Chase())
        ZkGame::Chase()->AddChase(*FString::Printf(TEXT("L%03db"), Effect), From, To, Seconds, CHASE_Line,
                                  Scale, FVector(0, 0, 0), 0);
}

// What the martial-art status hits share after their kinds and IDs.
struct FArtHit
{
    BYTE TargetKind;
    DWORD Target;
    WORD Skill;
    WORD Status;
    WORD Tick;
    WORD Shown;
    BYTE CasterKind;
    DWORD Caster;
    DWORD HPAfter = NoHPAfter;
    bool bShown = false;
    bool bByLocal = false;
};

// Whether the hit lands on the local player or the local pet.
bool OnLocal(const FArtHit& A)
{
    return IsLocal(A.Target) && (A.TargetKind == ROLE_Player || A.TargetKind == ROLE_Pet);
}

// A drain's tick on its target, with the number over it when shown; the
// target's actor.
AActor* DrainTarget(const FArtHit& A)
{
    TargetTick(*ZkGame::Fight(), A.TargetKind, A.Target, A.Status, A.bShown, A.Tick, A.HPAfter);
    AActor* Actor = ActorOf(A.TargetKind, A.Target);
    if (A.bShown)
        ShowNumber(A.Shown, NumberOnTarget, A.bByLocal, Actor);
    return Actor;
}

// A drain's heal on its player caster, with the number over it when shown;
// the caster, or null.
FZkPlayer* DrainCaster(const FArtHit& A)
{
    ZkGame::Fight()->PlayerStatusEffect(A.Caster, A.Status, A.bShown ? TickHeal : 0, A.Tick, NoHPAfter);
    FZkPlayer* Caster = PlayerOf(A.Caster);
    if (A.bShown && Caster)
        ShowNumber(A.Shown, NumberOnCaster, A.bByLocal, Caster->GetPawn());
    return Caster;
}
} // namespace

namespace ZkStatusRcv
{
// Subs 16, 22 and 29.
bool DirectHit(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Caster = In.Dword();
    In.Skip(2); // the status
    const BYTE TargetKind = In.Byte();
    const DWORD Target = In.Dword();
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    const S Sub = static_cast<S>(In.SubID());
    const bool bByLocal = Sub != S::NpcHit && IsLocal(Caster);
    APawn* TargetPawn = nullptr;
    const FHit OnTarget{DAMAGE_Effect, Value, Now(), true, bByLocal, 0, DirectHitArt};
    if (!WithRole(TargetKind, Target, Sub != S::NpcHit,
                  [&](auto* Role)
                  {
                      TargetPawn = Role->Pawn;
                      Hit(Role, OnTarget, FRotator(0, 0, 0));
                  }))
        return true;
    if (!TargetPawn)
        return true;
    const BYTE CasterKind = Sub == S::PlayerHit ? ROLE_Player : Sub == S::PetHit ? ROLE_Pet : ROLE_Npc;
    const FHit OnCaster{DAMAGE_SelfEffect, 0, 0, false, false, 0, DirectCasterArt};
    WithRole(CasterKind, Caster, false, [&](auto* Role) { Hit(Role, OnCaster, TargetPawn->Rotation); });
    return true;
}

bool AreaStatus(FZkGameMgr&, FPacketReader& In)
{
    const BYTE CasterKind = In.Byte();
    const DWORD Caster = In.Dword();
    const WORD Status = In.Word();
    const BYTE NpcCount = In.Byte();
    const BYTE PlayerCount = In.Byte();
    const BYTE ValueKind = In.Byte();
    const WORD EffectScale = In.Word();
    FZkOwnedTargetList List = ZkNewTargetList();
    ReadTargets(In, NpcCount + PlayerCount, ValueKind ? ERecord::IdValue : ERecord::IdOnly, *List);
    if (!In.Ok())
        return false;
    const StatusDataType* Record = ZkGame::Fight()->GetStatusData(Status);
    if (!Record)
        return true;
    const bool bByLocal = CasterKind == ROLE_Player && IsLocal(Caster);
    DWORD Kind = Record->GoodBadType == SGB_Highlight ? DAMAGE_GoodStatus : DAMAGE_BadStatus;
    BYTE HitKind = 1;
    if (ValueKind == ZkStatusArea::ValueInner || ValueKind == ZkStatusArea::ValueHeal)
        Kind = ValueKind == ZkStatusArea::ValueInner ? DAMAGE_Inner : DAMAGE_Heal, HitKind = 0;
    FZkNpc* CasterNpc = CasterKind == ROLE_Player ? nullptr : NpcOf(Caster);
    APawn* CasterPawn = CasterKind == ROLE_Player
                            ? (ZkGame::Roles() ? ZkGame::Roles()->GetPawnbyRoleID(Caster) : nullptr)
                            : (CasterNpc ? CasterNpc->Pawn : nullptr);
    if (CasterPawn && HasRecordText(*Record, AreaEffectOffset))
        ShowAreaEffect(*Record, CasterPawn, EffectScale);
    FHit H{Kind, 0, Now(), true, bByLocal, HitKind, EffectNumberOf(*Record)};
    for (INT i = 0; i < List->Num(); i++)
    {
        const ZkInnerKungfuTargetData& Target = *(*List)(i);
        H.Value = Target.Damage;
        if (i < NpcCount)
        {
            if (FZkNpc* Npc = NpcOf(Target.ID))
                Hit(Npc, H, Npc->Pawn ? Npc->Pawn->Rotation : FRotator(0, 0, 0));
            continue;
        }
        FZkPlayer* Player = PlayerOf(Target.ID);
        if (!Player)
            continue;
        Hit(Player, H, Player->GetPawn() ? Player->GetPawn()->Rotation : FRotator(0, 0, 0));
        if (Player == ZkGame::MyPlayer() && Kind != DAMAGE_GoodStatus && Kind != DAMAGE_Heal &&
            ZkGame::Pets())
            ZkGame::Pets()->CheckEnemyAttackUs(CasterKind, Caster);
    }
    return true;
}

bool ExtraHit(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    In.Skip(2); // the status
    const DWORD Damage = In.Dword();
    const DWORD HPAfter = IsLocal(Player) ? In.Dword() : NoHPAfter;
    if (!In.Ok())
        return false;
    ZkGame::Fight()->PlayerActExtraDamage(Player, Damage, HPAfter);
    return true;
}

// Sub 24: the target's tick drains; the caster heals by it.
bool DrainHit(FZkGameMgr&, FPacketReader& In)
{
    FArtHit A{};
    A.TargetKind = In.Byte();
    A.Target = In.Dword();
    A.Status = In.Word();
    A.Tick = In.Word();
    A.Shown = In.Word();
    A.Caster = In.Dword();
    A.bByLocal = IsLocal(A.Caster);
    if (A.bByLocal)
        A.HPAfter = In.Dword();
    if (!In.Ok())
        return false;
    const bool bOnLocal = OnLocal(A);
    A.bShown = A.bByLocal || bOnLocal;
    if (!A.bByLocal && bOnLocal && ZkGame::Pets())
        ZkGame::Pets()->CheckEnemyAttackUs(ROLE_Player, A.Caster);
    DrainTarget(A);
    DrainCaster(A);
    CheckStatusDamageOnLocal(A.TargetKind, A.Target);
    return true;
}

// Subs 25 and 26 share their layout up to the caster.
static void ReadArtHit(FPacketReader& In, FArtHit& A, BYTE& HitKind, BYTE& HitForm)
{
    A.TargetKind = In.Byte();
    A.Target = In.Dword();
    A.Skill = In.Word();
    A.Status = In.Word();
    A.Tick = In.Word();
    if (static_cast<S>(In.SubID()) == S::DrainBack)
        A.Shown = In.Word();
    else
        HitKind = In.Byte(), HitForm = In.Byte();
    A.CasterKind = In.Byte();
    A.Caster = In.Dword();
    A.bByLocal = A.CasterKind == ROLE_Player && IsLocal(A.Caster);
    if (A.bByLocal)
        A.HPAfter = In.Dword();
}

// Sub 25: a drain that flies back to the caster.
bool DrainBack(FZkGameMgr&, FPacketReader& In)
{
    FArtHit A{};
    BYTE HitKind = 0, HitForm = 0;
    ReadArtHit(In, A, HitKind, HitForm);
    if (!In.Ok())
        return false;
    const bool bOnLocal = OnLocal(A);
    if (A.bByLocal && ZkGame::Pets())
        ZkGame::Pets()->CheckMasterAttackEnemy(A.TargetKind, A.Target);
    else if (bOnLocal && ZkGame::Pets())
        ZkGame::Pets()->CheckEnemyAttackUs(A.CasterKind, A.Caster);
    A.bShown = A.bByLocal || bOnLocal;
    AActor* TargetActor = DrainTarget(A);
    if (A.CasterKind == ROLE_Player)
    {
        if (FZkPlayer* Caster = DrainCaster(A))
        {
            const WogonDataType* Art = TargetActor ? ZkGame::Fight()->GetWogonData(A.Skill) : nullptr;
            if (Art && Art->HitEffects[2] && Caster->GetPawn())
                AddChase(Art->HitEffects[2], TargetActor->Location, Caster->GetPawn(),
                         FlightSeconds(TargetActor, Caster->GetPawn()), Caster->GetScaleFactor());
        }
        if (A.TargetKind == ROLE_Npc && ZkGame::Simulator())
            ZkGame::Simulator()->CheckPlayerAttackNpc(A.Caster, A.Target, false);
    }
    CheckStatusDamageOnLocal(A.TargetKind, A.Target);
    return true;
}

// Sub 26: a projectile from the caster's weapon hand.
bool Projectile(FZkGameMgr&, FPacketReader& In)
{
    FArtHit A{};
    BYTE HitKind = 0, HitForm = 0;
    ReadArtHit(In, A, HitKind, HitForm);
    if (!In.Ok())
        return false;
    if (A.bByLocal && ZkGame::Pets())
        ZkGame::Pets()->CheckMasterAttackEnemy(A.TargetKind, A.Target);
    if (OnLocal(A) && ZkGame::Pets())
        ZkGame::Pets()->CheckEnemyAttackUs(A.CasterKind, A.Caster);
    FZkFightMgr& Fight = *ZkGame::Fight();
    const WogonDataType* Art = Fight.GetWogonData(A.Skill);
    FZkPlayer* Caster = A.CasterKind == ROLE_Player ? PlayerOf(A.Caster) : nullptr;
    APawn* CasterPawn = Caster ? Caster->GetPawn() : nullptr;
    AActor* TargetActor = ActorOf(A.TargetKind, A.Target);
    if (Caster && TargetActor && Art)
    {
        const FHit H{HitForm == HitFormLabelled ? DAMAGE_LabelledB : DAMAGE_Inner,
                     A.Tick,
                     Now(),
                     true,
                     A.bByLocal,
                     HitKind,
                     Art->HitEffects[0],
                     A.HPAfter};
        const FRotator Rotation = CasterPawn ? CasterPawn->Rotation : FRotator(0, 0, 0);
        WithRole(HitRoleKind(A.TargetKind), A.Target, false,
                 [&](auto* Role)
                 {
                     if constexpr (std::is_same_v<decltype(Role), FZkNpc*>)
                         Role->IncBeHitCount();
                     Hit(Role, H, Rotation);
                 });
        if (Art->HitEffects[2] && CasterPawn)
        {
            FVector Start = CasterPawn->Location;
            if (CasterPawn->Mesh && CasterPawn->GetMeshInstance() &&
                CasterPawn->GetMeshInstance()->MatchRefBone(FName(TEXT("wr01"))) != INDEX_NONE)
                Start = CasterPawn->GetBoneCoords(FName(TEXT("wr01"))).Origin;
            AddChase(Art->HitEffects[2], Start, TargetActor, FlightSeconds(CasterPawn, TargetActor),
                     Caster->GetScaleFactor());
        }
    }
    if (A.CasterKind == ROLE_Player && A.TargetKind == ROLE_Npc && ZkGame::Simulator())
        ZkGame::Simulator()->CheckPlayerAttackNpc(A.Caster, A.Target, false);
    CheckStatusDamageOnLocal(A.TargetKind, A.Target);
    return true;
}

// Sub 27: a plain status hit.
bool PlainHit(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Caster = In.Dword();
    In.Skip(2); // the status
    const WORD Damage = In.Word();
    const BYTE TargetKind = In.Byte();
    const DWORD Target = In.Dword();
    const bool bByLocal = IsLocal(Caster);
    const DWORD HPAfter = bByLocal ? In.Dword() : NoHPAfter;
    if (!In.Ok())
        return false;
    if (TargetKind != ROLE_Player && TargetKind != ROLE_Npc && TargetKind != ROLE_Pet)
        return true;
    const FHit H{DAMAGE_ExtraCast, Damage, Now(), true, bByLocal, 0, 0, HPAfter};
    WithRole(TargetKind, Target, false, [&](auto* Role) { Hit(Role, H, FRotator(0, 0, 0)); });
    return true;
}
} // namespace ZkStatusRcv
