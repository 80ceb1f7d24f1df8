/*
 * Advances the sequences on a skeletal mesh's channels and works out from them where a bone
 * stands. PlayAnim writes a channel's record, UpdateAnimation moves its frame and blend by the
 * time passed, and the bone queries sample those records on request. Channels hold sequences by
 * name and look them up through GetAnimNamed at each use, so after a change of mesh a name it
 * lacks neither advances nor poses. Notifies and NotifyAnimEnd call out in the middle of the
 * update.
 */
#include "MeshInstance.h"
#include "Actor.h"

IMPLEMENT_CLASS(UMeshInstance)
IMPLEMENT_CLASS(USkeletalMeshInstance)

void UMeshInstance::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Mesh);
    SerializeRef(Ar, Owner);
}

FCoords UMeshInstance::GetBoneCoords(INT)
{
    return Owner ? Owner->ToWorldCoords() : FCoords();
}

FMeshAnimSeq* USkeletalMeshInstance::GetAnimNamed(FName Sequence)
{
    USkeletalMesh* SkelMesh = GetSkeletalMesh();
    return SkelMesh ? SkelMesh->GetAnimSeq(Sequence) : nullptr;
}

// Makes missing channels on demand: asking for channel 3 of an empty list adds 3 + 1 - 0 = 4
// records. Growing can move the array, so a channel pointer or reference must not be kept across a
// call that may add channels.
FAnimChannel* USkeletalMeshInstance::GetChannel(INT Channel)
{
    if (Channel < 0)
        return nullptr;
    if (Channel >= Channels.Num())
        Channels.Add(Channel + 1 - Channels.Num());
    return &Channels(Channel);
}

UBOOL USkeletalMeshInstance::PlayAnim(INT Channel, FName Sequence, FLOAT Rate, FLOAT TweenTime, UBOOL bLoop)
{
    FMeshAnimSeq* Seq = GetAnimNamed(Sequence);
    // The sequence is looked up first, so a failed call adds no channel.
    FAnimChannel* C = Seq ? GetChannel(Channel) : nullptr;
    if (!C)
        return 0;
    C->Sequence = Sequence;
    C->Frame = 0.f;
    // Frames a second become fractions of the sequence a second: 60 frames at Rate 30 and play
    // rate 1 give 0.5, a pass of two seconds.
    C->AnimRate = Seq->Rate * Rate / Seq->NumFrames;
    C->TweenRate = TweenTime > 0.f ? 1.f / TweenTime : 0.f;
    C->bLoop = bLoop;
    C->bAnimating = 1;
    C->bFinished = 0;
    return 1;
}

UBOOL USkeletalMeshInstance::IsAnimating(INT Channel)
{
    return Channels.IsValidIndex(Channel) && Channels(Channel).bAnimating;
}

UBOOL USkeletalMeshInstance::IsAnimLooping(INT Channel)
{
    return Channels.IsValidIndex(Channel) && Channels(Channel).bLoop;
}

void USkeletalMeshInstance::StopAnimating(UBOOL ClearAllButBase)
{
    if (ClearAllButBase && Channels.Num() > 1)
        Channels.Remove(1, Channels.Num() - 1);
    // Sequence and Frame stay, and BlendTracks samples by those, which holds the pose.
    // NotifyAnimEnd is not called.
    for (FAnimChannel& C : Channels)
        C.bAnimating = 0;
}

namespace
{
bool EchoesLowerChannel(const TArray<FAnimChannel>& Channels, INT Channel)
{
    for (INT i = 0; i < Channel; i++)
        if (Channels(i).bAnimating && Channels(i).Sequence == Channels(Channel).Sequence)
            return true;
    return false;
}
} // namespace

void USkeletalMeshInstance::UpdateAnimation(FLOAT DeltaSeconds)
{
    for (INT i = 0; i < Channels.Num(); i++)
    {
        // Runs for stopped channels too, so a fade goes on after its sequence has ended.
        AdvanceBlend(Channels(i), DeltaSeconds);
        AdvanceChannel(i, DeltaSeconds);
    }
}

