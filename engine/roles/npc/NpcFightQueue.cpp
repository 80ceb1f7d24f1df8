// The NPC's action queue: the entries that queue an action, and the
// dispatcher that carries out the head when no queued animation plays (kinds
// without an animation one after the other, a kind with one held until its
// end), or speeds the playing one up so that the queue catches up.
#include "roles/npc/FZkNpc.h"

#include "Emitter.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkSimulator.h"
#include "combat/TargetLists.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/base/QueueStances.h"
#include "roles/devices/FTotem.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/managers/NpcRecords.h"
#include "roles/npc/NpcHitTargets.h"
#include "roles/npc/NpcQueueKinds.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/player/FZkPlayer.h"

namespace
{
using namespace ZkNpcQueue;

// An NPC whose attack was announced but will not be shown.
void LowerBeHitCount(DWORD NpcID)
{
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    // The queue holds IDs and not pointers, so an NPC that has gone in the meantime is simply
    // skipped.
    if (FZkNpc* Npc = Npcs ? Npcs->GetNpcbyID(NpcID) : nullptr)
        Npc->DecBeHitCount();
}

// The own role of the session, by its ID in the role record.
DWORD OwnRoleID()
{
    FZkPlayer* Own = ZkGame::MyPlayer();
    return Own ? Own->RoleID : 0;
}
} // namespace

// The index is the animation's number. Entry 0 is null, so users check for 1 to 23 before they
// build a name from it.
const TCHAR* const FZkNpc::DramaAnimNames[24] = {
    nullptr,
    TEXT("01idle01"),
    TEXT("02walk01"),
    TEXT("03rest01"),
    TEXT("04rest02"),
    TEXT("05idle02"),
    TEXT("06run01"),
    TEXT("07attack01"),
    TEXT("08attack02"),
    TEXT("09attack03"),
    TEXT("10attack04"),
    TEXT("11attack05"),
    TEXT("12attack06"),
    TEXT("13attack07"),
    TEXT("14attack08"),
    TEXT("15hit01"),
    TEXT("16die01a"),
    TEXT("17die01b"),
    TEXT("18die02a"),
    TEXT("19die02b"),
    TEXT("Spc01"),
    TEXT("Spc02"),
    TEXT("Spc03"),
    TEXT("Story01a"),
};

// --- Entries ---

ZkFightQueueData* FZkNpc::NewQueueEntry(DWORD Kind)
{
    return ZkNewFightQueueData(Kind);
}

// The entry must be filled in before this call. CheckFightQueue may carry it out and free it at
// once, so callers do not touch it afterwards.
void FZkNpc::QueueEntry(ZkFightQueueData* Entry)
{
    FightQueue.AddItem(Entry);
    CheckFightQueue();
}

void FZkNpc::SetFightingStatus(bool bOn, BYTE TargetKind, DWORD TargetID)
{
    ZkFightQueueData* E = NewQueueEntry(bOn ? FQ_FightOn : FQ_FightOff);
    E->Target = TargetID;
    E->ByteB = TargetKind;
    QueueEntry(E);
}

void FZkNpc::AttackTarget(DWORD TargetID, BYTE Code, DWORD Damage, BYTE HitKind, WORD TimeBudgetMs)
{
    // A code without a queue kind gives 0, and nothing is queued.
    const DWORD Kind = AttackKind(Code);
    if (!Kind)
        return;
    ZkFightQueueData* E = NewQueueEntry(Kind);
    E->Target = TargetID;
    E->Value = Damage;
    E->HitKind = HitKind;
    E->Word = TimeBudgetMs;
    E->QueuedTime = appTimeGetTime();
    QueueEntry(E);
}

void FZkNpc::AttackMissTarget(DWORD TargetID, BYTE Code, WORD TimeBudgetMs)
{
    const DWORD Kind = MissKind(Code);
    if (!Kind)
        return;
    ZkFightQueueData* E = NewQueueEntry(Kind);
    E->Target = TargetID;
    E->Word = TimeBudgetMs;
    E->QueuedTime = appTimeGetTime();
    QueueEntry(E);
}

