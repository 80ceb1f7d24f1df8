// The player's action queue: the entries that queue an action, and the
// dispatcher that carries out the head when no queued animation plays, or
// speeds the playing one up so that the queue catches up with the server.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"

namespace
{
// The posture request "stand" the own player sends when it is knocked down
// or dazed while seated.
void RequestStand(const FZkPlayer& Player)
{
    if (!Player.IsOwnPlayer() || (Player.SitStatus != ZST_Zazen && Player.SitStatus != ZST_Seat1))
        return;
    if (UZKNet* Net = GGameEngine ? GGameEngine->GetZKNet() : nullptr)
        Net->Send_Emotion(7, 2, 0);
}

// The kinds that never interrupt an inner martial art being activated.
bool KeepsActivation(DWORD Kind)
{
    return Kind == FQ_FightOn || Kind == FQ_FightOff || Kind == FQ_PutOnEquipment ||
           Kind == FQ_TakeOffEquipment;
}

// The kinds whose arrival behind a playing animation makes it faster.
bool HurriesQueue(const ZkFightQueueData& Tail)
{
    const DWORD K = Tail.Kind;
    if (K == FQ_KungfuStatusOn || K == FQ_Dazing || K == FQ_KnockDown || K == FQ_DevilTransform)
        return true;
    if (K >= FQ_KungfuAttackPlayer && K <= FQ_KungfuMissNpc)
        return Tail.ByteA > 1 || Tail.ByteB == 2;
    return K >= FQ_ActInnerKungfuNpc && K <= FQ_StopChannelKungfu;
}

// The kinds carried out and taken off the queue at once.
bool IsInstantKind(const ZkFightQueueData& Entry)
{
    switch (Entry.Kind)
    {
    case FQ_Sit:
    case FQ_Stand:
    case FQ_Emotion:
    case FQ_GetUp:
    case FQ_DevilTransform:
        return false;
    case FQ_KnockDown:
        return Entry.ByteB == 0;
    default:
        return true;
    }
}
} // namespace

// --- Entries ---

ZkFightQueueData* FZkPlayer::NewQueueEntry(ZkFightQueueType Kind)
{
    ZkFightQueueData* Entry = new ZkFightQueueData{};
    Entry->Kind = Kind;
    return Entry;
}

void FZkPlayer::QueueEntry(ZkFightQueueData* Entry)
{
    FightQueue.AddItem(Entry);
    CheckFightQueue();
}

bool FZkPlayer::PutOnEquipment(WORD ItemID, AvatarPartType Part, bool bFlag)
{
    guard(FZkPlayer::PutOnEquipment);
    ZkFightQueueData* Entry = NewQueueEntry(FQ_PutOnEquipment);
    Entry->SkillID = ItemID;
    Entry->ByteB = BYTE(Part);
    Entry->HitKind = bFlag ? 1 : 0;
    QueueEntry(Entry);
    return true;
    unguard;
}

bool FZkPlayer::TakeOffEquipment(AvatarPartType Part)
{
    guard(FZkPlayer::TakeOffEquipment);
    ZkFightQueueData* Entry = NewQueueEntry(FQ_TakeOffEquipment);
    Entry->ByteB = BYTE(Part);
    QueueEntry(Entry);
    return true;
    unguard;
}