void USkeletalMeshInstance::AdvanceBlend(FAnimChannel& C, FLOAT DeltaSeconds)
{
    if (C.BlendTimeLeft <= 0.f)
        return;
    if (DeltaSeconds >= C.BlendTimeLeft)
    {
        C.BlendAlpha = C.BlendTarget;
        C.BlendTimeLeft = 0.f;
        return;
    }
    // Dividing by the time left keeps the speed steady: from 0 to 1 over 1 s, steps of 0.25 s add
    // 1 * 0.25 / 1, then 0.75 * 0.25 / 0.75, so 0.25 each time. BlendTimeLeft must therefore be
    // reduced after this line.
    C.BlendAlpha += (C.BlendTarget - C.BlendAlpha) * DeltaSeconds / C.BlendTimeLeft;
    C.BlendTimeLeft -= DeltaSeconds;
}

void USkeletalMeshInstance::AdvanceChannel(INT Channel, FLOAT DeltaSeconds)
{
    FAnimChannel& C = Channels(Channel);
    FMeshAnimSeq* Seq = C.bAnimating ? GetAnimNamed(C.Sequence) : nullptr;
    // A rate of 0 or less pauses: the frame holds and bAnimating stays set.
    if (!Seq || C.AnimRate <= 0.f)
        return;
    // A channel that plays a lower channel's sequence again (the upper body's
    // copy of the whole action) leaves its notifies to that channel, so that
    // each notify fires once a pass.
    const bool bNotifies = !EchoesLowerChannel(Channels, Channel);
    const auto Fire = [&](FLOAT A, FLOAT B)
    {
        if (bNotifies)
            FireNotifies(*Seq, A, B);
    };
    FLOAT From = C.Frame;
    FLOAT To = From + C.AnimRate * DeltaSeconds;
    if (To < 1.f)
    {
        C.Frame = To;
        Fire(From, To);
        return;
    }
    if (C.bLoop)
    {
        // Notifies of the rest of this pass, then of the passes completed.
        Fire(From, 1.f);
        // With From 0.75 and To 2.25, the rest of the pass has just fired; To drops to 1.25, the
        // loop fires one whole pass, and the last call covers the start up to 0.25, the new frame.
        To -= 1.f;
        for (; To >= 1.f; To -= 1.f)
            Fire(0.f, 1.f);
        Fire(-1.f, To);
        C.Frame = To;
        return;
    }
    Fire(From, 1.f);
    // The end state is complete before NotifyAnimEnd, so a PlayAnim made from there is not
    // overwritten.
    C.Frame = 1.f;
    C.bAnimating = 0;
    C.bFinished = 1;
    if (Owner)
        Owner->NotifyAnimEnd(Channel);
}

void USkeletalMeshInstance::FireNotifies(const FMeshAnimSeq& Seq, FLOAT From, FLOAT To)
{
    // A notify at time T fires on the step that takes the frame from below T
    // to T or past it (a notify at 0 fires on the first step).
    for (const FMeshAnimNotify& N : Seq.Notifys)
    {
        // The range leaves out its lower end: a step from 0.2 to 0.5 fires a notify at 0.5, and
        // the next step, from 0.5, does not repeat it. From 0 the bound drops to -1, or a notify
        // at 0 would be left out.
        FLOAT Lower = From == 0.f ? -1.f : From;
        if (N.Time > Lower && N.Time <= To)
        {
            if (N.NotifyObject)
                N.NotifyObject->Notify(this, Owner);
            else if (Owner && N.Function != NAME_None)
                Owner->CallEvent(N.Function);
        }
    }
}

FName USkeletalMeshInstance::GetActiveAnimSequence(INT Channel)
{
    return Channels.IsValidIndex(Channel) ? Channels(Channel).Sequence : FName(NAME_None);
}

FLOAT USkeletalMeshInstance::GetActiveAnimRate(INT Channel)
{
    return Channels.IsValidIndex(Channel) ? Channels(Channel).AnimRate : 0.f;
}

FLOAT USkeletalMeshInstance::GetActiveAnimFrame(INT Channel)
{
    return Channels.IsValidIndex(Channel) ? Channels(Channel).Frame : 0.f;
}

void USkeletalMeshInstance::ForceAnimRate(INT Channel, FLOAT NewRate)
{
    if (FAnimChannel* C = GetChannel(Channel))
        C->AnimRate = NewRate;
}

