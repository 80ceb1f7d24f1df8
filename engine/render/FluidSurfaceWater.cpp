// The game's part of the engine's fluid surface: its effect references and
// number, the water point under a pawn, the natives that tie pawns to the
// water body, the effect step before each simulation step, and the flat
// quad that stands for the whole grid at the lowest physics detail.
#include "Emitter.h"
#include "Pawn.h"
#include "Sound.h"
#include "WorldActors.h"
#include "render/WaterEffects.h"

#include <cstring>

namespace
{
// The vertex and index streams of the flat quad.
constexpr INT FlatVertices = 4;
constexpr INT FlatIndices = 6;

// An actor without a level counts as not being at low detail.
bool AtLowDetail(const AActor* Actor)
{
    return Actor->Level && Actor->Level->PhysicsDetailLevel == PDL_Low;
}

// A plain function in the form the effect step calls back. The cast holds because
// GameUpdateSimulation passes this fluid along with the function.
void FluidPosHeight(AActor* Body, APawn* Pawn, FVector& Out)
{
    static_cast<AFluidSurfaceInfo*>(Body)->GetFSPosHeight(Pawn, Out);
}
} // namespace

void AFluidSurfaceInfo::GameInit()
{
    if (GIsEditor)
        return;
    if (!ZkWater::LoadWaterEffects({WaterMoveEffect, WaterDeepEffect, WaterStandEffect, WaterStepSound}))
        return;
    ZkWater::ClampEffectScale(MoveEffectScale);
    ZkWater::ClampEffectScale(StandEffectScale);
    // Zero marks the height as not yet taken; execSetWaveAttachment then fills it in.
    SurfaceHeight = 0.f;
}

// Finds the grid cell under the pawn's root, blends its four corner heights and grades the pawn's
// depth from the result. Out and FluidState get their "no water" values first, so every early
// return leaves a valid answer: a point 3000 below the root and FS_None.
void AFluidSurfaceInfo::GetFSPosHeight(APawn* Pawn, FVector& Out)
{
    guard(AFluidSurfaceInfo::GetFSPosHeight);
    const FVector Root = Pawn->GetRootLocation();
    Out = FVector(0.f, 0.f, Root.Z - 3000.f);
    Pawn->FluidState = ZkWater::FS_None;
    const TArray<FLOAT>& Heights = GetShownHeights();
    // The spacing is divided by, a cell needs two points each way, and the height index below
    // relies on the array matching the grid.
    if (FluidGridSpacing <= 0.f || FluidXSize < 2 || FluidYSize < 2 ||
        Heights.Num() != FluidXSize * FluidYSize)
        return;
    const FVector Local = WorldToLocal().TransformFVector(Root);
    const FLOAT GX = (Local.X - FluidOrigin.X) / FluidGridSpacing;
    const FLOAT GY = (Local.Y - FluidOrigin.Y) / FluidGridSpacing;
    // Compared as floats first: the cell is the truncated grid position, so
    // a point less than a cell before the first column still takes cell 0.
    if (!(GX > -1.f && GY > -1.f && GX < FluidXSize - 1 && GY < FluidYSize - 1))
        return;
    // With origin 0 and spacing 50, a local X of 130 gives GX 2.6: column 2, fraction 0.6. Since
    // GX is below FluidXSize - 1, column IX + 1 still exists; ten columns allow IX up to 8.
    const INT IX = static_cast<INT>(GX), IY = static_cast<INT>(GY);
    const FLOAT FX = GX - IX, FY = GY - IY;
    const INT i = IY * FluidXSize + IX;
    const FLOAT H00 = Heights(i), H10 = Heights(i + 1);
    const FLOAT H01 = Heights(i + FluidXSize), H11 = Heights(i + FluidXSize + 1);
    // Blends along X on both rows, then along Y between them. Corner heights 0 and 10 at fraction
    // 0.6 give 6. Before the first column the fraction is negative, so the slope of cell 0 is
    // carried on outwards.
    const FLOAT Near = H00 + FX * (H10 - H00);
    const FLOAT Far = H01 + FX * (H11 - H01);
    const FLOAT H = (Near + FY * (Far - Near)) * FluidHeightScale;
    const FLOAT Water = LocalToWorld().TransformFVector(FVector(0.f, 0.f, H)).Z;
    const BYTE State = ZkWater::DepthState(Water, Root.Z, Pawn->CollisionHeight);
    if (State == ZkWater::FS_None)
        return;
    // The point lies straight above or below the pawn's root, one unit over the water.
    Out = FVector(Root.X, Root.Y, Water + 1.f);
    Pawn->FluidState = State;
    unguard;
}

