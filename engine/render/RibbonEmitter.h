// A trail strip behind a moving thing (a swing, a limb, a flying effect):
// one head particle and a list of sampled points, newest first, shortened
// over time and drawn as a textured strip of quads, optionally as several
// sheets crossed around the strip's own direction.
#pragma once

#include "Emitter.h"
#include "RenderResources.h"

#pragma pack(push, 4)
// One sample of the ribbon. The strip at a point runs from Location +
// AxisNormal * Width * (1 - WidthSplit) to Location - AxisNormal * Width *
// WidthSplit; a zero axis means no point.
struct FRibbonPoint
{
    FVector Location;
    FVector AxisNormal;
    FLOAT Width = 0.f;
};
static_assert(sizeof(FRibbonPoint) == 28);

// One vertex of the drawn strip.
struct FRibbonVertex
{
    FVector Position;
    DWORD Color = 0;
    FLOAT U = 0.f, V = 0.f;
};
static_assert(sizeof(FRibbonVertex) == 24);
#pragma pack(pop)

// The strip's vertices as a dynamic vertex stream: float3 position, diffuse
// colour, float2 texture coordinate 0.
class FRibbonVertexStream
{
public:
    TArray<FRibbonVertex> Vertices;
    QWORD CacheId = MakeCacheID(CID_RenderVertices);
    INT Revision = 1;

    INT GetSize() const { return Vertices.Num() * static_cast<INT>(sizeof(FRibbonVertex)); }
    INT GetStride() const { return sizeof(FRibbonVertex); }
    INT GetComponentCount() const { return 3; }
    void GetStreamData(void* Dest) const;
};

// Where a new point's axis comes from.
enum EPointAxis
{
    PAXIS_OwnerX = 0,
    PAXIS_OwnerY = 1,
    PAXIS_OwnerZ = 2,
    PAXIS_BoneToBone = 3,
    PAXIS_StartBoneDirection = 4,
    PAXIS_AxisNormal = 5,
};

class ENGINE_API URibbonEmitter : public UParticleEmitter
{
    DECLARE_CLASS(URibbonEmitter, UParticleEmitter, Engine)
public:
    // Saved settings.
    FLOAT SampleInterval = 0.05f;
    FLOAT SpareInterval = 0.f;
    INT MaxPoints = 20;
    FLOAT RibbonWidth = 20.f;
    BYTE PointAxisSource = PAXIS_OwnerZ;
    FVector AxisNormal{0.f, 0.f, 1.f};
    FLOAT MinSampleDistance = 1.f;
    FLOAT MinSampleAxisDot = 0.99f;
    FLOAT WidthSplit = 0.f;
    FLOAT TextureUScale = 1.f;
    FLOAT TextureVScale = 1.f;
    INT SheetCount = 1;
    TArray<FLOAT> SheetScales;
    FVector StartBoneOffset;
    FVector EndBoneOffset;
    FName StartBoneName;
    FName EndBoneName;
    // Index 0 the head (current position), then newest to oldest.
    TArray<FRibbonPoint> RibbonPoints;
    DWORD bSampling : 1 = 1;
    DWORD bShrinkWhenIdle : 1 = 0;
    DWORD bShrinkWhenStopped : 1 = 0;
    DWORD bShrinkWithLifetime : 1 = 0;
    DWORD bTextureUByLength : 1 = 0;
    DWORD bScaleSheets : 1 = 0;
    DWORD bFollowBones : 1 = 0;
    DWORD bWidthFromBones : 1 = 0;

    // Run-time state.
    FLOAT SampleTimer = 0.f;
    FLOAT CurrentInterval = 0.f;
    INT ActiveSheetCount = 1;
    FRibbonPoint LastSample;
    DWORD bShrinkTimed : 1 = 0;
    DWORD bShrinking : 1 = 0;

    URibbonEmitter() { MaxParticles = 1; }
    void PostLoad() override;
    void PostEditChange() override;
    void Initialize(INT Count) override;
    void CleanUp() override;
    void SpawnParticle(INT ParticleIndex, FLOAT SpawnTime, INT Flags, INT SpawnFlags,
                       const FVector& LocalLocationOffset) override;
    INT UpdateParticles(FLOAT DeltaTime) override;
    INT RenderParticles(FDynamicActor* DynActor, FLevelSceneNode* SceneNode, TList<FDynamicLight*>* Lights,
                        FRenderInterface* RI) override;
    virtual void GetNewRibbonPoint(FVector* Location, FVector* Axis, FLOAT* Width);
    virtual FLOAT GetGlobalScale(FLOAT RelativeAge);
    virtual FLOAT GetPointScale(FLOAT /*RelativeAge*/, INT /*Index*/) { return 1.f; }

protected:
    // The head particle when it is alive, else null.
    FParticle* ActiveHead();
    // The actor that relative coordinates are taken against.
    AActor* ReferenceActor() const;
    // The head follows the actor; the box grows over Points. The point list
    // operations are built for the plain and the extended point
    // (RibbonSampleList.h).
    template <class TPoint> void PlaceHeadAndBounds(const TArray<TPoint>& Points);
    // Steps 3b to 3f of the update on Points with Last its last stored
    // sample: the head, the drift, storing a sample, the idle shrink and the
    // point limit.
    template <class TPoint>
    void AddSample(TArray<TPoint>& Points, TPoint& Last, const FVector& Location, const FVector& Axis,
                   FLOAT Width, FLOAT DeltaTime);
    void AddSample(const FVector& Location, const FVector& Axis, FLOAT Width, FLOAT DeltaTime)
    {
        AddSample(RibbonPoints, LastSample, Location, Axis, Width, DeltaTime);
    }
    // The update while not sampling or killed: one point less an interval.
    template <class TPoint> void ShrinkStopped(TArray<TPoint>& Points, FLOAT DeltaTime);
    void ShrinkStopped(FLOAT DeltaTime) { ShrinkStopped(RibbonPoints, DeltaTime); }
    // The axis of EPointAxis for the sources that need no bones.
    FVector AxisFromSource() const;
    // Draws Points as the strip; Colour overrides the head's colour. Returns
    // the segments drawn over all sheets.
    INT DrawRibbon(const TArray<FRibbonPoint>& Points, const FColor* Colour, FRenderInterface* RI);
};

// Normalised when its squared length is at least 1e-8, else zero.
inline FVector RibbonSafeNormal(const FVector& V)
{
    const FLOAT S = V.SizeSquared();
    return S < 1e-8f ? FVector() : V / appSqrt(S);
}