// For the self kind the dispatcher ignores TargetID and aims at this NPC's own ID.
void FZkNpc::ActInnerKungfu(DWORD TargetID, WORD KungfuID, ZkFightQueueType Kind, BYTE Slot)
{
    ZkFightQueueData* E = NewQueueEntry(Kind);
    E->Target = TargetID;
    E->SkillID = KungfuID;
    E->ByteB = Slot;
    QueueEntry(E);
}

void FZkNpc::CastInnerKungfu(WORD KungfuID, BYTE TargetMode, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                             BYTE OtherCount, BYTE HitKind, WORD EffectScale, TargetList* List,
                             ZkFightQueueType Kind, DWORD GroundPos)
{
    // Only the cast kinds own a list: any other would lose it.
    if (!ZkFightQueueData::HasTargetList(Kind) || Kind > FQ_CastInnerKungfuF)
    {
        // The caller hands the list over whether or not the cast is queued, so the refused one is
        // freed here.
        ZkFreeTargetList(List);
        return;
    }
    ZkFightQueueData* E = NewQueueEntry(Kind);
    E->SetAreaTargets(List, NpcCount, PlayerCount, PetCount, EffectScale);
    E->ByteD = OtherCount;
    // Value changes its meaning with the kind: the target mode for a cast, the damage for an
    // attack, the amount for an absorb, the animation's number for a drama entry.
    E->Value = TargetMode;
    E->SkillID = KungfuID;
    E->HitKind = HitKind;
    E->GroundPos = GroundPos;
    E->QueuedTime = appTimeGetTime();
    QueueEntry(E);
}

void FZkNpc::CastAbsorbKungfu(WORD KungfuID, BYTE Code, DWORD TargetID, BYTE AbsorbKind, DWORD Amount)
{
    ZkFightQueueData* E =
        NewQueueEntry(Code == BYTE(EZkAttackTarget::Player) ? FQ_AbsorbPlayer : FQ_AbsorbNpc);
    E->Target = TargetID;
    E->Value = Amount;
    E->SkillID = KungfuID;
    E->ByteB = AbsorbKind;
    E->QueuedTime = appTimeGetTime();
    QueueEntry(E);
}

void FZkNpc::LaunchFlyingInnerKungfu(WORD KungfuID, BYTE TargetCode, DWORD TargetID, WORD FlightTimeMs)
{
    ZkFightQueueData* E = NewQueueEntry(FQ_LaunchFlyingInnerKungfu);
    E->Target = TargetID;
    E->SkillID = KungfuID;
    E->ByteB = TargetCode;
    E->Word = FlightTimeMs;
    E->QueuedTime = appTimeGetTime();
    QueueEntry(E);
}

void FZkNpc::RangeAttack(BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE OtherCount, WORD EffectScale,
                         TargetList* List)
{
    // Raised before QueueEntry, which may carry out the attack within the same call.
    RangeAttackCount++;
    ZkFightQueueData* E = NewQueueEntry(FQ_RangeAttack);
    E->SetAreaTargets(List, NpcCount, PlayerCount, PetCount, EffectScale);
    E->ByteD = OtherCount;
    E->QueuedTime = appTimeGetTime();
    QueueEntry(E);
}

void FZkNpc::CancelActInnerKungfu()
{
    QueueEntry(NewQueueEntry(FQ_CancelActInnerKungfu));
}

void FZkNpc::SetDeath()
{
    bDeathPending = 1;
    QueueEntry(NewQueueEntry(FQ_Death));
    // Starts the timer that ends the wait for the announced hits.
    DeathTime = 0.001f;
}

void FZkNpc::SetBesiege(DWORD PlayerID)
{
    ZkFightQueueData* E = NewQueueEntry(FQ_Besiege);
    E->Target = PlayerID;
    QueueEntry(E);
}

void FZkNpc::SetStopBesiege()
{
    QueueEntry(NewQueueEntry(FQ_StopBesiege));
}

void FZkNpc::NpcDramaAnim(BYTE Anim)
{
    // 1 to 23 are indices into DramaAnimNames; 100 is the one value beyond them, and the
    // dispatcher shows it as speech.
    if ((Anim < 1 || Anim > 23) && Anim != 100)
        return;
    ZkFightQueueData* E = NewQueueEntry(FQ_DramaAnim);
    E->Value = Anim;
    QueueEntry(E);
}

