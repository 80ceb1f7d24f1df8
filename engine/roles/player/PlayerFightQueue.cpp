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
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/base/QueueStances.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/RoleRequests.h"

namespace
{
// The posture request "stand" the own player sends when it is knocked down
// or dazed while seated.
void RequestStand(const FZkPlayer& Player)
{
    if (!Player.IsOwnPlayer() || (Player.SitStatus != ZST_Zazen && Player.SitStatus != ZST_Seat1))
        return;
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_Emotion(ZkRoleRequest::PostureKind, ZkRoleRequest::PostureStand, 0);
}

// The kinds that never interrupt an inner martial art being activated.
bool KeepsActivation(DWORD Kind)
{
    // Any other kind that reaches the head during an activation makes CheckFightQueue call
    // InterruptActivation first, and that includes the cast that follows the activation.
    return Kind == FQ_FightOn || Kind == FQ_FightOff || Kind == FQ_PutOnEquipment ||
           Kind == FQ_TakeOffEquipment;
}

// The kinds whose arrival behind a playing animation makes it faster.
bool HurriesQueue(const ZkFightQueueData& Tail)
{
    const DWORD K = Tail.Kind;
    if (K == FQ_KungfuStatusOn || K == FQ_Dazing || K == FQ_KnockDown || K == FQ_DevilTransform)
        return true;
    // A martial art's hit or miss hurries the queue from its second step on, or when ByteB is 2,
    // the value for which PerformQueueHead also moves the target indicator.
    if (K >= FQ_KungfuAttackPlayer && K <= FQ_KungfuMissNpc)
        return Tail.ByteA > 1 || Tail.ByteB == 2;
    // This test and the one above compare enum positions, so a kind inserted between the named
    // ends joins the range without any change here.
    return K >= FQ_ActInnerKungfuNpc && K <= FQ_StopChannelKungfu;
}

// The kinds carried out and taken off the queue at once; the others are
// carried out at the head and stay there while their animation plays.
bool IsInstantKind(const ZkFightQueueData& Entry)
{
    // CheckFightQueue takes these entries off the queue before it performs them. A kind that plays
    // an animation must not be listed, since its record would be freed while the animation still
    // runs.
    const DWORD K = Entry.Kind;
    if (K >= FQ_ActInnerKungfuNpc && K <= FQ_CancelActInnerKungfu)
        return true;
    switch (K)
    {
    case FQ_FightOn:
    case FQ_FightOff:
    case FQ_KungfuStatusOff:
    case FQ_CastChannelKungfu:
    case FQ_StopChannelKungfu:
    case FQ_SpRangeAttackNpc:
    case FQ_SpRangeAttackPlayer:
    case FQ_ComboStatus:
    case FQ_ExtraDamage:
    case FQ_Dazing:
    case FQ_PutOnEquipment:
    case FQ_TakeOffEquipment:
        return true;
    // ByteB holds the bPlay flag of StatusKnockDown. With 0 there is no animation to wait for;
    // with 1 the entry stays at the head until its animation ends.
    case FQ_KnockDown:
        return Entry.ByteB == 0;
    default:
        return false;
    }
}

// The indicator's kind by the target code of a flying cast, an ultra attack
// and a channel; codes not listed leave the indicator as it is (kind 0
// clears it).
struct FCodeTarget
{
    // The code stored in the queue entry, compared with the table rows in RetargetByCode.
    BYTE Code;
    BYTE Kind;
};
// The codes are not the indicator's kinds: code 3 becomes kind 5 and code 5 becomes kind 4, so an
// entry's code must pass through the table before it reaches SetTarget.
constexpr FCodeTarget FlyingTargets[] = {{1, 1}, {2, 2}, {3, 5}, {5, 4}, {6, 6}};
constexpr FCodeTarget UltraTargets[] = {{1, 1}, {2, 2}, {5, 4}, {6, 6}};
constexpr FCodeTarget ChannelTargets[] = {{1, 1}, {2, 2}, {3, 0}, {5, 4}};

// The table's length is deduced as N, so tables of different sizes share one loop. The first
// matching row wins, and a row of kind 0 passes ID 0 whatever the entry holds.
template <size_t N>
void RetargetByCode(FTargetIndicator& Indicator, const FCodeTarget (&Table)[N], BYTE Code, DWORD ID)
{
    for (const FCodeTarget& Row : Table)
        if (Row.Code == Code)
        {
            Indicator.SetTarget(Row.Kind, Row.Kind ? ID : 0);
            return;
        }
}
} // namespace

// --- Entries ---

ZkFightQueueData* FZkPlayer::NewQueueEntry(ZkFightQueueType Kind)
{
    return ZkNewFightQueueData(Kind);
}

