// The per-actor play state of a mesh. A skeletal mesh instance plays one
// sequence per channel: its frame runs from 0 to 1 over the sequence, at
// Rate × play rate / frame count a second; passing a notify's time calls the
// notify, and the end of a sequence that does not loop tells the actor
// (AActor::NotifyAnimEnd). Animation advances with the level's tick.
#pragma once

#include "Mesh.h"

class ENGINE_API UMeshInstance : public UObject
{
    DECLARE_CLASS(UMeshInstance, UObject, Engine)
public:
    UMesh* Mesh = nullptr;
    AActor* Owner = nullptr;

    void Serialize(FArchive& Ar) override;
    virtual UMesh* GetMesh() { return Mesh; }
    virtual AActor* GetActor() { return Owner; }
    virtual void SetMesh(UMesh* InMesh) { Mesh = InMesh; }
    virtual void SetActor(AActor* InOwner) { Owner = InOwner; }

    // Animation; a mesh without sequences plays nothing.
    virtual FMeshAnimSeq* GetAnimNamed(FName /*Sequence*/) { return nullptr; }
    virtual UBOOL PlayAnim(INT /*Channel*/, FName /*Sequence*/, FLOAT /*Rate*/, FLOAT /*TweenTime*/,
                           UBOOL /*bLoop*/)
    {
        return 0;
    }
    virtual UBOOL IsAnimating(INT /*Channel*/) { return 0; }
    // Whether the channel plays its sequence in a loop.
    virtual UBOOL IsAnimLooping(INT /*Channel*/) { return 0; }
    // Stops every channel where it stands (the pose stays); ClearAllButBase
    // also takes away every channel above 0.
    virtual void StopAnimating(UBOOL /*ClearAllButBase*/ = 0) {}
    virtual void UpdateAnimation(FLOAT /*DeltaSeconds*/) {}
    // Whether a playing sequence moves bones (what hangs on them moves too).
    virtual UBOOL AnimatesBones() { return 0; }
    virtual FName GetActiveAnimSequence(INT /*Channel*/) { return NAME_None; }
    virtual FLOAT GetActiveAnimRate(INT /*Channel*/) { return 0.f; }
    virtual FLOAT GetActiveAnimFrame(INT /*Channel*/) { return 0.f; }
    INT AnimGetFrameCount(const FMeshAnimSeq* Seq) const { return Seq ? Seq->NumFrames : 0; }
    FLOAT AnimGetRate(const FMeshAnimSeq* Seq) const { return Seq ? Seq->Rate : 0.f; }

    // Bones; a mesh without bones has only its origin.
    virtual INT MatchRefBone(FName /*Bone*/) { return INDEX_NONE; }
    virtual FCoords GetBoneCoords(INT BoneIndex);
};

// One channel's play state. A channel above 0 blends over those below it
// with BlendAlpha, from BlendBone down (none: the whole skeleton); a blend
// towards BlendTarget runs while BlendTimeLeft is above 0.
struct FAnimChannel
{
    FName Sequence;
    FLOAT Frame = 0.f;    // 0..1 over the sequence
    FLOAT AnimRate = 0.f; // sequence fractions a second (negative: paused)
    FLOAT TweenRate = 0.f;
    FLOAT BlendAlpha = 1.f;
    UBOOL bLoop = 0;
    UBOOL bAnimating = 0;
    UBOOL bFinished = 0;
    FName BlendBone;
    FLOAT BlendInTime = 0.f;
    FLOAT BlendOutTime = 0.f;
    UBOOL bGlobalPose = 0;
    FLOAT BlendTarget = 0.f;
    FLOAT BlendTimeLeft = 0.f;
};

// A bone turned (and moved) away from its animated pose, in bone space Space
// (0 the mesh's, 1 the bone's own), weighed with Alpha.
struct FBoneDirection
{
    FName Bone;
    FRotator Turn;
    FVector Trans;
    FLOAT Alpha = 1.f;
    INT Space = 0;
};

// A bone drawn at Scale, in the instance's numbered scale slot.
struct FBoneScale
{
    FName Bone;
    FLOAT Scale = 1.f;
};

class ENGINE_API USkeletalMeshInstance : public UMeshInstance
{
    DECLARE_CLASS(USkeletalMeshInstance, UMeshInstance, Engine)
public:
    TArray<FAnimChannel> Channels;
    // The engine tick (GEngineTickCount) in which the skeleton was last
    // posed for drawing.
    DWORD PoseTick = 0;