void FZkNpc::NpcTransform(bool bDone)
{
    // The flag changes at once, while the animation or the new mesh waits for its turn in the
    // queue.
    bTransformed = bDone ? 1 : 0;
    QueueEntry(NewQueueEntry(bDone ? FQ_Transform : FQ_TransformPrepare));
}

WORD FZkNpc::GetTransformScale() const
{
    return ClientData ? ClientData->TransformScale : 0;
}

void FZkNpc::StatusDazingAnim(BYTE Status)
{
    bDazing = Status;
    // A knocked-down NPC keeps only the state; the daze is not queued over the lying pose.
    if (bKnockDown)
        return;
    // The end of a daze does not wait in the queue: the stance that fits bFighting is taken up
    // again at once.
    if (!Status)
    {
        PerformSetFightingStatus(bFighting != 0, 2);
        return;
    }
    ZkFightQueueData* E = NewQueueEntry(FQ_Dazing);
    E->ByteB = Status;
    QueueEntry(E);
}

void FZkNpc::StatusKnockDown(bool bDown, bool bPlay)
{
    bKnockDown = bDown ? 1 : 0;
    ZkFightQueueData* E = NewQueueEntry(bDown ? FQ_KnockDown : FQ_GetUp);
    // The play flag counts only for going down; a get-up entry carries 0.
    E->ByteB = bDown && bPlay ? 1 : 0;
    QueueEntry(E);
}

FName FZkNpc::QueueDazeSequence(BYTE Kind) const
{
    return FZkQueueStances::PlainDaze(Kind);
}

void FZkNpc::SetQueueStand(FName Sequence)
{
    if (NpcPawn)
        NpcPawn->StandAnim = Sequence;
}

// --- The dispatcher ---

void FZkNpc::CheckFightQueue()
{
    guard(FZkNpc::CheckFightQueue);
    // An entry that ended at once re-enters from its performer: the loop
    // below goes on with the next head instead of nesting.
    if (bCheckingQueue)
        return;
    // Nothing new starts during an animation. The newest entry's kind, a knock-back or a move
    // effect decides whether the playing one is sped up; AnimEndNotify calls back here when it
    // ends.
    if (bPlayingAnim)
    {
        if (FightQueue.Num() && (HurriesQueue(FightQueue.Last()->Kind) || bKnockBack || bMoveEffect))
            SetAccelAnim();
        return;
    }
    bCheckingQueue = 1;
    while (FightQueue.Num())
    {
        ZkFightQueueData* Head = FightQueue(0);
        // Any entry except a stance switch ends a running activation first, so that its pose,
        // target and emitter do not last into the next action.
        if (bActivatingInnerKungfu && Head->Kind != FQ_FightOn && Head->Kind != FQ_FightOff)
            EndActivation();
        // With a stance switch and an attack queued, the switch returns false and is removed, then
        // the attack sets the animation going and the loop stops with it at the head.
        if (!PerformQueueHead(*Head))
        {
            RemoveHead(Head);
            continue;
        }
        // A held entry plays or waits at the head; one that ended at once
        // went through AnimEndNotify, which took it off the queue.
        if (bPlayingAnim || (FightQueue.Num() && FightQueue(0) == Head))
            break;
    }
    bCheckingQueue = 0;
    unguard;
}

