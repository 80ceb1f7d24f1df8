// The player's action-queue entries of the fight: attacks and misses,
// martial-art casts, activations and channels, ultra stages, range attacks
// and the entries that ride along with an attack. Each fills one record and
// queues it; the target codes are the sender's.
#include "roles/player/FZkPlayer.h"

namespace
{
// The kind of a sender's target code, or 0 for a code the entry does not
// know (nothing is queued then). The martial-art misses code their target
// as an EZkTargetMode, the others as an EZkAttackTarget.
struct FCodeKind
{
    // Two constructors let rows be written with either enum, but both reduce the code to a plain
    // byte, so a row no longer tells which enum it came from. Each table must therefore keep to
    // one enum and be searched only with codes of that same enum.
    constexpr FCodeKind(EZkAttackTarget InCode, ZkFightQueueType InKind) : Code(BYTE(InCode)), Kind(InKind) {}
    constexpr FCodeKind(EZkTargetMode InCode, ZkFightQueueType InKind) : Code(BYTE(InCode)), Kind(InKind) {}
    BYTE Code;
    ZkFightQueueType Kind;
};

using EAt = EZkAttackTarget;
// These rows decide which targets a plain attack may have; a new target code needs a row here as
// well as a queue kind.
constexpr FCodeKind AttackKinds[] = {{EAt::Npc, FQ_AttackNpc},
                                     {EAt::Player, FQ_AttackPlayer},
                                     {EAt::Device, FQ_AttackDevice},
                                     {EAt::Pet, FQ_AttackPet},
                                     {EAt::Totem, FQ_AttackTotem}};
// Devices and totems have rows among the attacks but none here, so a plain miss against one of
// them is dropped without an entry.
constexpr FCodeKind MissKinds[] = {
    {EAt::Npc, FQ_MissNpc}, {EAt::Player, FQ_MissPlayer}, {EAt::Pet, FQ_MissPet}};
constexpr FCodeKind KungfuAttackKinds[] = {{EAt::Npc, FQ_KungfuAttackNpc},
                                           {EAt::Player, FQ_KungfuAttackPlayer},
                                           {EAt::Device, FQ_KungfuAttackDevice}};
// Built from EZkTargetMode, unlike the three tables above. Looking up an EZkAttackTarget byte here
// would compile, since both are bytes by then, but would be matched against the wrong numbering.
constexpr FCodeKind KungfuMissKinds[] = {{EZkTargetMode::Player, FQ_KungfuMissPlayer},
                                         {EZkTargetMode::Npc, FQ_KungfuMissNpc}};

// Scans the table in order and returns the first matching kind; N is deduced, so rows can be added
// without touching a size. The result is a DWORD rather than the enum so that 0 can mean no match,
// which requires that no listed kind has the value 0. Callers cast it back only after testing for
// 0.
template <size_t N> DWORD KindOfCode(const FCodeKind (&Table)[N], BYTE Code)
{
    for (const FCodeKind& Row : Table)
        if (Row.Code == Code)
            return Row.Kind;
    return 0;
}

// The fields a martial-art attack shares with its miss.
void SetKungfuStrike(ZkFightQueueData& Entry, DWORD TargetID, WORD KungfuID, BYTE ComboStep, BYTE Retarget,
                     WORD TimeBudgetMs)
{
    Entry.Target = TargetID;
    Entry.SkillID = KungfuID;
    Entry.ByteA = ComboStep;
    // For the martial-art strike kinds, RestoresTarget reads this byte when the action ends: a
    // value of 2 makes EndPlayingAction set the target back to NextTargetKind and NextTargetID.
    Entry.ByteB = Retarget;
    Entry.Word = TimeBudgetMs;
}

// A martial art aimed at a target: a channel (Word its status) or a flight
// (Word its time).
void SetAimedArt(ZkFightQueueData& Entry, WORD KungfuID, BYTE TargetCode, DWORD TargetID, WORD WordValue)
{
    Entry.Target = TargetID;
    Entry.SkillID = KungfuID;
    // The target code sits in ByteB here, while SetUltraStage puts it in ByteA and uses ByteB for
    // the ultra. The byte fields have no fixed meaning, so a reader has to look at Kind first.
    Entry.ByteB = TargetCode;
    Entry.Word = WordValue;
}

// One stage of an ultra or a chop attack at one target.
void SetUltraStage(ZkFightQueueData& Entry, BYTE UltraID, BYTE TargetCode, DWORD TargetID, BYTE Stage,
                   BYTE HitKind, DWORD Damage, BYTE ResultFlag)
{
    Entry.Target = TargetID;
    Entry.Value = Damage;
    // An ultra's id travels in ByteB here, but UltraAreaEffect stores it in SkillID. The stage is
    // in ByteD in both.
    Entry.ByteA = TargetCode;
    Entry.ByteB = UltraID;
    Entry.HitKind = HitKind;
    Entry.ByteC = ResultFlag;
    Entry.ByteD = Stage;
}

// Frees a list the queue does not take.
void FreeTargetList(TArray<ZkInnerKungfuTargetData*>* List)
{
    // A null list is accepted, so callers can hand over whatever they were given.
    if (!List)
        return;
    // The array holds raw pointers, so deleting it alone would leak the records; they go first,
    // then the array. ZkFreeFightQueueData does the same for a list that did reach an entry.
    for (ZkInnerKungfuTargetData* Target : *List)
        delete Target;
    delete List;
}
} // namespace