// Dest must have room for four vertices. Their order is min-min, max-min, min-max, max-max in X
// and Y, which the indices of SimpleFillIndexBuffer depend on.
void AFluidSurfaceInfo::SimpleFillVertexBuffer(void* Dest)
{
    FColor Color = VertexColor;
    Color.A = 0;
    const FBox& B = FluidBoundingBox;
    const FLOAT Z = FluidOrigin.Z;
    const FFluidSurfaceVertex Quad[FlatVertices] = {
        {FVector(B.Min.X, B.Min.Y, Z), FVector(0, 0, 1), Color, UOffset, VOffset},
        {FVector(B.Max.X, B.Min.Y, Z), FVector(0, 0, 1), Color, UOffset + UTiles, VOffset},
        {FVector(B.Min.X, B.Max.Y, Z), FVector(0, 0, 1), Color, UOffset, VOffset + VTiles},
        {FVector(B.Max.X, B.Max.Y, Z), FVector(0, 0, 1), Color, UOffset + UTiles, VOffset + VTiles},
    };
    std::memcpy(Dest, Quad, sizeof(Quad));
}

void AFluidSurfaceInfo::SimpleFillIndexBuffer(void* Dest)
{
    // Two triangles that share the diagonal from corner 0 to corner 3 and run the same way round;
    // changing one alone would turn its face over.
    const WORD Indices[FlatIndices] = {0, 3, 1, 0, 2, 3};
    std::memcpy(Dest, Indices, sizeof(Indices));
}

UBOOL AFluidSurfaceInfo::GameUpdateSimulation(FLOAT)
{
    if (AtLowDetail(this))
        return 0;
    // The move and stand effects are both required here; the deep effect and the step sound are
    // passed on even when they are null.
    if (WaterMoveEffect && WaterStandEffect)
        ZkWater::UpdateWaterEffects({this, FluidSurfaceFlag, WaterMoveEffect, WaterDeepEffect,
                                     WaterStandEffect, WaterStepSound, MoveEffectScale, StandEffectScale,
                                     &FluidPosHeight});
    return 1;
}

UBOOL AFluidSurfaceInfo::GamePlingVertex()
{
    return !AtLowDetail(this);
}

// Size is set even when Dest is null, so a caller can ask for the size first and fill later. Above
// low detail it returns 0 and leaves Size untouched.
UBOOL AFluidSurfaceInfo::GameVertexStream(void* Dest, INT& Size)
{
    if (!AtLowDetail(this))
        return 0;
    Size = FlatVertices * sizeof(FFluidSurfaceVertex);
    if (Dest)
        SimpleFillVertexBuffer(Dest);
    return 1;
}

UBOOL AFluidSurfaceInfo::GameIndexStream(void* Dest, INT& Size)
{
    if (!AtLowDetail(this))
        return 0;
    Size = FlatIndices * sizeof(WORD);
    if (Dest)
        SimpleFillIndexBuffer(Dest);
    return 1;
}

// Keep this order: an archive that stores the references reads them back in the same sequence.
void AFluidSurfaceInfo::SerializeWaterRefs(FArchive& Ar)
{
    SerializeRef(Ar, WaterMoveEffect);
    SerializeRef(Ar, WaterDeepEffect);
    SerializeRef(Ar, WaterStandEffect);
    SerializeRef(Ar, WaterStepSound);
}

// Parms starts with the actor pointer. Null and actors that are not pawns are ignored.
void AFluidSurfaceInfo::execSetWaveAttachment(UObject* Self, void* Parms)
{
    guard(AFluidSurfaceInfo::execSetWaveAttachment);
    auto* Fluid = static_cast<AFluidSurfaceInfo*>(Self);
    AActor* Other = *static_cast<AActor**>(Parms);
    if (!Other || !Other->IsAPawn())
        return;
    // The height comes from the first point of the grid, once.
    if (Fluid->SurfaceHeight == 0.f)
    {
        const TArray<FLOAT>& Heights = Fluid->GetShownHeights();
        const FLOAT First = Heights.Num() ? Heights(0) : 0.f;
        // An empty grid uses local height 0. A surface whose world height comes out as exactly 0
        // still looks unset and is worked out again on the next call.
        Fluid->SurfaceHeight = Fluid->LocalToWorld().TransformFVector(FVector(0.f, 0.f, First)).Z;
    }
    ZkWater::AttachWaves(Fluid, Other);
    unguard;
}

void AFluidSurfaceInfo::execDelWaveAttachment(UObject* Self, void* Parms)
{
    guard(AFluidSurfaceInfo::execDelWaveAttachment);
    ZkWater::DetachWaves(static_cast<AActor*>(Self), *static_cast<AActor**>(Parms));
    unguard;
}

namespace
{
// The comma expression runs both AddEvent calls while static objects are initialised and then
// yields true; the variable exists to trigger them.
const bool Registered = (AFluidSurfaceInfo::StaticClass()->AddEvent(
                             FName(TEXT("SetWaveAttachment")), &AFluidSurfaceInfo::execSetWaveAttachment),
                         AFluidSurfaceInfo::StaticClass()->AddEvent(
                             FName(TEXT("DelWaveAttachment")), &AFluidSurfaceInfo::execDelWaveAttachment),
                         true);
} // namespace
