// The game's fields and members of AFluidSurfaceInfo, included at the end of
// the class: the water body's number and height, and the effects it gives
// the pawns in it (moving in shallow or deep water, standing) with the own
// pawn's wet footsteps.

// Effect classes and the footstep sound; empty ones are loaded by name at
// initialisation.
UClass* WaterMoveEffect = nullptr;
FLOAT MoveEffectScale = 1.f;
UClass* WaterDeepEffect = nullptr;
class USound* WaterStepSound = nullptr;
UClass* WaterStandEffect = nullptr;
FLOAT StandEffectScale = 1.f;
// The water body's number in its level (1..255, 0 not numbered) and its
// world height (0 until the first pawn enters).
BYTE FluidSurfaceFlag = 0;
FLOAT SurfaceHeight = 0.f;

void SetFluidSurfaceFlag(BYTE Flag)
{
    FluidSurfaceFlag = Flag;
}
// The water point under the pawn (Out) and its depth state, which the pawn
// keeps in FluidState.
void GetFSPosHeight(APawn* Pawn, FVector& Out);
// The flat quad drawn at the lowest physics detail: four vertices and six
// indices.
void SimpleFillVertexBuffer(void* Dest);
void SimpleFillIndexBuffer(void* Dest);
// The references the surface keeps loaded.
void SerializeWaterRefs(FArchive& Ar);
// The script natives (parameter: the actor).
static void execSetWaveAttachment(UObject* Self, void* Parms);
static void execDelWaveAttachment(UObject* Self, void* Parms);
