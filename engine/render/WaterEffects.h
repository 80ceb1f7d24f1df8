// The rules both kinds of water body share (fluid surfaces and static-mesh
// water): how deep a pawn stands, the effect references loaded by name,
// which water body a pawn belongs to as it enters and leaves, and the effect
// step that gives the pawns in the water their splash, ring and wet steps.
#pragma once

#include "Engine.h"

class AEmitter;

namespace ZkWater
{
// Depth states a pawn keeps in FluidState.
enum EFluidState : BYTE
{
    FS_None = 0,
    FS_Shallow = 1,
    FS_Deep = 2,
};

// The state of water at world height Water for a pawn whose root is at
// height Root, of collision height Collision: shallow while the water lies
// below the root by less than 0.9 of it, deep while it lies above by less
// than 0.6 of it, else none.
BYTE DepthState(FLOAT Water, FLOAT Root, FLOAT Collision);

// The effect references of a water body; the empty ones are loaded by name
// in the order move, deep, stand, footstep. False at the first that fails
// to load (the later ones stay empty).
struct FWaterEffectRefs
{
    UClass*& MoveEffect;
    UClass*& DeepEffect;
    UClass*& StandEffect;
    USound*& StepSound;
};
bool LoadWaterEffects(const FWaterEffectRefs& Refs);
// Both effect scales kept to 0.1..10.
void ClampEffectScale(FLOAT& Scale);

// The number and height of a water body; false for an actor that is none.
bool GetWaterBody(AActor* Actor, BYTE& Flag, FLOAT& Height);

// The script natives' rules. A pawn entering the body is given its number
// when it has none, or when the body lies above another it touches; a pawn
// leaving loses its effects and sound and moves to the highest water body
// it still touches (none: 0). Non-pawns are left alone.
void AttachWaves(AActor* Body, AActor* Other);
void DetachWaves(AActor* Body, AActor* Other);

// What the effect step needs of one water body.
struct FWaterBodyView
{
    AActor* Body;
    BYTE Flag;
    UClass* MoveEffect;
    UClass* DeepEffect;
    UClass* StandEffect;
    USound* StepSound;
    FLOAT MoveScale;
    FLOAT StandScale;
    // The water point under the pawn; writes the pawn's FluidState.
    void (*PosHeight)(AActor* Body, APawn* Pawn, FVector& Out);
};
// One effect step over the pawns touching the body.
void UpdateWaterEffects(const FWaterBodyView& View);
} // namespace ZkWater
