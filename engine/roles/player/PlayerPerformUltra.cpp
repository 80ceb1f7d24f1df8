// The player's ultra attacks: one stage of an ultra attack, of its area
// form or of a chop, each the stage's animation of the ultra record fitted
// into the record's time budget.
#include "roles/player/FZkPlayer.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FightQueueArt.h"
#include "roles/player/FightQueueRateFit.h"

namespace PlayerPerformUltraLocal
{
enum
{
    // SetBlendParams in the posture code configures this same channel by its bare number 12, so
    // the two must change together.
    CHANNEL_UpperBody = 12,
    // Stages count from 1 and Steps is indexed with Stage - 1, so this bound keeps the index
    // between 0 and 19.
    ULTRA_STAGES = 20,
};
constexpr FLOAT ActionTween = 0.1f;

// Null without a fight manager, without the loaded table, or when the table returns nothing for
// the ID; PerformUltraStage tests the result before using it.
const UltraAttackRecord* UltraRecord(BYTE ID)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight && Fight->m_UltraAttackTable ? Fight->m_UltraAttackTable->GetRecordByID(ID) : nullptr;
}

bool EffectsOn()
{
    return ZkGame::LightEffectMode() == 1;
}
} // namespace PlayerPerformUltraLocal

// The record ID comes from ByteB here and in the chop, but from SkillID in the area form.
void FZkPlayer::PerformUltraAttackAction()
{
    guard(FZkPlayer::PerformUltraAttackAction);
    const ZkFightQueueData& Entry = *FightQueue(0);
    PerformUltraStage(Entry, Entry.ByteB, false);
    unguard;
}

void FZkPlayer::PerformUltraAreaEffectAction()
{
    guard(FZkPlayer::PerformUltraAreaEffectAction);
    const ZkFightQueueData& Entry = *FightQueue(0);
    // The cast keeps the low byte of SkillID: 0x0105 would select record 5.
    PerformUltraStage(Entry, BYTE(Entry.SkillID), false);
    unguard;
}

void FZkPlayer::PerformChopAttackAction()
{
    guard(FZkPlayer::PerformChopAttackAction);
    const ZkFightQueueData& Entry = *FightQueue(0);
    PerformUltraStage(Entry, Entry.ByteB, true);
    unguard;
}

void FZkPlayer::PerformUltraStage(const ZkFightQueueData& Entry, BYTE RecordID, bool bChop)
{
    bPlayingAnim = 1;
    ActionByte = 1;
    bActionTwist = 1;
    // A chop leaves this count alone. The step is counted before the record is checked, so a stage
    // that cannot be animated still counts.
    if (!bChop)
        ComboValues[4]++;
    const UltraAttackRecord* Record = PlayerPerformUltraLocal::UltraRecord(RecordID);
    const BYTE Stage = Entry.ByteD;
    if (!Record || Stage == 0 || Stage > PlayerPerformUltraLocal::ULTRA_STAGES)
    {
        // Without a playable animation no end of it can be waited for, so the entry is resolved
        // here, and the ribbon and the change to fighting below are skipped.
        ResolveUnanimated();
        return;
    }
    if (bChop)
    {
        // A chop drops whatever cast emitters are there, even with effects off. An ultra attack
        // spawns them when slots 1 and 2 are both empty, so its later stages go on with those of
        // the first.
        DestroyCastEmitters();
        if (PlayerPerformUltraLocal::EffectsOn())
        {
            CastEmitterState = 0;
            SpawnCastEmitter(Record->CastEmitter, Record->CastParam);
        }
    }
    else if (!CastEmitters[1] && !CastEmitters[2] && PlayerPerformUltraLocal::EffectsOn())
    {
        SpawnCastEmitter(Record->CastEmitter, Record->CastParam);
        CastEmitterState = CAST_EMITTERS_KEPT;
    }
    const UltraAttackStep& Step = Record->Steps[Stage - 1];
    const FName Sequence = ZkFightArt::AnimName(Step.Anim);
    USkeletalMeshInstance* Instance = Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
    const FMeshAnimSeq* Seq = Instance && Sequence != NAME_None ? Instance->GetAnimNamed(Sequence) : nullptr;
    // A stage whose animation is missing does not hold the queue.
    if (!Seq)
    {
        ResolveUnanimated();
        return;
    }
    const INT Frames = Instance->AnimGetFrameCount(Seq);
    // The budget runs from the moment the entry was queued, so time spent waiting in the queue
    // leaves less for the animation.
    const INT Remaining = ZkRemainingMs(Record->StepMillis, Entry.QueuedTime, appTimeGetTime());
    FLOAT Rate = 1.f;
    // The last stage of an ultra attack plays at its normal rate; a chop is fitted at every stage.
    if (bChop || Stage != Record->LastStep)
    {
        // Sped up to fit what is left (an expired budget: as fast as a
        // millisecond allows), never slowed down.
        const FLOAT Fitted = Frames * ZK_MS_PER_FRAME / (Remaining > 1 ? Remaining : 1);
        // If Frames * ZK_MS_PER_FRAME is 1200 and 600 ms remain, Rate becomes 2. With 2400 ms left
        // the quotient falls below 1 and Rate stays 1.
        Rate = Fitted > 1.f ? Fitted : 1.f;
    }
    // Pawn needs no null test here: Seq is found through Instance, which exists only with a Pawn.
    if (!Pawn->PlayAnim(Sequence, Rate, PlayerPerformUltraLocal::ActionTween, 0))
    {
        ResolveUnanimated();
        return;
    }
    const bool bWholeBody = Step.Flag != 0;
    if (bWholeBody)
    {
        bActionNoTwist = 1;
        ActionEndMark = Sequence == ExceptionAnimNames[0] || Sequence == ExceptionAnimNames[1] ? 1 : 0;
    }
    else
        SpineTwistColumn = ZkPoseIndexOf(Sequence);
    SetBlendParams(bWholeBody, false);
    Instance->SetBlendAlphaEx(PlayerPerformUltraLocal::CHANNEL_UpperBody, 1.f);
    // The same sequence, rate and tween as on the pawn itself keep the upper body in step with the
    // rest.
    Instance->PlayAnim(PlayerPerformUltraLocal::CHANNEL_UpperBody, Sequence, Rate,
                       PlayerPerformUltraLocal::ActionTween, 0);
    SpawnAttackRibbon(Frames, Rate, GetKungfuID(), false);
    EnterFightForAction();
}
