// The game's extended ribbons (weapon trails): a base that takes its point
// from two bones along the weapon, knows how many curve points to insert
// between two samples and fades its own colour once it is told to die; A
// smooths its samples with Hermite points, B keeps key points and cuts its
// trail to a length. Both sample only in frames in which they are drawn.
#pragma once

#include "render/RibbonEmitter.h"

#include <vector>

// How a trim value gives an offset along the bone axis (other values:
// absolute).
enum ERibbonTrimMode
{
    RTRIM_ScaleWidth = 0,
    RTRIM_AddWidth = 1,
    RTRIM_AddBoneDistance = 2,
    RTRIM_Absolute = 3,
};

// How many points go between two neighbouring points.
enum EInterPointMode
{
    IPM_Fixed = 0,
    IPM_ArcLength = 1,
    IPM_FirstStep = 2,
    IPM_FrameRate = 3,
    IPM_FrameRateSafe = 4,
};

class ENGINE_API URibbonEmitterEx_Base : public URibbonEmitter
{
    DECLARE_CLASS(URibbonEmitterEx_Base, URibbonEmitter, Engine)
public:
    // Saved settings.
    UBOOL bTrimToBones = 0;
    BYTE StartTrimMode = RTRIM_Absolute;
    BYTE EndTrimMode = RTRIM_AddBoneDistance;
    FLOAT StartTrim = 0.f;
    FLOAT EndTrim = 0.f;
    BYTE InterPointMode = IPM_Fixed;
    INT InterPointNum = 0;
    FLOAT InterPointSpacing = 10.f;
    INT LengthSteps = 4;
    INT MaxInterPoints = 8;
    INT MinInterPoints = 0;
    INT LowFrameRate = 15;
    INT HighFrameRate = 60;
    // Colour units lost a second while dying; a channel at or below the
    // threshold ends the ribbon.
    FLOAT FadeSpeed = 255.f;
    FLOAT FadeThreshold = 0.f;
    UBOOL bAnchorAtEndBone = 0;
    FLOAT WidthScale = 1.f;
    UBOOL bStopSamplingWhenDying = 0;
    INT ColorR = 255;
    INT ColorG = 255;
    INT ColorB = 255;
    INT ColorA = 255;

    // Run-time state.
    UBOOL bRenderUpdate = 0; // set while the render runs the update
    FLOAT LastDeltaTime = 0.f;
    // The segment being filled: its ends, their neighbours and tangents,
    // and the same for the edges (Location + AxisNormal * Width).
    FVector PrevLocation, CurLocation, NextLocation, AfterNextLocation;
    FVector CurTangent, NextTangent;
    FVector PrevEdge, CurEdge, NextEdge, AfterNextEdge;
    FVector CurEdgeTangent, NextEdgeTangent;
    // B's: the count of the key list being worked on (later of the trail),
    // and the key point that starts the segment being filled.
    INT KeyPointCount = 0, CurrentSegment = 0;
    INT InterPointCount = 0;
    INT FrameRateEstimate = 0;
    INT FrameRateEstimateSafe = 0;
    UBOOL bDying = 0;    // set by the ribbon-effect manager
    UBOOL bFinished = 0; // the fade is done; the manager destroys the actor
    FLOAT StartTrimOffset = 0.f;
    FLOAT EndTrimOffset = 0.f;

    // The last frame times averaged over all extended ribbons of the program.
    static FLOAT AverageFrameTime;

    void Initialize(INT Count) override;
    // The sampling of A and B, in place of GetNewRibbonPoint.
    void GetNewRibbonPointEx(FVector* Location, FVector* Axis, FLOAT* Width);
    static FVector FVector3Hermite(const FVector* P0, const FVector* T0, const FVector* P1, const FVector* T1,
                                   FLOAT t);
    // The points to insert in the segment of the working vectors, by
    // InterPointMode (the callers clamp it).
    INT ComputeInterPointCount() const;

protected:
    // The tick's fade of the own colour while dying.
    void FadeOwnColour(FLOAT DeltaTime);

private:
    FLOAT TrimOffset(BYTE Mode, FLOAT Value, FLOAT Width, FLOAT BoneDistance) const;
    FLOAT CurveLength(const FVector& P0, const FVector& T0, const FVector& P1, const FVector& T1) const;
    FLOAT CurveFirstStep(const FVector& P0, const FVector& T0, const FVector& P1, const FVector& T1) const;
};

