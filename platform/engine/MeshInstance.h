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
    virtual void StopAnimating() {}
    virtual void UpdateAnimation(FLOAT /*DeltaSeconds*/) {}
    virtual FName GetActiveAnimSequence(INT /*Channel*/) { return NAME_None; }
    virtual FLOAT GetActiveAnimRate(INT /*Channel*/) { return 0.f; }
    virtual FLOAT GetActiveAnimFrame(INT /*Channel*/) { return 0.f; }
    INT AnimGetFrameCount(const FMeshAnimSeq* Seq) const { return Seq ? Seq->NumFrames : 0; }
    FLOAT AnimGetRate(const FMeshAnimSeq* Seq) const { return Seq ? Seq->Rate : 0.f; }

    // Bones; a mesh without bones has only its origin.
    virtual INT MatchRefBone(FName /*Bone*/) { return INDEX_NONE; }
    virtual FCoords GetBoneCoords(INT BoneIndex);
};

// One channel's play state.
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
};

class ENGINE_API USkeletalMeshInstance : public UMeshInstance
{
    DECLARE_CLASS(USkeletalMeshInstance, UMeshInstance, Engine)
public:
    TArray<FAnimChannel> Channels;

    USkeletalMesh* GetSkeletalMesh() { return Cast<USkeletalMesh>(Mesh); }
    FMeshAnimSeq* GetAnimNamed(FName Sequence) override;
    // Starts the sequence on the channel (channels are made as needed); false,
    // with the channel unchanged, when the mesh has no such sequence.
    UBOOL PlayAnim(INT Channel, FName Sequence, FLOAT Rate, FLOAT TweenTime, UBOOL bLoop) override;
    UBOOL IsAnimating(INT Channel) override;
    void StopAnimating() override;
    void UpdateAnimation(FLOAT DeltaSeconds) override;
    FName GetActiveAnimSequence(INT Channel) override;
    FLOAT GetActiveAnimRate(INT Channel) override;
    FLOAT GetActiveAnimFrame(INT Channel) override;
    // Sets the channel's rate in sequence fractions a second.
    void ForceAnimRate(INT Channel, FLOAT NewRate);
    void SetAnimFrame(INT Channel, FLOAT NewFrame);
    void SetBlendAlpha(INT Channel, FLOAT Alpha);

    INT MatchRefBone(FName Bone) override;
    // The bone in world space: the actor's location plus its rotated, scaled
    // offset, with the actor's axes.
    FCoords GetBoneCoords(INT BoneIndex) override;
    // --- The game's fields and members.
#if __has_include("widen/SkeletalMeshInstanceFields.h")
#include "widen/SkeletalMeshInstanceFields.h"
#endif
    // ---

private:
    FAnimChannel* GetChannel(INT Channel);
    void AdvanceChannel(INT Channel, FLOAT DeltaSeconds);
    void FireNotifies(const FMeshAnimSeq& Seq, FLOAT From, FLOAT To);
};
