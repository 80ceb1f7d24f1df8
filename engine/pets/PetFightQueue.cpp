// The pet's action queue: the entries the combat relays and the statuses
// queue, and the dispatcher that plays the head (the kinds without an
// animation one after the other, a kind with one held at the head until its
// end), or speeds the playing animation up so that the queue catches up.
#include "pets/FTzPet.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "combat/TargetLists.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/PetFightShared.h"
#include "roles/ActorRemoval.h"
#include "roles/base/QueueStances.h"
#include "roles/npc/NpcHitTargets.h"
#include "roles/npc/NpcQueueKinds.h"
#include "roles/pawns/AZkPetPawn.h"

namespace
{
using namespace ZkNpcQueue;

namespace PetFightQueueLocal
{
// Takes combat events as heap entries, plays them in order of arrival and frees them. QueueEntry
// appends and calls CheckFightQueue, which passes the head to PlayQueueHead; false means the entry
// is finished and is removed there, true means AnimEndNotify removes it. AnimEndNotify calls
// CheckFightQueue again, so the two can nest when an action ends at once. bActionPlaying decides
// whether a new head may start, and bActivatingInnerKungfu marks a charge that outlives its own
// entry.
const TCHAR PetMiniBarPage[] = TEXT("ZKGUI.JQ_PetMiniBar");
} // namespace PetFightQueueLocal
} // namespace

// --- Entries ---

void FTzPet::QueueEntry(ZkFightQueueData* Entry)
{
    // The queue owns the entry from here. CheckFightQueue may play and free it before returning,
    // so callers fill in every field first and don't touch it afterwards.
    FightQueue.AddItem(Entry);
    CheckFightQueue();
}

// The "off" entry has no case in PlayQueueHead and is dropped without effect when its turn comes.
void FTzPet::SetFightingStatus(UBOOL bFight)
{
    guard(FTzPet::SetFightingStatus);
    QueueEntry(ZkNewFightQueueData(bFight ? FQ_FightOn : FQ_FightOff));
    unguard;
}

// Word and Extra change meaning with the entry kind: here they are the time allowed for the
// animation and the target's hit points, for a release Extra is the hit points too, and for a
// flight Word is the flight time.
void FTzPet::AttackTarget(DWORD TargetID, BYTE TargetType, DWORD Damage, BYTE HitKind, WORD Duration,
                          DWORD TargetHP)
{
    guard(FTzPet::AttackTarget);
    // A target type without an attack kind drops the blow before an entry is allocated, so there
    // is nothing to free.
    const DWORD Kind = AttackKind(TargetType);
    if (!Kind)
        return;
    ZkFightQueueData* E = ZkNewFightQueueData(Kind, true);
    E->Target = TargetID;
    E->Value = Damage;
    E->HitKind = HitKind;
    E->Word = Duration;
    E->Extra = TargetHP;
    QueueEntry(E);
    unguard;
}

void FTzPet::AttackMissTarget(DWORD TargetID, BYTE TargetType, WORD Duration)
{
    guard(FTzPet::AttackMissTarget);
    const DWORD Kind = MissKind(TargetType);
    if (!Kind)
        return;
    ZkFightQueueData* E = ZkNewFightQueueData(Kind, true);
    E->Target = TargetID;
    E->Word = Duration;
    QueueEntry(E);
    unguard;
}

void FTzPet::CastAtkSkill(DWORD NpcID, BYTE, WORD Skill, DWORD Damage, WORD Duration, DWORD TargetHP)
{
    guard(FTzPet::CastAtkSkill);
    ZkFightQueueData* E = ZkNewFightQueueData(FQ_CastAtkSkill, true);
    E->Target = NpcID;
    E->SkillID = Skill;
    E->Value = Damage;
    E->Word = Duration;
    E->Extra = TargetHP;
    QueueEntry(E);
    unguard;
}

void FTzPet::SetDeath()
{
    guard(FTzPet::SetDeath);
    QueueEntry(ZkNewFightQueueData(FQ_Death));
    unguard;
}