class ENGINE_API URibbonEmitterEx_A : public URibbonEmitterEx_Base
{
    DECLARE_CLASS(URibbonEmitterEx_A, URibbonEmitterEx_Base, Engine)
public:
    // The drawn copy of RibbonPoints with the inserted points, head first.
    TArray<FRibbonPoint> AdjustedPoints;

    INT UpdateParticles(FLOAT DeltaTime) override;
    INT RenderParticles(FDynamicActor* DynActor, FLevelSceneNode* SceneNode, TList<FDynamicLight*>* Lights,
                        FRenderInterface* RI) override;
    void AdjustRibbonByBonePointInterpolation();
};

#pragma pack(push, 4)
// One point of B's trail: a ribbon point with its flags, the number of
// filled points that follow a key point in the trail, and the texture U a
// point keeps once it is given one.
struct FRibbonPointEx
{
    enum
    {
        RPF_Interpolated = 0x1,  // in KeyPoints: the segment from this key is filled
        RPF_TexCoordFixed = 0x2, // in TrailPoints: StoredU holds the point's U
    };
    FVector Location;
    FVector AxisNormal;
    FLOAT Width = 0.f;
    DWORD Flags = 0;
    INT KeyInterCount = 0;
    FLOAT StoredU = 0.f;

    FVector Edge() const { return Location + AxisNormal * Width; }
};
static_assert(sizeof(FRibbonPointEx) == 40);
#pragma pack(pop)

enum ERibbonDrawMode
{
    RDM_Strip = 0,
    RDM_StripWire = 1,
    RDM_CrossLines = 2,
    RDM_AlternateTriangles = 3,
    RDM_HeadFan = 4,
    RDM_Billboards = 5,
    RDM_BoxStrands = 6,
};

enum ERibbonTexCoordMode
{
    RTC_Default = 0,
    RTC_PerSegment = 1,
    RTC_ByLength = 2,
    RTC_Sticky = 3,
    RTC_Hidden = 4,
};

enum ERibbonInterpolation
{
    RINT_None = 0,
    RINT_Linear = 1,
    RINT_Hermite = 2,
    RINT_ByBonePoint = 3,
};

class UFinalBlend;

class ENGINE_API URibbonEmitterEx_B : public URibbonEmitterEx_Base
{
    DECLARE_CLASS(URibbonEmitterEx_B, URibbonEmitterEx_Base, Engine)
public:
    // Saved settings.
    BYTE DrawMode = RDM_Strip;
    FLOAT BillboardSize = 10.f; // half size of a billboard and of the strand square
    INT SamplePointCount = 8;   // evenly spaced points of draw modes 5 and 6
    UBOOL bShrinkBillboards = 0;
    BYTE TexCoordMode = RTC_Default;
    FLOAT TexTileLength = 100.f; // ribbon length a texture repeat
    FLOAT TexVMax = 1.f;         // V of the second edge
    BYTE InterpolationType = RINT_Hermite;
    // The tangents' neighbour sources (0 to 4), their reversal (1) and
    // factors.
    BYTE CurTangentSource = 0, NextTangentSource = 0, CurEdgeTangentSource = 0, NextEdgeTangentSource = 0;
    BYTE CurTangentNegate = 0, NextTangentNegate = 0, CurEdgeTangentNegate = 0, NextEdgeTangentNegate = 0;
    FLOAT CurTangentScale = 1.f, NextTangentScale = 1.f, CurEdgeTangentScale = 1.f,
          NextEdgeTangentScale = 1.f;
    UBOOL bClampLength = 0;
    FLOAT MaxLength = 1000.f;
    FLOAT MinLength = 0.f;
    FLOAT LengthDecayRate = 0.f; // length units lost a second
    UBOOL bStepLengthDecay = 0;
    FLOAT LengthDecayFactor = 0.5f;
    FLOAT LengthDecayInterval = 0.1f; // seconds a step
    FLOAT DeadLength = 0.f;           // at or below it the ribbon is finished
    INT SheetAngle = 0;               // angle step between the sheets of the strips
    UBOOL bOverrideMaterial = 0;
    UFinalBlend* OverrideMaterial = nullptr;
    BYTE OverrideBlending = 0;
    UBOOL bFadeAlongRibbon = 0;