// Hands the record over to the queue and runs the dispatcher at once. With nothing playing, the
// entry may be performed and freed before this returns, so callers must fill in all fields first
// and not touch the record afterwards.
void FZkPlayer::QueueEntry(ZkFightQueueData* Entry)
{
    FightQueue.AddItem(Entry);
    CheckFightQueue();
}

// The item, slot and flag travel in the entry's general fields SkillID, ByteB and HitKind, and
// PerformEquipment reads them back from there. The result is true even when the change still waits
// in the queue.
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

// Takes one of three ways: performed at once when bQueued is false, put in the queue otherwise,
// or, while dazed or knocked down, reduced to clearing the seat whatever bSit and bQueued say.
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

// Level 0 queues the end of the status and any other level its start. Without queueing, the status
// is applied before the art is switched, so PerformSetKungfuStatus still sees the previous
// KungfuID.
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

// The flag changes at once, while the animation waits its turn in the queue. SetSitStatus and
// StatusDazingAnim therefore already treat the player as knocked down while earlier actions are
// still playing.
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

// Records the daze even when nothing is shown for it: a knocked-down player keeps its knock-down
// pose, so no entry is queued. Status 0 ends the daze directly through the fighting status,
// without passing the queue.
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

// Keeps KungfuID and KungfuData in step. KungfuData is null when there is no fight manager, even
// for a nonzero ID, so its readers must test it.
void FZkPlayer::SetCurrentKungfu(WORD ID)
{
    if (ID == GetKungfuID())
        return;
    KungfuID = ID;
    FZkFightMgr* Fight = ZkGame::Fight();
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
    // Several entries can be carried out in one call: instant ones and those that fail to start
    // are dropped in turn until an animation plays or the queue is empty.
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
        // The counter shows whether the head ended inside PerformQueueHead. Comparing record
        // addresses would not do, because a freed address can be used again for a new entry.
        const DWORD EndedBefore = QueueHeadsEnded;
        PerformQueueHead(*Entry);
        // Playing, or ended at once: then the head is gone and the queue
        // has gone on already; the record must not be looked at again.
        if (bPlayingAnim || QueueHeadsEnded != EndedBefore)
            return;
        // The action did not start: it does not hold the queue.
        FightQueue.Remove(0);
        ZkFreeFightQueueData(Entry);
    }
    unguard;
}

void FZkPlayer::CatchUpQueue()
{
    // An emotion is cut off, not sped up. This comes before the test for an empty queue and
    // returns, so the speed-up below does not apply to emotions.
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
    // The newest entry alone is judged, since QueueEntry runs the dispatcher after each addition.
    // A knock-back or move effect speeds up the animation whatever the last entry is.
    if (HurriesQueue(*FightQueue.Last()) || bKnockBack || bMoveEffect)
        SetAccelAnim();
}

