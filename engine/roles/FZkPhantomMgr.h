// The after-images that fast moves, statuses and martial arts leave behind
// a role: copies of its pawn that stay where it was and fade away.
#pragma once

#include "Core.h"

class AActor;
class APawn;
class AZkAvatarMesh;
class UMeshInstance;
class UTexture;

// How a copy looks: its pawn's own materials (0), or one glowing skin on
// every material (1). Other values look as 0.
enum PhantomType : INT
{
    PHANTOM_Plain = 0,
    PHANTOM_Fade = 1, // the glowing copy
};

// Where an animated copy stands: at its pawn (0), or where the caller says
// (any other value).
enum PhantomPositioningType : INT
{
    PHANTOMPOS_AtPawn = 0,
    PHANTOMPOS_Given = 1,
};

// One after-image: a frozen copy of the pawn's pose, or a copy that plays one
// sequence first; either fades from alpha 180 to 0 over Duration seconds.
class ENGINE_API FZkPhantom
{
public:
    // A frozen copy; an invalid pawn (null, no mesh, hidden) gives an empty
    // phantom (Duration 0) that the manager drops at its next tick.
    FZkPhantom(AActor* Pawn, FLOAT Seconds, PhantomType InType);
    // A copy that plays Anim on channel 0 at Rate before it fades; one whose
    // sequence does not start fades at once.
    FZkPhantom(APawn* Pawn, FLOAT Seconds, PhantomType InType, FName Anim, FLOAT Rate,
               PhantomPositioningType Positioning, FVector Location, FRotator Rotation);
    ~FZkPhantom();
    FZkPhantom(const FZkPhantom&) = delete;
    FZkPhantom& operator=(const FZkPhantom&) = delete;

    // The copy of Source (and of everything attached to it), hung on Parent
    // at Source's bone when there is a parent; null for a source with no
    // mesh or hidden, or when the level spawns nothing.
    AActor* SpawnPhantom(AActor* Source, AActor* Parent, PhantomType InType);
    void Tick(FLOAT DeltaSeconds);
    // The copy's draw alpha (and glow), down its attachment tree.
    void SetFadeAlphaValue(AActor* Actor, BYTE Alpha);
    // Destroys a copy and everything attached to it.
    void DestroyPhantom(AActor* Actor);

    AZkAvatarMesh* PhantomActor{};
    FLOAT Duration{};
    FLOAT Elapsed{};
    PhantomType Type{PHANTOM_Plain};
    BYTE bAnimated{};
    UMeshInstance* AnimInstance{};

private:
    // Places the copy at the pawn (raised by 3) or at the given place.
    void PlaceCopy(AActor* Pawn, bool bAtPawn, FVector Location, FRotator Rotation);
};

class ENGINE_API FZkPhantomMgr
{
public:
    FZkPhantomMgr();
    ~FZkPhantomMgr();
    FZkPhantomMgr(const FZkPhantomMgr&) = delete;
    FZkPhantomMgr& operator=(const FZkPhantomMgr&) = delete;

    // Fades every phantom; one whose fade has run out goes.
    void Tick(FLOAT DeltaSeconds);
    // Leaves a frozen after-image of the pawn that fades over Seconds.
    void AddPhantom(APawn* Pawn, FLOAT Seconds, PhantomType Type);
    // Leaves an after-image that plays Anim first, then fades over Seconds.
    void AddAnimatedPhantom(APawn* Pawn, FLOAT Seconds, PhantomType Type, FName Anim, FLOAT Rate,
                            PhantomPositioningType Positioning, FVector Location, FRotator Rotation);
    // Destroys every phantom.
    void Reset();

    // The glowing skin of type 1 copies ("DOVEzidazoro.BLUESKIN"), kept from
    // garbage collection; null when it does not load.
    UTexture* PhantomSkin{};
    TArray<FZkPhantom*> Phantoms;
};