// Takes the NPC out of the activation: the target is cleared, the stance is restored, the blended
// animation is faded out and the emitter is killed.
void FZkNpc::EndActivation()
{
    Target.SetTarget(0, 0);
    bActivatingInnerKungfu = 0;
    PerformSetFightingStatus(bFighting != 0, 1);
    if (USkeletalMeshInstance* Instance =
            Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
        Instance->SetBlendAlphaEx(12, 0.f);
    if (ActivationEmitter)
    {
        if (AEmitter* Live = Cast<AEmitter>(ZkLiveActor(ActivationEmitter)))
            Live->Kill();
        // Cleared whether or not the emitter was still alive, so no later call reaches for it
        // again.
        ActivationEmitter = nullptr;
    }
}

// False means the entry is finished and the caller removes it. True means it stays at the head for
// AnimEndNotify to remove, which may already have happened if the animation could not start.
bool FZkNpc::PerformQueueHead(ZkFightQueueData& Head)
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
        const BYTE Kind = FNpcHitTarget::KindOfAttack(Head.Kind);
        const FNpcHitTarget Victim = FNpcHitTarget::Find(Kind, Head.Target);
        APawn* VictimPawn = Victim.Pawn();
        // A victim without a pawn gives no place to strike at, so the attack is dropped and the
        // queue goes on.
        if (!VictimPawn)
            return false;
        // The test for a nonzero MasterID matters because OwnRoleID returns 0 without an own
        // player; a totem with no master would otherwise match it.
        if (Victim.Totem && Victim.Totem->MasterID && Victim.Totem->MasterID == OwnRoleID() &&
            ZkGame::Simulator())
            ZkGame::Simulator()->CheckNpcAttackMe(NpcID);
        PerformAttackAction(VictimPawn->Location, Head.Word);
        return true;
    }
    case FQ_Death:
        return PerformDeath();
    case FQ_Dazing:
    case FQ_KnockDown:
    case FQ_GetUp:
        return FZkQueueStances::Play(*this, Head);
    case FQ_Besiege:
    {
        FZkRoleMgr* Roles = ZkGame::Roles();
        if (FZkPlayer* Player = Roles ? Roles->GetPlayerbyID(Head.Target) : nullptr; Player && Player->Pawn)
            PerformSetBesiege(Player->Pawn->Location);
        return false;
    }
    case FQ_StopBesiege:
        PerformSetStopBesiege();
        return false;
    case FQ_ActInnerKungfuNpc:
    case FQ_ActInnerKungfuPlayer:
    case FQ_ActInnerKungfuSelf:
        // The target is set before the activation is performed. The entry then returns false, so
        // an activation does not hold the queue.
        if (Head.Kind == FQ_ActInnerKungfuSelf)
            Target.SetTarget(FTargetIndicator::TARGET_Npc, NpcID);
        else
            Target.SetTarget(Head.Kind == FQ_ActInnerKungfuNpc ? FTargetIndicator::TARGET_Npc
                                                               : FTargetIndicator::TARGET_Player,
                             Head.Target);
        PerformActInnerKungfu(Head.SkillID, Head.ByteB);
        return false;
    case FQ_CancelActInnerKungfu:
        PerformCancelActInnerKungfu();
        return false;
    case FQ_CastInnerKungfu:
    case FQ_CastInnerKungfuB:
    case FQ_CastInnerKungfuC:
    case FQ_CastInnerKungfuD:
    case FQ_CastInnerKungfuF:
        // The aim comes from the entry's target list, so it is set before the cast is performed.
        AimCast(Head);
        PerformCastInnerKungfu(Head.SkillID);
        return true;
    case FQ_LaunchFlyingInnerKungfu:
        // A target code without a kind leaves the NPC's target as it was.
        if (const BYTE Kind = FlightTargetKind(Head.ByteB))
            Target.SetTarget(Kind, Head.Target);
        PerformCastInnerKungfu(Head.SkillID);
        return true;
    case FQ_AbsorbPlayer:
    case FQ_AbsorbNpc:
        Target.SetTarget(Head.Kind == FQ_AbsorbPlayer ? FTargetIndicator::TARGET_Player
                                                      : FTargetIndicator::TARGET_Npc,
                         Head.Target);
        PerformCastInnerKungfu(Head.SkillID);
        return true;
    case FQ_RangeAttack:
        HandleRangeAttack(nullptr);
        return false;
    case FQ_DramaAnim:
        // This value has no animation: a question mark is spoken for three seconds and the queue
        // goes on.
        if (Head.Value == 100)
        {
            ServerForceSpeech(TEXT("？"), 3.f);
            return false;
        }
        // If the animation does not start, no end would be notified, so the entry is dropped
        // instead of blocking the queue.
        if (Head.Value < 1 || Head.Value > 23 || !Pawn ||
            !Pawn->PlayAnim(FName(DramaAnimNames[Head.Value]), 1.f, 0.1f, 0))
            return false;
        bPlayingAnim = 1;
        return true;
    case FQ_TransformPrepare:
        PerformTransformPrepare();
        return true;
    case FQ_Transform:
        PerformTransform();
        return false;
    default:
        // Kind 1 too: the stance ends only by its time-out.
        return false;
    }
}