// Undoes an activation before another action starts: target, flags, pose, blending, emitters and,
// for the own player, the spell mark and cast bar.
void FZkPlayer::InterruptActivation()
{
    // Gives back the target that SaveTarget stored when the activation began, or the one a later
    // FQ_FightOn or FQ_FightOff put in its place.
    Target.SetTarget(NextTargetKind, NextTargetID);
    ActivatingInnerKungfuID = 0;
    bActivatingInnerKungfu = 0;
    bActivatingNonmovingInnerKungfu = 0;
    PerformSetFightingStatus(IsFighting(), 1);
    SetBlendParams(false, false);
    // PlayBlendedAction plays its sequence on channel 12 at full alpha; at 0 that layer no longer
    // covers the pose below it.
    if (USkeletalMeshInstance* Instance =
            Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
        Instance->SetBlendAlphaEx(12, 0.f);
    ZkDestroyActor(CastEmitters[0]);
    // In any other state the second and third emitters stay. For state 1 HitEffectSoundNotify
    // destroys them at the first hit.
    if (CastEmitterState == 0)
    {
        ZkDestroyActor(CastEmitters[1]);
        ZkDestroyActor(CastEmitters[2]);
    }
    if (!IsOwnPlayer())
        return;
    ZkGame::UpdateSpellMark(nullptr, 0, 0, 0);
    if (ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
}

// There is room for one saved target. A second call before the first is given back overwrites it
// with the indicator's current target.
void FZkPlayer::SaveTarget()
{
    NextTargetKind = Target.Kind;
    NextTargetID = Target.ID;
}

// Carries out one entry without removing it; CheckFightQueue does that. An entry that plays an
// animation may end inside its own call, which frees the record, so such a case must not read
// Entry after the action has started.
void FZkPlayer::PerformQueueHead(ZkFightQueueData& Entry)
{
    // During an activation or a channel the indicator belongs to that art. Fight on and off then
    // change the saved target, which takes effect when the art gives the indicator back.
    const bool bBusy = bActivatingInnerKungfu || ChannelKungfuID;
    const DWORD K = Entry.Kind;
    if (K >= FQ_AttackPlayer && K <= FQ_MissPet)
        return PerformAttackAction(Entry.Word);
    if (K >= FQ_KungfuAttackPlayer && K <= FQ_KungfuMissNpc)
    {
        if (Entry.ByteB == 2)
        {
            SaveTarget();
            const bool bPlayer = K == FQ_KungfuAttackPlayer || K == FQ_KungfuMissPlayer;
            Target.SetTarget(bPlayer ? FTargetIndicator::TARGET_Player : FTargetIndicator::TARGET_Npc,
                             Entry.Target);
        }
        return PerformKungfuAttackAction(Entry.Word);
    }
    if (K >= FQ_ActInnerKungfuNpc && K <= FQ_ActInnerKungfuGround)
        return PerformActivation(Entry);
    if (K >= FQ_CastInnerKungfu && K <= FQ_CastInnerKungfuF)
        return PerformCastEntry(Entry);
    switch (K)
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
        return;
    case FQ_FightOff:
        if (bBusy)
        {
            NextTargetKind = 0;
            NextTargetID = 0;
        }
        else
            Target.SetTarget(0, 0);
        return;
    case FQ_KungfuStatusOn:
        return PerformKungfuStatusOn(Entry);
    case FQ_KungfuStatusOff:
        return PerformKungfuStatusOff();
    case FQ_Death:
        return PerformDeath(Entry.Target);
    case FQ_Sit:
    case FQ_Stand:
    {
        // If an animation counts as playing but the seat is unchanged, the change did not take
        // place. Ending the head here keeps the queue from waiting for it.
        const ZkSitType Before = SitStatus;
        PerformSetSitStatus(K == FQ_Sit, ZkSitType(Entry.Value), true);
        // A seat of a martial art without a record does not start.
        if (bPlayingAnim && SitStatus == Before)
            AnimEndNotify(0);
        return;
    }
    case FQ_Emotion:
        return PerformEmotion(BYTE(Entry.Value));
    case FQ_CancelActInnerKungfu:
        PerformCancelActInnerKungfu();
        if (IsOwnPlayer())
            ZkGame::UpdateSpellMark(nullptr, 0, 0, 0);
        return;
    case FQ_LaunchFlyingInnerKungfu:
        SaveTarget();
        RetargetByCode(Target, FlyingTargets, Entry.ByteB, Entry.Target);
        return PerformCastInnerKungfu(Entry.SkillID);
    // This kind carries its target code in ByteA, while the flying cast above and the channel
    // carry theirs in ByteB.
    case FQ_UltraAttack:
        SaveTarget();
        RetargetByCode(Target, UltraTargets, Entry.ByteA, Entry.Target);
        return PerformUltraAttackAction();
    case FQ_UltraAreaEffect:
        SaveTarget();
        Target.SetTarget(0, 0);
        return PerformUltraAreaEffectAction();
    case FQ_ChopAttack:
        SaveTarget();
        Target.SetTarget(0, 0);
        return PerformChopAttackAction();
    case FQ_AbsorbPlayer:
    case FQ_AbsorbNpc:
        SaveTarget();
        Target.SetTarget(K == FQ_AbsorbPlayer ? FTargetIndicator::TARGET_Player
                                              : FTargetIndicator::TARGET_Npc,
                         Entry.Target);
        return PerformCastInnerKungfu(Entry.SkillID);
    case FQ_CastChannelKungfu:
        return PerformChannelEntry(Entry);
    case FQ_StopChannelKungfu:
        // The channel IDs are cleared before the indicator is given back and the stop is
        // performed, so bBusy no longer holds for entries that follow.
        ChannelKungfuID = 0;
        ChannelKungfuStatusID = 0;
        Target.SetTarget(NextTargetKind, NextTargetID);
        PerformStopChannelKungfu(Entry.ByteB);
        if (IsOwnPlayer())
            ZkGame::UpdateSpellMark(nullptr, 0, 0, 0);
        return;
    case FQ_SpRangeAttackNpc:
    case FQ_SpRangeAttackPlayer:
        return PerformSpRangeAttack(Entry);
    // Reached when no plain attack has used up the range attack. Without an impact pawn,
    // HandleRangeAttack deals the damage but leaves the entry, and CheckFightQueue removes it.
    case FQ_RangeAttack:
        return HandleRangeAttack(nullptr);
    // A cast's hit normally takes this entry out early in TakeCombo. If it reaches the head, its
    // effect is not shown and just the count of waiting entries falls. FQ_ExtraDamage below works
    // the same way with its own count.
    case FQ_ComboStatus:
        ComboValues[2]--;
        return;
    case FQ_ExtraDamage:
        ComboValues[3]--;
        return;
    case FQ_StartTrueAura:
        return PerformStartTrueAura(true);
    case FQ_StopTrueAura:
        return PerformStopTrueAura(Entry.ByteB);
    case FQ_Dazing:
    case FQ_KnockDown:
    case FQ_GetUp:
        FZkQueueStances::Play(*this, Entry);
        return;
    case FQ_PutOnEquipment:
    case FQ_TakeOffEquipment:
        return PerformEquipment(Entry);
    case FQ_DevilTransform:
        return PerformDevilTransform(Entry);
    default:
        // Kinds the player does not queue are dropped.
        return;
    }
}

void FZkPlayer::PerformActivation(const ZkFightQueueData& Entry)
{
    // The indicator's kind of each activation kind (23 to 28).
    static const BYTE Kinds[] = {FTargetIndicator::TARGET_Npc,    FTargetIndicator::TARGET_Player,
                                 FTargetIndicator::TARGET_Pet,    FTargetIndicator::TARGET_Totem,
                                 FTargetIndicator::TARGET_Player, FTargetIndicator::TARGET_GroundPoint};
    const DWORD K = Entry.Kind;
    SaveTarget();
    // The table is indexed by the distance from the first activation kind, so its order must
    // follow the enum. An activation on oneself uses the player's own RoleID instead of the
    // entry's target.
    Target.SetTarget(Kinds[K - FQ_ActInnerKungfuNpc], K == FQ_ActInnerKungfuSelf ? RoleID : Entry.Target);
    PerformActInnerKungfu(Entry.SkillID, Entry.ByteB == 1);
    if (!IsOwnPlayer())
        return;
    // For a ground target, Target packs two 16-bit coordinates: 0x00200010 is split into 0x0010
    // and 0x0020.
    if (K == FQ_ActInnerKungfuGround)
        ZkGame::UpdateSpellMark(nullptr, Entry.SkillID, WORD(Entry.Target & 0xFFFF),
                                WORD(Entry.Target >> 16));
    else
        ZkGame::UpdateSpellMark(K == FQ_ActInnerKungfuSelf ? static_cast<AActor*>(Pawn) : Target.TargetActor,
                                Entry.SkillID, 0, 0);
}

void FZkPlayer::PerformCastEntry(const ZkFightQueueData& Entry)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    const WogonDataType* Art = Fight ? Fight->GetWogonData(Entry.SkillID) : nullptr;
    // Unknown arts, and those of type 17 (never cast from the queue), are
    // dropped with their targets.
    if (!Art || Art->Type == WT_Rage)
        return;
    // The target is saved after the checks above, so a dropped entry leaves both the indicator and
    // the saved target alone.
    SaveTarget();
    const INT Size = Entry.TargetList ? Entry.TargetList->Num() : 0;
    // The first target of the group a mode names, when the list holds it;
    // otherwise the indicator stays as it is.
    auto AimAt = [&](BYTE Kind, INT Index)
    {
        if (Index < Size && (*Entry.TargetList)(Index))
            Target.SetTarget(Kind, (*Entry.TargetList)(Index)->ID);
    };
    // The list runs NPCs, players, pets, totems, with their counts in ByteA, ByteB and ByteC. With
    // counts 2, 3 and 1, the first player is at index 2, the first pet at 5 and the first totem at
    // 6.
    switch (static_cast<EZkTargetMode>(Entry.Value))
    {
    case EZkTargetMode::Player:
        AimAt(FTargetIndicator::TARGET_Player, Entry.ByteA);
        break;
    case EZkTargetMode::Npc:
        AimAt(FTargetIndicator::TARGET_Npc, 0);
        break;
    case EZkTargetMode::Ground:
        Target.SetTarget(FTargetIndicator::TARGET_GroundPoint, Entry.GroundPos);
        break;
    case EZkTargetMode::Pet:
        AimAt(FTargetIndicator::TARGET_Pet, Entry.ByteA + Entry.ByteB);
        break;
    case EZkTargetMode::Totem:
        AimAt(FTargetIndicator::TARGET_Totem, Entry.ByteA + Entry.ByteB + Entry.ByteC);
        break;
    default:
        break;
    }
    PerformCastInnerKungfu(Entry.SkillID);
}