// Kind selects what TargetID refers to; for FQ_ActInnerKungfuSelf the id is ignored and the pet's
// own is used.
void FTzPet::ActInnerKungfu(DWORD TargetID, WORD Skill, ZkFightQueueType Kind)
{
    guard(FTzPet::ActInnerKungfu);
    ZkFightQueueData* E = ZkNewFightQueueData(Kind);
    E->Target = TargetID;
    E->SkillID = Skill;
    QueueEntry(E);
    unguard;
}

// Takes ownership of Targets on both paths: a wrong kind frees the list here, a release kind hands
// it to the entry, where the last hit or the animation's end frees it.
void FTzPet::CastInnerKungfu(WORD Skill, BYTE TargetType, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                             BYTE TotemCount, BYTE HitKind, WORD Size,
                             TArray<ZkInnerKungfuTargetData*>* Targets, ZkFightQueueType Kind, DWORD TargetHP,
                             DWORD Extra)
{
    guard(FTzPet::CastInnerKungfu);
    // Only the release kinds own a list: any other would lose it.
    if (Kind < FQ_CastInnerKungfu || Kind > FQ_CastInnerKungfuF)
    {
        ZkFreeTargetList(Targets);
        return;
    }
    ZkFightQueueData* E = ZkNewFightQueueData(Kind, true);
    E->SetAreaTargets(Targets, NpcCount, PlayerCount, PetCount, Size);
    E->ByteD = TotemCount;
    // Holds the target type, because the damage sits in the records; ApplyAreaBlow uses it to
    // choose where the area effect appears.
    E->Value = TargetType;
    E->SkillID = Skill;
    E->HitKind = HitKind;
    E->Extra = TargetHP;
    E->GroundPos = Extra;
    QueueEntry(E);
    unguard;
}

// TargetData is a target's id or, for type 3, a packed ground position. FlightTime counts from
// queuing, so time spent waiting shortens the flight.
void FTzPet::LaunchFlyingInnerKungfu(WORD Skill, BYTE TargetType, DWORD TargetData, WORD FlightTime)
{
    guard(FTzPet::LaunchFlyingInnerKungfu);
    ZkFightQueueData* E = ZkNewFightQueueData(FQ_LaunchFlyingInnerKungfu, true);
    E->Target = TargetData;
    E->SkillID = Skill;
    E->ByteB = TargetType;
    E->Word = FlightTime;
    QueueEntry(E);
    unguard;
}

// The charge itself is stopped by CheckFightQueue, which breaks it off before this entry plays.
void FTzPet::CancelActInnerKungfu()
{
    guard(FTzPet::CancelActInnerKungfu);
    QueueEntry(ZkNewFightQueueData(FQ_CancelActInnerKungfu));
    unguard;
}

// --- The dispatcher ---

void FTzPet::CheckFightQueue()
{
    guard(FTzPet::CheckFightQueue);
    // Nothing new starts during an action. The last entry is the one examined, as QueueEntry has
    // just appended it.
    if (bActionPlaying)
    {
        if (FightQueue.Num() && HurriesQueue(FightQueue.Last()->Kind))
            SetAccelAnim();
        return;
    }
    while (FightQueue.Num())
    {
        ZkFightQueueData* Head = FightQueue(0);
        // A stance change leaves a charge running; any other head ends it first, including the
        // release it was meant for, which then sets its own target.
        if (bActivatingInnerKungfu && Head->Kind != FQ_FightOn && Head->Kind != FQ_FightOff)
            BreakOffCharge();
        // A held entry plays at the head; one that could not play ended at
        // once through AnimEndNotify, which went on with the rest.
        if (PlayQueueHead(*Head))
            break;
        RemoveHead(Head);
    }
    unguard;
}

