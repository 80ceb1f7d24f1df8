// The game's extended ribbons (weapon trails): a base that takes its point
// from two bones along the weapon, knows how many curve points to insert
// between two samples and fades its own colour once it is told to die; A
// smooths its samples with Hermite points, B keeps key points and cuts its
// trail to a length. Both sample only in frames in which they are drawn.
#pragma once

#include "render/RibbonEmitter.h"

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
    INT ExWork0 = 0, ExWork1 = 0; // B's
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

class ENGINE_API URibbonEmitterEx_B : public URibbonEmitterEx_Base
{
    DECLARE_CLASS(URibbonEmitterEx_B, URibbonEmitterEx_Base, Engine)
public:
    INT UpdateParticles(FLOAT DeltaTime) override;
};