// Picks the first record of the group that the target mode names. The list runs NPCs, players,
// pets, totems: with counts 2, 3 and 1 the players start at index 2, the pets at 5 and the totems
// at 6. If the index lies past the list's end, the target stays as it was.
void FZkNpc::AimCast(const ZkFightQueueData& Head)
{
    const INT Count = Head.TargetList ? Head.TargetList->Num() : 0;
    // A null record gives ID 0.
    auto IdAt = [&](INT Index) { return (*Head.TargetList)(Index) ? (*Head.TargetList)(Index)->ID : 0; };
    const INT FirstPet = Head.ByteA + Head.ByteB;
    const INT FirstTotem = FirstPet + Head.ByteC;
    switch (static_cast<EZkTargetMode>(Head.Value))
    {
    case EZkTargetMode::Npc:
        if (Count > 0)
            Target.SetTarget(FTargetIndicator::TARGET_Npc, IdAt(0));
        break;
    case EZkTargetMode::Player:
        if (Head.ByteA < Count)
            Target.SetTarget(FTargetIndicator::TARGET_Player, IdAt(Head.ByteA));
        break;
    case EZkTargetMode::Ground:
        Target.SetTarget(FTargetIndicator::TARGET_GroundPoint, Head.GroundPos);
        break;
    case EZkTargetMode::Pet:
        if (FirstPet < Count)
            Target.SetTarget(FTargetIndicator::TARGET_Pet, IdAt(FirstPet));
        break;
    case EZkTargetMode::Totem:
        if (FirstTotem < Count)
            Target.SetTarget(FTargetIndicator::TARGET_Totem, IdAt(FirstTotem));
        break;
    default:
        break;
    }
}

// While announced hits are outstanding the entry waits at the head without an animation.
// CountShownHit checks the queue again when the count reaches 0, and the death then runs in full.
bool FZkNpc::PerformDeath()
{
    // Hits announced against the NPC are shown first (at most two seconds).
    if (BeHitCount != 0)
        return true;
    ClearStatus();
    if (Pawn)
    {
        Pawn->ZkPawnFlags &= ~APawn::ZKPF_TypeFlag;
        Pawn->ZkGameFlags |= APawn::ZKGF_TypeFlag;
        // Zero speeds and a move target at its own location keep the body from walking on.
        Pawn->ZkAnimSpeed = 0.f;
        Pawn->GroundSpeed = 0.f;
        Pawn->ZkMoveTarget = Pawn->Location;
    }
    bDying = 1;
    if (ZkGame::Root() && Pawn)
    {
        // The click mark and the spell mark let go of the pawn here, before the body fades and the
        // NPC is deleted.
        if (ZkGame::LClickActor() == Pawn)
            ZkGame::UpdateLClickMark(nullptr, 0);
        if (ZkGame::SpellMark() && ZkGame::SpellMark()->AttachActor == Pawn)
            ZkGame::SpellMark()->eventUpdateAttachActor(nullptr);
    }
    // Stops the timer that SetDeath started for the wait.
    DeathTime = 0.f;
    // Set before PlayAnim, because AnimEndNotify returns early without it. If the animation cannot
    // play, the direct call below then still starts the fade and removes the entry.
    bPlayingAnim = 1;
    if (!Pawn || !Pawn->PlayAnim(AnimName(bAltDeathAnim ? 6 : 5), 1.f, 0.1f, 0))
        AnimEndNotify(0);
    return true;
}

void FZkNpc::PerformTransformPrepare()
{
    bPlayingAnim = 1;
    bool bStarted = false;
    const WORD AnimNo = ClientData ? ClientData->TransformAnim : 0;
    // A number outside 1 to 23 plays nothing, and the preparation ends at once through
    // AnimEndNotify.
    if (AnimNo >= 1 && AnimNo <= 23 && Pawn)
        bStarted = Pawn->PlayAnim(FName(DramaAnimNames[AnimNo]), 1.f, 0.1f, 0) != 0;
    // The scale is a percentage applied to the present size: 150 makes the NPC half as large
    // again, and 0 leaves it alone.
    if (const WORD Scale = GetTransformScale())
        DesiredScaleFactor *= Scale * 0.01f;
    if (!bStarted)
        AnimEndNotify(0);
}