    // Run-time state, newest first in every list.
    TArray<FRibbonPointEx> RibbonPointsEx; // the samples, head first (in place of RibbonPoints)
    TArray<FRibbonPointEx> KeyPoints;
    TArray<FRibbonPointEx> TrailPoints; // each key point followed by its filled points
    TArray<FRibbonPointEx> DrawPoints;  // the trail cut to RibbonLength; strand 0 of the box strands
    TArray<FRibbonPointEx> StrandPoints1, StrandPoints2, StrandPoints3, StrandPoints4, StrandPoints5;
    TArray<FVector> SamplePoints;
    FRibbonPointEx LastSampleEx;
    FLOAT RibbonLength = 0.f; // measured along the edge points
    FLOAT LengthDecayTimer = 0.f;
    UBOOL bLengthDecayedInRender = 0;

    INT UpdateParticles(FLOAT DeltaTime) override;
    INT RenderParticles(FDynamicActor* DynActor, FLevelSceneNode* SceneNode, TList<FDynamicLight*>* Lights,
                        FRenderInterface* RI) override;
    // Fills the trail from the samples by InterpolationType.
    void ProcessInterpolation();
    void RibbonLinearInterpolation();
    void RibbonHermiteInterpolation();
    void RibbonByBonePointInterpolation();
    // The four tangents of CurrentSegment from the working vectors.
    void GetByBoneST1T2ET1T2();
    // InterPointCount for the current segment, at least 1.
    void GetAdjustInterPointNum();

private:
    // The update's parts (RibbonExB.cpp).
    void DecayLength(FLOAT DeltaTime);
    void FadeWhileDying(FLOAT DeltaTime);
    void MeasureLength(FLOAT DeltaTime);
    void BuildDrawnList();
    void ShortenTrail(INT Cut, INT Keys);
    // The fills (RibbonExBInterpolation.cpp).
    void InterpolateTrail(BYTE Type);
    void FillSegment(BYTE Type, INT Segment, INT TrailIndex);
    void LoadWorkingVectors(BYTE Type, INT Segment, INT TrailIndex);
    // The drawing (RibbonExBRender.cpp, RibbonExBBillboards.cpp,
    // RibbonExBSubmit.cpp), with what a frame's passes share.
    struct FDrawFrame
    {
        FLevelSceneNode* SceneNode = nullptr;
        FRenderInterface* RI = nullptr;
        FLOAT RelativeAge = 0.f;
        FLOAT GlobalScale = 1.f;
    };
    FColor PointColour(INT k, INT m) const;
    INT DrawStrip(const FDrawFrame& Frame, const TArray<FRibbonPointEx>& Points, INT Sheet, bool bStripPass);
    void ApplyTexCoordMode(TArray<FRibbonVertex>& V, INT n, const std::vector<FLOAT>& Length1);
    void StickyTexCoords(TArray<FRibbonVertex>& V, INT n, FLOAT PerTile);
    INT DrawBillboards(const FDrawFrame& Frame);
    INT DrawBoxStrands(const FDrawFrame& Frame, INT Sheet);
    // The camera's directions (X the view axis, Y right, Z up), and the half
    // sides of sample u of m's square, turned by the head's spin.
    void CameraAxes(const FDrawFrame& Frame, FCoords& Camera) const;
    void SquareAxes(const FCoords& Camera, INT u, INT m, FVector& Up, FVector& Right);
    // Draws the triangles; with bHideable, RTC_Hidden stops before drawing.
    void Submit(const FDrawFrame& Frame, const FRibbonVertexStream& Stream, const std::vector<WORD>& Indices,
                INT Triangles, bool bHideable);
};