// Passes true as the second argument for the kinds that need a timed record. Attacks, misses,
// casts, channels, flights, ultra stages and range attacks come through here, while the remaining
// entries use NewQueueEntry.
ZkFightQueueData* FZkPlayer::NewTimedEntry(ZkFightQueueType Kind)
{
    return ZkNewFightQueueData(Kind, true);
}

// HpAfter is carried in Extra and Damage in Value, so both travel with the blow until the entry is
// played instead of being applied here.
void FZkPlayer::AttackTarget(DWORD TargetID, BYTE Code, DWORD Damage, BYTE HitKind, WORD TimeBudgetMs,
                             DWORD HpAfter)
{
    guard(FZkPlayer::AttackTarget);
    const DWORD Kind = KindOfCode(AttackKinds, Code);
    // Testing before the record is made means an unknown code leaves nothing to free.
    if (!Kind)
        return;
    ZkFightQueueData* Entry = NewTimedEntry(ZkFightQueueType(Kind));
    Entry->Target = TargetID;
    Entry->Value = Damage;
    Entry->HitKind = HitKind;
    Entry->Word = TimeBudgetMs;
    Entry->Extra = HpAfter;
    // Queueing comes last, after the fields are filled, and the record is not touched again here.
    // From then on it belongs to the queue, which frees it through ZkFreeFightQueueData when
    // EndPlayingAction removes the head.
    QueueEntry(Entry);
    unguard;
}

// Carries no damage, hit kind or remaining health, only whom the swing was meant for and how long
// it may take.
void FZkPlayer::AttackMissTarget(DWORD TargetID, BYTE Code, WORD TimeBudgetMs)
{
    guard(FZkPlayer::AttackMissTarget);
    const DWORD Kind = KindOfCode(MissKinds, Code);
    if (!Kind)
        return;
    ZkFightQueueData* Entry = NewTimedEntry(ZkFightQueueType(Kind));
    Entry->Target = TargetID;
    Entry->Word = TimeBudgetMs;
    QueueEntry(Entry);
    unguard;
}