// Undoes what PerformActInnerKungfu set up: target, flag, pose, channel 12, emitter and mini bar
// page.
void FTzPet::BreakOffCharge()
{
    Target.SetTarget(FTargetIndicator::TARGET_None, 0);
    // Cleared before the call below, which skips the pose while the flag is set. Speed 1 then
    // snaps to the stance without a tween.
    bActivatingInnerKungfu = 0;
    PerformSetFightingStatus(bFighting, 1);
    if (USkeletalMeshInstance* Instance = PetFight::SkeletalInstance(Pawn))
        Instance->SetBlendAlphaEx(12, 0.f);
    if (ChargeEmitter)
    {
        // Kill lets the particles already in the air die out, unlike the immediate removal used
        // when a new charge replaces an old emitter.
        if (AEmitter* Live = ZkLiveActor(ChargeEmitter))
            Live->Kill();
        ChargeEmitter = nullptr;
    }
    if (IsOwnPet() && ZkUi::Present())
        ZkUi::UpdatePage(PetFightQueueLocal::PetMiniBarPage, 0);
}

// Returns true if the entry holds the queue. In that case it may already be freed by an action
// that ended at once, so neither this method nor CheckFightQueue reads it after the Perform call.
bool FTzPet::PlayQueueHead(ZkFightQueueData& Head)
{
    switch (Head.Kind)
    {
    case FQ_FightOn:
        PerformSetFightingStatus(true, 0);
        return false;
    case FQ_AttackPlayer:
    case FQ_AttackNpc:
    case FQ_AttackDevice:
    case FQ_AttackPet:
    case FQ_AttackTotem:
    case FQ_MissPlayer:
    case FQ_MissNpc:
    case FQ_MissPet:
    {
        APawn* Victim = FNpcHitTarget::Find(FNpcHitTarget::KindOfAttack(Head.Kind), Head.Target).Pawn();
        // With the victim gone the entry is discarded whole: no animation, no hit and no wait.
        if (!Victim)
            return false;
        PerformAttackAction(Victim->Location, Head.Word);
        return true;
    }
    case FQ_CastAtkSkill:
    {
        APawn* Victim = FNpcHitTarget::Find(FTargetIndicator::TARGET_Npc, Head.Target).Pawn();
        if (!Victim)
            return false;
        PerformCastAtkSkill(Head.SkillID, Victim->Location, Head.Word);
        return true;
    }
    case FQ_Death:
        PerformDeath();
        return true;
    case FQ_Emotion:
        // No animation is started here; the entry stays at the head until an end on channel 0 is
        // reported. The weapons are put away then, unless the pet is fighting.
        bActionPlaying = 1;
        PetFight::ShowWeapons(*this, true);
        return true;
    case FQ_ActInnerKungfuNpc:
    case FQ_ActInnerKungfuPlayer:
    case FQ_ActInnerKungfuPet:
    case FQ_ActInnerKungfuTotem:
    case FQ_ActInnerKungfuSelf:
    {
        // Indexed by the distance from FQ_ActInnerKungfuNpc, so the order must follow the enum:
        // NPC, player, pet, totem, self. Self is the fifth and targets a pet, this one.
        static const BYTE Kinds[] = {FTargetIndicator::TARGET_Npc, FTargetIndicator::TARGET_Player,
                                     FTargetIndicator::TARGET_Pet, FTargetIndicator::TARGET_Totem,
                                     FTargetIndicator::TARGET_Pet};
        const bool bSelf = Head.Kind == FQ_ActInnerKungfuSelf;
        Target.SetTarget(Kinds[Head.Kind - FQ_ActInnerKungfuNpc], bSelf ? PetID : Head.Target);
        PerformActInnerKungfu(Head.SkillID);
        return false;
    }
    case FQ_CancelActInnerKungfu:
        PerformCancelActInnerKungfu();
        return false;
    case FQ_CastInnerKungfu:
    case FQ_CastInnerKungfuB:
    case FQ_CastInnerKungfuC:
    case FQ_CastInnerKungfuD:
    case FQ_CastInnerKungfuE:
    case FQ_CastInnerKungfuDrain:
    case FQ_CastInnerKungfuF:
        PetFight::AimRelease(Target, Head);
        PerformCastInnerKungfu(Head.SkillID);
        return true;
    case FQ_LaunchFlyingInnerKungfu:
        // A type without a target kind leaves Target as it was; a ground flight doesn't need it,
        // since ApplyFlightBlow reads the point from the entry.
        if (const BYTE Kind = FlightTargetKind(Head.ByteB))
            Target.SetTarget(Kind, Head.Target);
        PerformCastInnerKungfu(Head.SkillID);
        return true;
    case FQ_Dazing:
    case FQ_KnockDown:
    case FQ_GetUp:
        return FZkQueueStances::Play(*this, Head);
    default:
        // Kind 1 too: the stance ends only by its time-out.
        return false;
    }
}