void FZkNpc::PerformTransform()
{
    const WORD Type = ClientData ? ClientData->TransformType : 0;
    // Type 0 or one beyond the table keeps the present mesh.
    if (!Type || Type >= MAX_NPC_TYPES)
        return;
    NpcTypeOverride = Type;
    SpawnNpcMesh(Type, FVector(0, 0, 0), FRotator(0, 0, 0));
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    // Pawn is read only after SpawnNpcMesh has run, and the effect is placed at its feet.
    if (Effects && Pawn)
        Effects->AddEffect(TEXT("L1251z"), Pawn->Location - FVector(0, 0, Pawn->CollisionHeight),
                           Pawn->Rotation, ScaleFactor, false);
}

void FZkNpc::RemoveHead(ZkFightQueueData* Entry)
{
    // The entry may already have left the queue through AnimEndNotify. The comparison keeps it
    // from being freed twice, and a null entry or an empty queue does nothing.
    if (FightQueue.Num() && FightQueue(0) == Entry)
    {
        FightQueue.Remove(0);
        ZkFreeFightQueueData(Entry);
    }
}

void FZkNpc::AnimEndNotify(INT Channel)
{
    guard(FZkNpc::AnimEndNotify);
    // Ends on other channels, and ends that come when no queued animation plays, must not take an
    // entry off the queue.
    if (Channel != 0 || !bPlayingAnim)
        return;
    // Cleared first, or the CheckFightQueue at the end would take the animation for a running one
    // and start nothing.
    bPlayingAnim = 0;
    bFaceTarget = 0;
    // A weapon worn only for the cast is replaced by the NPC's own, or by item 0 without client
    // data.
    if (bCastWeapon)
    {
        DressWeapon(ClientData ? ClientData->WeaponItem : 0);
        bCastWeapon = 0;
    }
    ZkFightQueueData* Head = FightQueue.Num() ? FightQueue(0) : nullptr;
    if (Head && Head->Kind == FQ_Death)
    {
        // The body fades for three seconds; the fade's end deletes the NPC.
        if (Pawn)
            Pawn->StopAnimating();
        SetFade(FADE_Out, 3.f, false);
    }
    else if (Head)
    {
        if (ZkFightQueueData::HasTargetList(Head->Kind) && Head->TargetList)
        {
            ZkFreeTargetList(Head->TargetList);
            // The entry lives on until RemoveHead, so it must not keep a pointer to the freed
            // list.
            Head->TargetList = nullptr;
        }
        // This relies on the order of the enum: every kind from the first cast to the last absorb
        // clears the target, so a kind inserted between them would do so too.
        if (Head->Kind >= FQ_CastInnerKungfu && Head->Kind <= FQ_AbsorbNpc)
            Target.SetTarget(0, 0);
    }
    // The finished entry goes before the queue is checked, or it would be carried out a second
    // time.
    RemoveHead(Head);
    CheckFightQueue();
    unguard;
}

// Drops all entries without showing them. NPCs that still expect a hit from this queue get their
// count lowered, since a count that stays up makes PerformDeath wait. With DestructorFlag set, no
// other NPC is touched.
void FZkNpc::FreeFightQueue()
{
    for (INT i = FightQueue.Num() - 1; i >= 0; i--)
    {
        ZkFightQueueData* E = FightQueue(i);
        if (!DestructorFlag && E->Kind == FQ_AttackNpc)
            LowerBeHitCount(E->Target);
        // Only the first ByteA records are NPCs: with 2 NPCs and 3 players listed, records 0 and 1
        // are counted down and the rest are left.
        if (!DestructorFlag && (E->Kind == FQ_CastInnerKungfu || E->Kind == FQ_RangeAttack) && E->TargetList)
            for (INT n = 0; n < E->ByteA && n < E->TargetList->Num(); n++)
                if (ZkInnerKungfuTargetData* T = (*E->TargetList)(n))
                    LowerBeHitCount(T->ID);
        ZkFreeFightQueueData(E);
    }
    FightQueue.Empty();
}