void FZkPlayer::PlayEmotion(BYTE Emotion)
{
    guard(FZkPlayer::PlayEmotion);
    ZkFightQueueData* Entry = NewQueueEntry(FQ_Emotion);
    Entry->Value = Emotion;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::SetSitStatus(bool bSit, ZkSitType Type, bool bQueued)
{
    guard(FZkPlayer::SetSitStatus);
    if (!bDazing && !bKnockDown)
    {
        if (!bQueued)
        {
            PerformSetSitStatus(bSit, Type, false);
            return;
        }
        ZkFightQueueData* Entry = NewQueueEntry(bSit ? FQ_Sit : FQ_Stand);
        Entry->Value = DWORD(Type);
        QueueEntry(Entry);
        return;
    }
    // Dazed or knocked down: the seat is left at once, without animation.
    ZkDestroyActor(SitEmitter);
    if (Type == ZST_Zazen || Type == ZST_Seat3)
        SetEyeState(true);
    SitStatus = ZST_Stand;
    if (IsOwnPlayer())
        if (UViewport* Viewport = ZkRoles::FirstViewport(); Viewport && Viewport->Actor)
            Viewport->Actor->SeatedViewValue = 0;
    unguard;
}

void FZkPlayer::SetFightingStatus(bool bOn, BYTE TargetKind, DWORD TargetID)
{
    guard(FZkPlayer::SetFightingStatus);
    ZkFightQueueData* Entry = NewQueueEntry(bOn ? FQ_FightOn : FQ_FightOff);
    if (bOn)
    {
        Entry->Target = TargetID;
        Entry->ByteB = TargetKind;
    }
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::SetKungfuStatus(BYTE Level, bool bQueued, WORD InKungfuID)
{
    guard(FZkPlayer::SetKungfuStatus);
    if (!bQueued)
    {
        PerformSetKungfuStatus(Level);
        SetCurrentKungfu(InKungfuID);
        return;
    }
    ZkFightQueueData* Entry = NewQueueEntry(Level ? FQ_KungfuStatusOn : FQ_KungfuStatusOff);
    Entry->SkillID = InKungfuID;
    Entry->ByteA = Level;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::StatusKnockDown(bool bDown, bool bPlay)
{
    guard(FZkPlayer::StatusKnockDown);
    bKnockDown = bDown ? 1 : 0;
    if (!bDown)
    {
        QueueEntry(NewQueueEntry(FQ_GetUp));
        return;
    }
    RequestStand(*this);
    ZkFightQueueData* Entry = NewQueueEntry(FQ_KnockDown);
    Entry->ByteB = bPlay ? 1 : 0;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::StatusDazingAnim(BYTE Status)
{
    guard(FZkPlayer::StatusDazingAnim);
    bDazing = Status;
    if (bKnockDown)
        return;
    if (!Status)
    {
        PerformSetFightingStatus(IsFighting(), 2);
        return;
    }
    RequestStand(*this);
    ZkFightQueueData* Entry = NewQueueEntry(FQ_Dazing);
    Entry->ByteB = Status;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::SetCurrentKungfu(WORD ID)
{
    if (ID == GetKungfuID())
        return;
    KungfuID = ID;
    FZkFightMgr* Fight = GZkGameMgr ? GZkGameMgr->m_FZkFightMgr : nullptr;
    KungfuData = Fight ? Fight->GetWogonData(ID) : nullptr;
}

// --- The dispatcher ---

void FZkPlayer::CheckFightQueue()
{
    guard(FZkPlayer::CheckFightQueue);
    if (bPlayingAnim)
    {
        CatchUpQueue();
        return;
    }
    while (FightQueue.Num() && !bPlayingAnim)
    {
        ZkFightQueueData* Entry = FightQueue(0);
        if (bActivatingInnerKungfu && !KeepsActivation(Entry->Kind))
            InterruptActivation();
        if (IsInstantKind(*Entry))
        {
            // Off the queue first: what it does may queue or end actions.
            FightQueue.Remove(0);
            PerformQueueHead(*Entry);
            ZkFreeFightQueueData(Entry);
            continue;
        }
        PerformQueueHead(*Entry);
        if (bPlayingAnim)
            return;
        // The action did not start: it does not hold the queue. When it
        // ended itself the queue has gone on already.
        if (!FightQueue.Num() || FightQueue(0) != Entry)
            return;
        FightQueue.Remove(0);
        ZkFreeFightQueueData(Entry);
    }
    unguard;
}

void FZkPlayer::CatchUpQueue()
{
    if (PlayingEmotionKind)
    {
        // A new action ends a playing emotion at once.
        if (Pawn)
            Pawn->PlayAnim(GetStandAnim(), 1.f, 0.2f, 0);
        AnimEndNotify(0);
        return;
    }
    if (!FightQueue.Num())
        return;
    if (HurriesQueue(*FightQueue.Last()) || bKnockBack || bMoveEffect)
        SetAccelAnim();
}

void FZkPlayer::InterruptActivation()
{
    Target.SetTarget(NextTargetKind, NextTargetID);
    ActivatingInnerKungfuID = 0;
    bActivatingInnerKungfu = 0;
    bActivatingNonmovingInnerKungfu = 0;
    PerformSetFightingStatus(IsFighting(), 1);
    SetBlendParams(false, false);
    if (USkeletalMeshInstance* Instance =
            Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
        Instance->SetBlendAlphaEx(12, 0.f);
    ZkDestroyActor(CastEmitters[0]);
    if (CastEmitterState == 0)
    {
        ZkDestroyActor(CastEmitters[1]);
        ZkDestroyActor(CastEmitters[2]);
    }
    if (!IsOwnPlayer())
        return;
    GZkGameMgr->UpdateSpellMark(nullptr, 0, 0, 0);
    if (GZkGameMgr->m_FZkFightMgr)
        GZkGameMgr->m_FZkFightMgr->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
}

void FZkPlayer::SaveTarget()
{
    NextTargetKind = Target.Kind;
    NextTargetID = Target.ID;
}

bool FZkPlayer::PerformQueueHead(ZkFightQueueData& Entry)
{
    const bool bBusy = bActivatingInnerKungfu || ChannelKungfuID;
    switch (Entry.Kind)
    {
    case FQ_FightOn:
        if (bBusy)
        {
            NextTargetKind = Entry.ByteB;
            NextTargetID = Entry.Target;
        }
        else
            Target.SetTarget(Entry.ByteB, Entry.Target);
        PerformSetFightingStatus(true, 0);
        return false;
    case FQ_FightOff:
        if (bBusy)
        {
            NextTargetKind = 0;
            NextTargetID = 0;
        }
        else
            Target.SetTarget(0, 0);
        return false;
    case FQ_Sit:
    case FQ_Stand:
    {
        const ZkSitType Before = SitStatus;
        PerformSetSitStatus(Entry.Kind == FQ_Sit, ZkSitType(Entry.Value), true);
        // A seat of a martial art without a record does not start.
        if (bPlayingAnim && SitStatus == Before)
            AnimEndNotify(0);
        return true;
    }
    case FQ_Emotion:
        PerformEmotion(BYTE(Entry.Value));
        return true;
    case FQ_Dazing:
        PerformDazing(Entry);
        return false;
    case FQ_KnockDown:
        return PerformKnockDown(Entry);
    case FQ_GetUp:
        return PerformGetUp();
    case FQ_PutOnEquipment:
    case FQ_TakeOffEquipment:
        PerformEquipment(Entry);
        return false;
    case FQ_DevilTransform:
        PerformDevilTransform(Entry);
        return true;
    default:
        // Kinds the player does not carry out here are dropped.
        return false;
    }
}

// --- The kinds ---

bool FZkPlayer::PlayBlendedAction(FName Sequence, FLOAT Rate, FLOAT Tween, bool bWholeBody)
{
    if (!Pawn || !Pawn->PlayAnim(Sequence, Rate, Tween, 0))
        return false;
    SetBlendParams(bWholeBody, false);
    if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()))
    {
        Instance->SetBlendAlphaEx(12, 1.f);
        Instance->PlayAnim(12, Sequence, Rate, Tween, 0);
    }
    return true;
}

void FZkPlayer::PerformDazing(const ZkFightQueueData& Entry)
{
    FName Sequence;
    if (Entry.ByteB == 1)
        Sequence = DazeName;
    else if (Entry.ByteB == 2)
        Sequence =
            CurEWT >= EWT_Blade && CurEWT < EWT_Count ? DefendNames[CurEWT - 1] : DefendNames[EWT_Gun - 1];
    if (Sequence == NAME_None)
        return;
    if (Pawn)
        Pawn->PlayAnim(Sequence, 1.f, 0.1f, 0);
    SetStandAnim(Sequence);
}

bool FZkPlayer::PerformKnockDown(const ZkFightQueueData& Entry)
{
    SetStandAnim(KnockDownNames[1]);
    if (!Entry.ByteB)
    {
        if (Pawn)
            Pawn->PlayAnim(KnockDownNames[1], 1.f, 0.f, 0);
        return false;
    }
    bPlayingAnim = 1;
    if (!PlayBlendedAction(KnockDownNames[0], 1.f, 0.1f, true))
        AnimEndNotify(0);
    return true;
}

bool FZkPlayer::PerformGetUp()
{
    bPlayingAnim = 1;
    if (bDazing)
        StatusDazingAnim(bDazing);
    else
        PerformSetFightingStatus(IsFighting(), 2);
    if (!PlayBlendedAction(KnockDownNames[2], 1.f, 0.1f, true))
        AnimEndNotify(0);
    return true;
}

void FZkPlayer::PerformEquipment(const ZkFightQueueData& Entry)
{
    const AvatarPartType Part = AvatarPartType(Entry.ByteB);
    if (Entry.Kind == FQ_PutOnEquipment)
        PerformPutOnEquipment(Entry.SkillID, Part, Entry.HitKind == 1);
    else
        PerformTakeOffEquipment(Part);
    if (IsOwnPlayer() && (Part == APT_HeadWear || Part == APT_Slot10) && GGUIController)
        GGUIController->RefreshFlags |= UBaseGUIController::REFRESH_OwnLooks;
}