void FZkPlayer::PerformChannelEntry(const ZkFightQueueData& Entry)
{
    SaveTarget();
    RetargetByCode(Target, ChannelTargets, Entry.ByteB, Entry.Target);
    // A channel without a target actor is aimed at the ground point. The spell mark is updated
    // just for an actor, and for the own player alone.
    if (!Target.TargetActor)
        Target.SetTarget(FTargetIndicator::TARGET_GroundPoint, Entry.GroundPos);
    else if (IsOwnPlayer())
        ZkGame::UpdateSpellMark(Target.TargetActor, Entry.SkillID, 0, 0);
    ChannelKungfuID = Entry.SkillID;
    ChannelKungfuStatusID = Entry.Word;
    PerformCastChannelKungfu(Entry.SkillID);
}

// Runs when no martial art's hit has taken the entry out in SpecialRange. The listed targets then
// get their whole damage at once, flagged as the last hit and without a reported HP value.
void FZkPlayer::PerformSpRangeAttack(ZkFightQueueData& Entry)
{
    ComboValues[1]--;
    if (!Entry.TargetList)
        return;
    const bool bByOwn = IsOwnPlayer();
    const FRotator Rotation = Pawn ? Pawn->Rotation : FRotator(0, 0, 0);
    const ZkDamageClass Class = GetDamageClass();
    for (ZkInnerKungfuTargetData* Listed : *Entry.TargetList)
    {
        if (!Listed)
            continue;
        if (Entry.Kind == FQ_SpRangeAttackNpc)
        {
            if (FZkNpc* Npc = ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(Listed->ID) : nullptr)
                Npc->BeAttacked(DQT_KungfuHit, Listed->Damage, Entry.QueuedTime, true, bByOwn, 0, 0, Rotation,
                                Class, 0xFFFFFFFF);
        }
        else if (FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(Listed->ID) : nullptr)
            Player->BeAttacked(DQT_KungfuHit, Listed->Damage, Entry.QueuedTime, true, bByOwn, 0, 0, Rotation,
                               Class, 0xFFFFFFFF);
    }
    // The caller frees the record; its list goes with it here.
    for (ZkInnerKungfuTargetData* Listed : *Entry.TargetList)
        delete Listed;
    delete Entry.TargetList;
    Entry.TargetList = nullptr;
}