    USkeletalMesh* GetSkeletalMesh() { return Cast<USkeletalMesh>(Mesh); }
    FMeshAnimSeq* GetAnimNamed(FName Sequence) override;
    // Starts the sequence on the channel (channels are made as needed); false,
    // with the channel unchanged, when the mesh has no such sequence.
    UBOOL PlayAnim(INT Channel, FName Sequence, FLOAT Rate, FLOAT TweenTime, UBOOL bLoop) override;
    UBOOL IsAnimating(INT Channel) override;
    UBOOL IsAnimLooping(INT Channel) override;
    void StopAnimating(UBOOL ClearAllButBase = 0) override;
    void UpdateAnimation(FLOAT DeltaSeconds) override;
    FName GetActiveAnimSequence(INT Channel) override;
    FLOAT GetActiveAnimRate(INT Channel) override;
    FLOAT GetActiveAnimFrame(INT Channel) override;
    // Sets the channel's rate in sequence fractions a second.
    void ForceAnimRate(INT Channel, FLOAT NewRate);
    void SetAnimFrame(INT Channel, FLOAT NewFrame);
    void SetBlendAlpha(INT Channel, FLOAT Alpha);
    // Makes the channel (and those below it) exist; false for a negative one.
    UBOOL ValidateAnimChannel(INT Channel);
    // How the channel blends: its alpha at once, the in and out times, the
    // bone it blends from (none: the whole skeleton) and whether it blends in
    // the global pose; a running BlendToAlpha ends.
    void SetBlendParams(INT Channel, FLOAT BlendAlpha, FLOAT InTime, FLOAT OutTime, FName StartBone,
                        UBOOL bGlobalPose = 0);
    // Moves the channel's alpha to TargetAlpha over TimeInterval seconds (at
    // once for 0); a channel that does not exist is left alone.
    void BlendToAlpha(INT Channel, FLOAT TargetAlpha, FLOAT TimeInterval);
    // Takes the play state of another instance's channel (sequence, frame,
    // rates, looping); the receiving channel keeps its own blend.
    void CopyAnimChannel(INT Channel, USkeletalMeshInstance* Source, INT SourceChannel);
    // Takes every channel record of another instance as it stands, blends
    // included: this instance then holds the same pose.
    void CopyAnimChannels(const USkeletalMeshInstance* Source);

    // Turns a bone: the entry of that bone is replaced, else one is added.
    void SetBoneDirection(FName Bone, FRotator Turn, FVector Trans, FLOAT Alpha, INT Space);
    // Scales a bone in a scale slot (slots are made as needed).
    void SetBoneScale(INT Slot, FLOAT Scale, FName Bone);
    TArray<FBoneDirection> BoneDirections;
    TArray<FBoneScale> BoneScales;

    UBOOL AnimatesBones() override;

    INT MatchRefBone(FName Bone) override;
    // The bone in world space: the actor's location plus its rotated, scaled
    // offset (its reference place moved by the channels' tracks), with the
    // actor's axes turned by the channels' turn of the bone.
    FCoords GetBoneCoords(INT BoneIndex) override;
    // How far the channels' sequences move the bone from its reference place,
    // in mesh units: each channel with a sequence blends its track's place
    // (none: the reference place) over those below it with its BlendAlpha.
    FVector GetBoneMotion(INT BoneIndex);
    // How far the channels' sequences turn the bone from the mesh's axes,
    // blended as its motion is.
    FRotator GetBoneTurn(INT BoneIndex);
    // --- The game's fields and members.
#if __has_include("widen/SkeletalMeshInstanceFields.h")
#include "widen/SkeletalMeshInstanceFields.h"
#endif
    // ---

private:
    FAnimChannel* GetChannel(INT Channel);
    void AdvanceChannel(INT Channel, FLOAT DeltaSeconds);
    void AdvanceBlend(FAnimChannel& C, FLOAT DeltaSeconds);
    void FireNotifies(const FMeshAnimSeq& Seq, FLOAT From, FLOAT To);
    // Each channel's sample of the bone's track (nothing: T's zero) blended
    // over the channels below it.
    template <typename T, typename FSample, typename FBlend>
    T BlendTracks(INT BoneIndex, FSample Sample, FBlend Blend);
};