FName FTzPet::QueueDazeSequence(BYTE Kind) const
{
    return FZkQueueStances::PlainDaze(Kind);
}

void FTzPet::SetQueueStand(FName Sequence)
{
    if (Pawn)
        Pawn->StandAnim = Sequence;
}

void FTzPet::PerformDeath()
{
    ClearStatus();
    if (Pawn)
    {
        Pawn->ZkPawnFlags &= ~APawn::ZKPF_TypeFlag;
        Pawn->ZkGameFlags |= APawn::ZKGF_TypeFlag;
        // Zero speed and a move target at its own location keep the body from walking on.
        Pawn->GroundSpeed = 0.f;
        Pawn->ZkMoveTarget = Pawn->Location;
    }
    bDead = 1;
    if (ZkGame::Root() && Pawn)
    {
        // Takes the click mark and the spell mark off the pawn, so that neither stays attached to
        // a dead pet.
        if (ZkGame::LClickActor() == Pawn)
            ZkGame::UpdateLClickMark(nullptr, 0);
        if (ZkGame::SpellMark() && ZkGame::SpellMark()->AttachActor == Pawn)
            ZkGame::SpellMark()->eventUpdateAttachActor(nullptr);
    }
    // Must be set before the fallback below, or AnimEndNotify would return early and the fade
    // would never start.
    bActionPlaying = 1;
    const FName Death(bCriticalDeath ? TEXT("die02") : TEXT("die01"));
    if (!Pawn || !Pawn->PlayAnim(Death, 1.f, 0.1f, 0))
        AnimEndNotify(0);
}

// Compares pointers before reading anything, so a null Entry or one no longer at the head is left
// alone and cannot be freed twice.
void FTzPet::RemoveHead(ZkFightQueueData* Entry)
{
    if (FightQueue.Num() && FightQueue(0) == Entry)
    {
        FightQueue.Remove(0);
        ZkFreeFightQueueData(Entry);
    }
}

void FTzPet::AnimEndNotify(INT Channel)
{
    guard(FTzPet::AnimEndNotify);
    // Actions play the same sequence on channel 12, whose end must not finish the entry a second
    // time. The flag also rejects ends that belong to no action, such as those of stance poses.
    if (Channel != 0 || !bActionPlaying)
        return;
    // Cleared before CheckFightQueue, which would otherwise take the action as still running and
    // start nothing.
    bActionPlaying = 0;
    bPlayingAttackAnim = 0;
    ZkFightQueueData* Head = FightQueue.Num() ? FightQueue(0) : nullptr;
    if (Head && Head->Kind == FQ_Death)
    {
        // The body keeps its last pose and fades; the manager then deletes
        // the pet.
        if (Pawn)
            Pawn->StopAnimating();
        SetFade(FADE_Out, 3.f);
    }
    else if (Head && Head->Kind >= FQ_CastInnerKungfu && Head->Kind <= FQ_CastInnerKungfuF &&
             Head->TargetList)
    {
        // Reached when the animation ended without a last hit; normally ApplyAreaBlow has freed
        // the list and left null.
        ZkFreeTargetList(Head->TargetList);
        Head->TargetList = nullptr;
    }
    else if (Head && Head->Kind == FQ_Emotion && !bFighting)
        PetFight::ShowWeapons(*this, false);
    // The range runs past the plain releases, so it also covers later kinds up to FQ_AbsorbNpc. It
    // reads Head and therefore has to stand before RemoveHead.
    if (Head && Head->Kind >= FQ_CastInnerKungfu && Head->Kind <= FQ_AbsorbNpc)
        Target.SetTarget(FTargetIndicator::TARGET_None, 0);
    RemoveHead(Head);
    CheckFightQueue();
    unguard;
}