// --- The kinds ---

bool FZkPlayer::PlayBlendedAction(FName Sequence, FLOAT Rate, FLOAT Tween, bool bWholeBody)
{
    // A missing pawn or a sequence that does not play returns false before any blending is
    // changed, so the caller can treat the action as not started.
    if (!Pawn || !Pawn->PlayAnim(Sequence, Rate, Tween, 0))
        return false;
    SetBlendParams(bWholeBody, false);
    if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()))
    {
        // Channel 12 gets the same sequence, rate and tween as channel 0, which keeps the two
        // layers in step while they are blended.
        Instance->SetBlendAlphaEx(12, 1.f);
        Instance->PlayAnim(12, Sequence, Rate, Tween, 0);
    }
    return true;
}

// DefendNames is indexed by weapon type less one, so a type below EWT_Blade must not reach it
// directly.
FName FZkPlayer::QueueDazeSequence(BYTE Kind) const
{
    // Kind 2 is the guard of the weapon in hand (a gun's without one).
    if (Kind == 2)
        return CurEWT >= EWT_Blade && CurEWT < EWT_Count ? DefendNames[CurEWT - 1] : DefendNames[EWT_Gun - 1];
    return FZkQueueStances::PlainDaze(Kind);
}

void FZkPlayer::SetQueueStand(FName Sequence)
{
    // A daze without an animation leaves the stand as it is.
    if (Sequence != NAME_None)
        SetStandAnim(Sequence);
}

bool FZkPlayer::PlayQueueAction(FName Sequence)
{
    return PlayBlendedAction(Sequence, 1.f, 0.1f, true);
}

void FZkPlayer::PerformEquipment(const ZkFightQueueData& Entry)
{
    const AvatarPartType Part = AvatarPartType(Entry.ByteB);
    if (Entry.Kind == FQ_PutOnEquipment)
        PerformPutOnEquipment(Entry.SkillID, Part, Entry.HitKind == 1);
    else
        PerformTakeOffEquipment(Part);
    // The looks are refreshed after the change has been performed, so that the interface reads the
    // new state, and just for the two slots tested here.
    if (IsOwnPlayer() && (Part == APT_HeadWear || Part == APT_Slot10) && ZkUi::Present())
        ZkUi::Refresh(ZkUi::RefreshOwnLooks);
}