// Takes ownership of List on every path: either the entry keeps it or it is freed here. The caller
// must not use or delete it afterwards.
void FZkPlayer::SpRangeAttack(TArray<ZkInnerKungfuTargetData*>* List, ZkFightQueueType Kind)
{
    guard(FZkPlayer::SpRangeAttack);
    if (Kind != FQ_SpRangeAttackNpc && Kind != FQ_SpRangeAttackPlayer)
    {
        FreeTargetList(List);
        return;
    }
    // Counted when the request arrives, not when the entry plays, and only for an accepted kind,
    // since the check above has already returned for the others.
    ComboValues[1]++;
    ZkFightQueueData* Entry = NewTimedEntry(Kind);
    // The list is freed with the entry only if ZkFightQueueData::HasTargetList is true for its
    // kind, so a kind added to the check above must be covered there too.
    Entry->TargetList = List;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::ActComboStatus(BYTE Kind, BYTE Level)
{
    guard(FZkPlayer::ActComboStatus);
    ComboValues[2]++;
    ZkFightQueueData* Entry = NewQueueEntry(FQ_ComboStatus);
    // The bytes are stored in the opposite order to the parameters: Level goes to ByteA and Kind
    // to ByteB.
    Entry->ByteA = Level;
    Entry->ByteB = Kind;
    QueueEntry(Entry);
    unguard;
}

// Names no target; the entry holds only the amount and the health left after it.
void FZkPlayer::ActExtraDamage(DWORD Amount, DWORD HpAfter)
{
    guard(FZkPlayer::ActExtraDamage);
    ComboValues[3]++;
    ZkFightQueueData* Entry = NewQueueEntry(FQ_ExtraDamage);
    Entry->Value = Amount;
    Entry->Extra = HpAfter;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::KungfuAttackTarget(DWORD TargetID, BYTE Code, DWORD Damage, WORD InKungfuID, BYTE ComboStep,
                                   BYTE Retarget, BYTE HitKind, WORD TimeBudgetMs, DWORD HpAfter)
{
    guard(FZkPlayer::KungfuAttackTarget);
    // Runs before the code is looked up, so the current martial art changes even when the target
    // code is unknown and no entry follows.
    SetCurrentKungfu(InKungfuID);
    const DWORD Kind = KindOfCode(KungfuAttackKinds, Code);
    if (!Kind)
        return;
    ZkFightQueueData* Entry = NewTimedEntry(ZkFightQueueType(Kind));
    SetKungfuStrike(*Entry, TargetID, InKungfuID, ComboStep, Retarget, TimeBudgetMs);
    Entry->Value = Damage;
    Entry->HitKind = HitKind;
    Entry->Extra = HpAfter;
    QueueEntry(Entry);
    unguard;
}

// TimeBudgetMs comes before Retarget here, the reverse of KungfuAttackTarget. Both are integers,
// so arguments passed in the wrong order would still compile.
void FZkPlayer::KungfuAttackMissTarget(DWORD TargetID, BYTE Code, WORD InKungfuID, BYTE ComboStep,
                                       WORD TimeBudgetMs, BYTE Retarget)
{
    guard(FZkPlayer::KungfuAttackMissTarget);
    SetCurrentKungfu(InKungfuID);
    const DWORD Kind = KindOfCode(KungfuMissKinds, Code);
    if (!Kind)
        return;
    ZkFightQueueData* Entry = NewTimedEntry(ZkFightQueueType(Kind));
    SetKungfuStrike(*Entry, TargetID, InKungfuID, ComboStep, Retarget, TimeBudgetMs);
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::ActInnerKungfu(DWORD TargetID, WORD InKungfuID, ZkFightQueueType Kind, bool bLeadIn)
{
    guard(FZkPlayer::ActInnerKungfu);
    // A range test over the enum: it relies on the activation kinds being declared together, with
    // these two as first and last. A kind inserted between them is accepted without further
    // change.
    if (Kind < FQ_ActInnerKungfuNpc || Kind > FQ_ActInnerKungfuGround)
        return;
    ZkFightQueueData* Entry = NewQueueEntry(Kind);
    // An activation on oneself ignores TargetID and leaves Target as NewQueueEntry set it up.
    if (Kind != FQ_ActInnerKungfuSelf)
        Entry->Target = TargetID;
    Entry->SkillID = InKungfuID;
    Entry->ByteB = bLeadIn ? 1 : 0;
    QueueEntry(Entry);
    unguard;
}

// The cancel is itself an entry, so it keeps its place in the queue's order, and its kind is all
// it needs to say.
void FZkPlayer::CancelActInnerKungfu()
{
    guard(FZkPlayer::CancelActInnerKungfu);
    QueueEntry(NewQueueEntry(FQ_CancelActInnerKungfu));
    unguard;
}

// Owns List from the call on, as SpRangeAttack does. The caller picks the variant through Kind,
// which must lie in the contiguous enum range tested below.
void FZkPlayer::CastInnerKungfu(WORD InKungfuID, BYTE TargetMode, BYTE NpcCount, BYTE PlayerCount,
                                BYTE PetCount, BYTE OtherCount, BYTE HitKind, WORD EffectScale,
                                TArray<ZkInnerKungfuTargetData*>* List, ZkFightQueueType Kind, DWORD HpAfter,
                                DWORD GroundPos)
{
    guard(FZkPlayer::CastInnerKungfu);
    if (Kind < FQ_CastInnerKungfu || Kind > FQ_CastInnerKungfuF)
    {
        FreeTargetList(List);
        return;
    }
    ZkFightQueueData* Entry = NewTimedEntry(Kind);
    Entry->SetAreaTargets(List, NpcCount, PlayerCount, PetCount, EffectScale);
    // Value holds the target mode for this kind, not an amount of damage as it does for
    // single-target attacks.
    Entry->Value = TargetMode;
    Entry->SkillID = InKungfuID;
    Entry->ByteD = OtherCount;
    Entry->HitKind = HitKind;
    Entry->Extra = HpAfter;
    Entry->GroundPos = GroundPos;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::CastAbsorbKungfu(WORD InKungfuID, BYTE Code, DWORD TargetID, BYTE AbsorbKind, DWORD Amount,
                                 DWORD HpAfter)
{
    guard(FZkPlayer::CastAbsorbKungfu);
    // There is no table and no rejection here: every code other than Player, even an unknown one,
    // is queued as an absorb from an NPC.
    ZkFightQueueData* Entry =
        NewTimedEntry(Code == BYTE(EZkAttackTarget::Player) ? FQ_AbsorbPlayer : FQ_AbsorbNpc);
    Entry->Target = TargetID;
    Entry->Value = Amount;
    Entry->SkillID = InKungfuID;
    Entry->ByteB = AbsorbKind;
    Entry->Extra = HpAfter;
    QueueEntry(Entry);
    unguard;
}

// The channel status id goes into Word, the field that attacks use for their time budget, so code
// handling Word must not treat it as a time for this kind.
void FZkPlayer::CastChannelKungfu(WORD InKungfuID, WORD ChannelStatusID, BYTE TargetCode, DWORD TargetID,
                                  DWORD GroundPos)
{
    guard(FZkPlayer::CastChannelKungfu);
    ZkFightQueueData* Entry = NewTimedEntry(FQ_CastChannelKungfu);
    SetAimedArt(*Entry, InKungfuID, TargetCode, TargetID, ChannelStatusID);
    Entry->GroundPos = GroundPos;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::StopChannelKungfu(BYTE Reason)
{
    guard(FZkPlayer::StopChannelKungfu);
    ZkFightQueueData* Entry = NewQueueEntry(FQ_StopChannelKungfu);
    Entry->ByteB = Reason;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::LaunchFlyingInnerKungfu(WORD InKungfuID, BYTE TargetCode, DWORD TargetID, WORD FlightTimeMs)
{
    guard(FZkPlayer::LaunchFlyingInnerKungfu);
    ZkFightQueueData* Entry = NewTimedEntry(FQ_LaunchFlyingInnerKungfu);
    // TargetCode is stored as it came, without a table lookup, so a flight is queued whatever the
    // code is.
    SetAimedArt(*Entry, InKungfuID, TargetCode, TargetID, FlightTimeMs);
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::UltraAttack(BYTE UltraID, BYTE TargetCode, DWORD TargetID, BYTE Stage, BYTE HitKind,
                            DWORD Damage, BYTE ResultFlag, DWORD HpAfter)
{
    guard(FZkPlayer::UltraAttack);
    ZkFightQueueData* Entry = NewTimedEntry(FQ_UltraAttack);
    SetUltraStage(*Entry, UltraID, TargetCode, TargetID, Stage, HitKind, Damage, ResultFlag);
    // The one field that ChopAttack does not set; otherwise the two fill their records alike
    // through SetUltraStage.
    Entry->Extra = HpAfter;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::UltraAreaEffect(BYTE UltraID, BYTE Stage, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                                BYTE HitKind, WORD EffectScale, TArray<ZkInnerKungfuTargetData*>* List)
{
    guard(FZkPlayer::UltraAreaEffect);
    ZkFightQueueData* Entry = NewTimedEntry(FQ_UltraAreaEffect);
    // Hands the list over to the entry. With no kind argument to reject, there is no path on which
    // it is freed here.
    Entry->SetAreaTargets(List, NpcCount, PlayerCount, PetCount, EffectScale);
    Entry->SkillID = UltraID;
    Entry->HitKind = HitKind;
    Entry->ByteD = Stage;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::ChopAttack(BYTE UltraID, BYTE TargetCode, DWORD TargetID, BYTE Stage, BYTE HitKind,
                           DWORD Damage, BYTE ResultFlag)
{
    guard(FZkPlayer::ChopAttack);
    ZkFightQueueData* Entry = NewTimedEntry(FQ_ChopAttack);
    SetUltraStage(*Entry, UltraID, TargetCode, TargetID, Stage, HitKind, Damage, ResultFlag);
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::RangeAttack(BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE OtherCount, WORD EffectScale,
                            TArray<ZkInnerKungfuTargetData*>* List)
{
    guard(FZkPlayer::RangeAttack);
    // Each kind of rider has its own slot: 1 for SpRangeAttack, 2 for ActComboStatus, 3 for
    // ActExtraDamage and 5 here.
    ComboValues[5]++;
    ZkFightQueueData* Entry = NewTimedEntry(FQ_RangeAttack);
    Entry->SetAreaTargets(List, NpcCount, PlayerCount, PetCount, EffectScale);
    Entry->ByteD = OtherCount;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::StartTrueAura(bool bQueued)
{
    guard(FZkPlayer::StartTrueAura);
    if (!bQueued)
    {
        // The unqueued form acts at once, ahead of anything still waiting in the queue; the queued
        // form takes its turn behind the earlier entries.
        PerformStartTrueAura(false);
        return;
    }
    QueueEntry(NewQueueEntry(FQ_StartTrueAura));
    unguard;
}

void FZkPlayer::StopTrueAura(BYTE Reason)
{
    guard(FZkPlayer::StopTrueAura);
    ZkFightQueueData* Entry = NewQueueEntry(FQ_StopTrueAura);
    Entry->ByteB = Reason;
    QueueEntry(Entry);
    unguard;
}

void FZkPlayer::SetDeath(DWORD DeathPos)
{
    guard(FZkPlayer::SetDeath);
    // Target checks see the death at once; the body dies at the head.
    bDeathMark = 1;
    ZkFightQueueData* Entry = NewQueueEntry(FQ_Death);
    // Target carries the place of death for this kind, not an actor's id.
    Entry->Target = DeathPos;
    QueueEntry(Entry);
    unguard;
}
