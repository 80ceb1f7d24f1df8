// The game's animation notifies: objects at a frame of an animation whose
// Notify the animation playback calls with the playing instance and its
// actor. They chain the next animation, sheathe the weapon, spawn effects at
// the owner's scale, fade or rescale the role, leave after-images and play
// the motion, hurt and hit sounds (the hit one also delivers the hit). Their
// properties are the script classes' and edited in the animation data; the
// content catalogue gives them by name (sounds as "Package.Name", the hit
// notify's flags as bHitFlag and bLastHit).
#pragma once

#include "Mesh.h"

class USound;

class ENGINE_API UZkAnimNotify_Next : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_Next, UAnimNotify, Engine)
public:
    FString NextAnim;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

class ENGINE_API UZkAnimNotify_Sheathe : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_Sheathe, UAnimNotify, Engine)
public:
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

// The engine's effect notify with the owner's size applied.
class ENGINE_API UZkAnimNotify_ScaleEffect : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_ScaleEffect, UAnimNotify, Engine)
public:
    UClass* EffectClass = nullptr;
    FName EffectBone;
    FVector OffsetLocation;
    FRotator OffsetRotation;
    UBOOL bAttach = 0;
    FName EffectTag;
    FLOAT EffectDrawScale = 1.f;
    FVector EffectDrawScale3D{1.f, 1.f, 1.f};
    AActor* LastSpawnedEffect = nullptr; // set in the editor only
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

class ENGINE_API UZkAnimNotify_FadeEffect : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_FadeEffect, UAnimNotify, Engine)
public:
    BYTE FadeType = 0; // _FadeType
    FLOAT FadeLength = 0.f;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

class ENGINE_API UZkAnimNotify_Phantom : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_Phantom, UAnimNotify, Engine)
public:
    FLOAT PhantomTime = 0.f;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

class ENGINE_API UZkAnimNotify_Scale : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_Scale, UAnimNotify, Engine)
public:
    FLOAT NewScale = 1.f;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

class ENGINE_API UZkAnimNotify_HurtSound : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_HurtSound, UAnimNotify, Engine)
public:
    USound* HurtSound1 = nullptr;
    USound* HurtSound2 = nullptr;
    USound* HurtSound3 = nullptr;
    FLOAT Volume = 1.f;
    INT Radius = 0; // 0: the engine's default radius
    void Serialize(FArchive& Ar) override;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

class ENGINE_API UZkAnimNotify_MotionSound : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_MotionSound, UAnimNotify, Engine)
public:
    // 1 to 3: one of that many sounds; otherwise the chance in percent of
    // the first.
    INT SoundChoice = 0;
    USound* MotionSound1 = nullptr;
    USound* MotionSound2 = nullptr;
    USound* MotionSound3 = nullptr;
    FLOAT Volume = 1.f;
    INT Radius = 0;
    void Serialize(FArchive& Ar) override;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};

class ENGINE_API UZkAnimNotify_HitEffectSound : public UAnimNotify
{
    DECLARE_CLASS(UZkAnimNotify_HitEffectSound, UAnimNotify, Engine)
public:
    enum
    {
        HIT_Flag = 0x1,
        HIT_Last = 0x2,
    };
    INT HitCount = 0;
    DWORD HitFlags = 0; // HIT_Flag, HIT_Last
    INT ScriptValue = 0;
    USound* HitSound1 = nullptr;
    USound* HitSound2 = nullptr;
    USound* HitSound3 = nullptr;
    FLOAT Volume = 1.f;
    INT Radius = 0;
    void Serialize(FArchive& Ar) override;
    void Notify(UMeshInstance* Instance, AActor* Owner) override;
};