void USkeletalMeshInstance::SetAnimFrame(INT Channel, FLOAT NewFrame)
{
    // Jumps without firing the notifies in between; the next step counts from the new frame.
    if (FAnimChannel* C = GetChannel(Channel))
        C->Frame = Clamp(NewFrame, 0.f, 1.f);
}

void USkeletalMeshInstance::SetBlendAlpha(INT Channel, FLOAT Alpha)
{
    // A running BlendToAlpha goes on from this value and still reaches its target on time.
    if (FAnimChannel* C = GetChannel(Channel))
        C->BlendAlpha = Clamp(Alpha, 0.f, 1.f);
}

UBOOL USkeletalMeshInstance::ValidateAnimChannel(INT Channel)
{
    return GetChannel(Channel) != nullptr;
}

void USkeletalMeshInstance::SetBlendParams(INT Channel, FLOAT BlendAlpha, FLOAT InTime, FLOAT OutTime,
                                           FName StartBone, UBOOL bGlobalPose)
{
    FAnimChannel* C = GetChannel(Channel);
    if (!C)
        return;
    C->BlendAlpha = Clamp(BlendAlpha, 0.f, 1.f);
    C->BlendInTime = InTime;
    C->BlendOutTime = OutTime;
    C->BlendBone = StartBone;
    C->bGlobalPose = bGlobalPose;
    // Left above 0, it would let AdvanceBlend pull the new alpha towards the old target.
    C->BlendTimeLeft = 0.f;
}

void USkeletalMeshInstance::BlendToAlpha(INT Channel, FLOAT TargetAlpha, FLOAT TimeInterval)
{
    if (!Channels.IsValidIndex(Channel))
        return;
    FAnimChannel& C = Channels(Channel);
    C.BlendTarget = Clamp(TargetAlpha, 0.f, 1.f);
    C.BlendTimeLeft = Max(TimeInterval, 0.f);
    if (C.BlendTimeLeft == 0.f)
        C.BlendAlpha = C.BlendTarget;
}

void USkeletalMeshInstance::CopyAnimChannel(INT Channel, USkeletalMeshInstance* Source, INT SourceChannel)
{
    if (!Source || !Source->Channels.IsValidIndex(SourceChannel))
        return;
    // A copy, not a reference: if Source is this instance, GetChannel may grow the same array and
    // move the record.
    const FAnimChannel From = Source->Channels(SourceChannel);
    FAnimChannel* To = GetChannel(Channel);
    if (!To)
        return;
    To->Sequence = From.Sequence;
    To->Frame = From.Frame;
    To->AnimRate = From.AnimRate;
    To->TweenRate = From.TweenRate;
    To->bLoop = From.bLoop;
    To->bAnimating = From.bAnimating;
    To->bFinished = From.bFinished;
}

void USkeletalMeshInstance::CopyAnimChannels(const USkeletalMeshInstance* Source)
{
    // Were Source this instance, emptying the list would wipe the records to be copied.
    if (!Source || Source == this)
        return;
    Channels.Empty();
    for (const FAnimChannel& C : Source->Channels)
        Channels.AddItem(C);
}

void USkeletalMeshInstance::SetBoneDirection(FName Bone, FRotator Turn, FVector Trans, FLOAT Alpha, INT Space)
{
    for (FBoneDirection& D : BoneDirections)
        if (D.Bone == Bone)
        {
            D = {Bone, Turn, Trans, Alpha, Space};
            return;
        }
    BoneDirections.AddItem({Bone, Turn, Trans, Alpha, Space});
}

void USkeletalMeshInstance::SetBoneScale(INT Slot, FLOAT Scale, FName Bone)
{
    if (Slot < 0)
        return;
    if (Slot >= BoneScales.Num())
        BoneScales.AddZeroed(Slot + 1 - BoneScales.Num());
    BoneScales(Slot) = {Bone, Scale};
}

INT USkeletalMeshInstance::MatchRefBone(FName Bone)
{
    USkeletalMesh* SkelMesh = GetSkeletalMesh();
    // INDEX_NONE may be passed on to GetBoneCoords, which then gives the actor's own coordinates.
    return SkelMesh ? SkelMesh->MatchRefBone(Bone) : INDEX_NONE;
}

