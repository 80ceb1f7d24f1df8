// An NPC of the scene: its identity, its pawn and the state flags that the
// picking, the touches and the near-look camera read. Its looks, speech and
// actions come with the role code.
#pragma once

#include "roles/base/FZkBaseRole.h"

class AActor;
class USound;

class ENGINE_API FZkNpc : public FZkBaseRole
{
public:
    FZkNpc() = default;
    // An NPC of that type at a place; the near-look model is made with ID 0,
    // the model ID as type and 255 as Variant.
    FZkNpc(DWORD ID, WORD InNpcType, WORD InVariant, FVector InLocation, FRotator InRotation, WORD InLayout);

    bool IsFighting() const { return bFighting; }
    bool IsDead() const { return bDead; }
    BYTE GetNPCMode() const { return NPCMode; }
    bool InSpeechShowTime() const { return SpeechTimer < SpeechShowTime; }
    void SetEyeState(bool bOpen) { bEyesOpen = bOpen; }
    // The touch radius of its NPC record (0 until the record is bound).
    WORD GetNpcRadius() const { return NpcRadius; }
    // The per-frame update: the base's (the NPC's own comes with the NPC
    // code).
    void Tick(FLOAT DeltaSeconds);
    // Stops the NPC's walk.
    void StopMove();
    // The NPC's reaction to the end of an animation on a channel.
    virtual void AnimEndNotify(INT Channel);

    // --- The base's slots (FZkNpcPending.cpp until the NPC code) ---
    void SubCreateTargetSpinnyAvatar(AActor* Target) override;
    // Queues the NPC's deletion with the NPC manager.
    void DeleteSelf() override;
    void SetSubFadeStatus(bool bFade) override;
    void SetSubFadeAlphaValue(BYTE Alpha) override;
    void SetSubTexColorMod(bool bOn, BYTE R, BYTE G, BYTE B) override;
    void SetSubMount() override;
    void SetSubDismount() override;
    void SetSubCoMount() override;
    void SetSubDisCoMount() override;
    void SetSubScaleFactor(FLOAT Scale) override;

    // --- What the statuses and the notifies ask of the NPC ---
    void StatusKnockDown(bool bKnockDown, bool bAnim);
    void StatusDazingAnim(BYTE Anim);
    // bBack: the NPC's own form again.
    void NpcTransform(bool bBack);
    // The size in percent that a transformation status gives the NPC's type
    // (0: none).
    WORD GetTransformScale() const;
    void HitEffectSoundNotify(INT HitCount, bool bHitFlag, bool bLastHit, USound* Sound, USound* Sound3,
                              FLOAT Volume, INT Radius);
    // Loads the mesh of the NPC client record of a layout (comes with the
    // NPC data).
    static void PrecacheNpcResource(WORD LayoutIndex, WORD Variant);

    WORD NpcType{};
    WORD Variant{};
    WORD LayoutIndex{};
    WORD ModelID{};
    BYTE ServiceType{};
    BYTE AttackMode{}; // 1-2 friendly talk, 3, 4, 5, 7 attackable
    BYTE Camp{};
    BYTE NPCMode{};
    bool bDead{};
    bool bFighting{};
    bool bPawnMade{};
    bool bEyesOpen{true};
    WORD NpcRadius{};
    FVector SpawnLocation{};
    FRotator SpawnRotation{};
    AActor* HeldActor{};  // the actor the NPC's pawn holds
    AActor* ExtraActor{}; // a further actor shown with the NPC
    FLOAT SpeechTimer{};
    FLOAT SpeechShowTime{};
    BYTE bTransformed{};
};