UBOOL USkeletalMeshInstance::AnimatesBones()
{
    for (const FAnimChannel& C : Channels)
    {
        const FMeshAnimSeq* Seq = C.bAnimating ? GetAnimNamed(C.Sequence) : nullptr;
        if (Seq && Seq->AnimTracks.Num())
            return 1;
    }
    return 0;
}

// Folds the channels from 0 upwards, starting at zero. Channel 0 counts in full whatever its
// BlendAlpha. If it gives 10 and channel 1 gives 20 at BlendAlpha 0.25, a linear Blend makes 10 +
// 10 * 0.25 = 12.5.
template <typename T, typename FSample, typename FBlend>
T USkeletalMeshInstance::BlendTracks(INT BoneIndex, FSample Sample, FBlend Blend)
{
    USkeletalMesh* SkelMesh = GetSkeletalMesh();
    T Value{};
    if (!SkelMesh || !SkelMesh->RefBones.IsValidIndex(BoneIndex))
        return Value;
    const FName Bone = SkelMesh->RefBones(BoneIndex).Name;
    // The bones have no parents here, so a channel's blend bone does not
    // narrow the bones it moves.
    for (INT i = 0; i < Channels.Num(); i++)
    {
        const FAnimChannel& C = Channels(i);
        const FMeshAnimSeq* Seq = C.Sequence != NAME_None ? GetAnimNamed(C.Sequence) : nullptr;
        if (!Seq)
            continue;
        // A sequence without a track for this bone still takes part, drawing the value towards
        // zero.
        const FAnalogTrack* Track = Seq->FindTrack(Bone);
        Value = Blend(Value, Track ? Sample(*Track, C.Frame) : T{}, i == 0 ? 1.f : C.BlendAlpha);
    }
    return Value;
}

FVector USkeletalMeshInstance::GetBoneMotion(INT BoneIndex)
{
    return BlendTracks<FVector>(
        BoneIndex, [](const FAnalogTrack& Track, FLOAT Frame) { return Track.PosAt(Frame); },
        [](const FVector& From, const FVector& To, FLOAT Alpha) { return From + (To - From) * Alpha; });
}

FRotator USkeletalMeshInstance::GetBoneTurn(INT BoneIndex)
{
    return BlendTracks<FRotator>(
        BoneIndex, [](const FAnalogTrack& Track, FLOAT Frame) { return Track.RotAt(Frame); }, &BlendTurn);
}

FCoords USkeletalMeshInstance::GetBoneCoords(INT BoneIndex)
{
    FCoords Coords = Super::GetBoneCoords(BoneIndex);
    USkeletalMesh* SkelMesh = GetSkeletalMesh();
    if (Owner && SkelMesh && SkelMesh->RefBones.IsValidIndex(BoneIndex))
    {
        FVector Offset = SkelMesh->RefBones(BoneIndex).Offset + GetBoneMotion(BoneIndex);
        FVector Scale = Owner->DrawScale3D * Owner->DrawScale;
        // Scaled along the mesh's axes before it is laid along the actor's: an offset of 10 in X,
        // at DrawScale 2 and DrawScale3D of 1, moves the origin 20 along Actor.XAxis.
        Offset = FVector(Offset.X * Scale.X, Offset.Y * Scale.Y, Offset.Z * Scale.Z);
        // Kept unturned, because each new axis is worked out from all three old ones; reading from
        // Coords while writing it would spoil the second and third.
        const FCoords Actor = Coords;
        Coords.Origin += Actor.XAxis * Offset.X + Actor.YAxis * Offset.Y + Actor.ZAxis * Offset.Z;
        const FRotator Turn = GetBoneTurn(BoneIndex);
        if (Turn != FRotator())
        {
            // The turn's axes, given in the actor's.
            const FCoords T = GMath_RotationCoords(Turn);
            auto InActor = [&](const FVector& V)
            { return Actor.XAxis * V.X + Actor.YAxis * V.Y + Actor.ZAxis * V.Z; };
            Coords.XAxis = InActor(T.XAxis), Coords.YAxis = InActor(T.YAxis), Coords.ZAxis = InActor(T.ZAxis);
        }
    }
    return Coords;
}
