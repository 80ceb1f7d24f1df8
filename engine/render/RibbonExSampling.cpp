// The extended ribbons' point: along the weapon between two bones, trimmed
// or anchored at the end bone, its width scaled.
#include "CoreApp.h"
#include "render/RibbonBones.h"
#include "render/URibbonEmitterEx.h"

// Turns one trim setting into a distance along the weapon axis, using the width already scaled by
// the caller. With Value 0.5 and Width 20, RTRIM_ScaleWidth gives 10 and RTRIM_AddWidth 20.5;
// other modes take Value as it is.
FLOAT URibbonEmitterEx_Base::TrimOffset(BYTE Mode, FLOAT Value, FLOAT Width, FLOAT BoneDistance) const
{
    switch (Mode)
    {
    case RTRIM_ScaleWidth:
        return Value * Width;
    case RTRIM_AddWidth:
        return Value + Width;
    case RTRIM_AddBoneDistance:
        return BoneDistance + Value;
    default:
        return Value;
    }
}

void URibbonEmitterEx_Base::GetNewRibbonPointEx(FVector* Location, FVector* Axis, FLOAT* Width)
{
    // On this return all three outputs keep what the caller put in them.
    if (!Owner || (bDying && bStopSamplingWhenDying))
        return;
    *Width = WidthScale * RibbonWidth;
    if (GIsEditor)
    {
        StartBoneName = FName(TEXT("WR01"));
        EndBoneName = FName(TEXT("WR02"));
    }
    AActor* Ref = ReferenceActor();
    const bool bRelative = CoordinateSystem == PTCS_Relative;
    FRibbonBones Bones;
    // Looked up before the axis source is tested, since the lookup may change PointAxisSource.
    const ERibbonBonesResult Found = FindRibbonBones(*this, Bones, false);
    if (Found == RBONES_Unusable)
        return;
    const bool bBoneToBone = Found == RBONES_Found && PointAxisSource == PAXIS_BoneToBone && Bones.bEnd;
    if (Found == RBONES_Found)
    {
        if (bBoneToBone)
        {
            *Axis = RibbonSafeNormal(Bones.EndPoint - Bones.StartPoint);
            // Points 50 apart with a WidthScale of 2 give a width of 100, but 50 in relative
            // coordinates, where the scale is left out.
            if (bWidthFromBones)
            {
                const FLOAT Distance = FDist(Bones.StartPoint, Bones.EndPoint);
                *Width = bRelative ? Distance : WidthScale * Distance;
            }
        }
        else if (PointAxisSource == PAXIS_StartBoneDirection)
            *Axis = RibbonSafeNormal(Bones.Start.XAxis);
        else
            *Axis = AxisFromSource();
        *Location = Bones.StartPoint;
        if (bRelative)
        {
            const FCoords Frame = GMath_RotationCoords(Ref->Rotation);
            *Location = RibbonToLocal(Frame, *Location - Ref->Location);
            *Axis = RibbonToLocal(Frame, *Axis);
        }
    }
    else
    {
        *Axis = AxisFromSource();
        *Location = Owner->Location + StartLocationOffset - (bRelative ? Ref->Location : FVector());
    }
    if (RotationOffset != FRotator())
        *Axis = RibbonToWorld(GMath_RotationCoords(RotationOffset), *Axis);

    // Anchoring and trimming apply only to world-space points lying between two found bones.
    if (!bBoneToBone || bRelative)
        return;
    // Along the weapon, measured from the start bone's own origin.
    const FLOAT BoneDistance = FDist(Bones.Start.Origin, Bones.End.Origin);
    // Anchoring wins over trimming: with bones 100 apart and a width of 30, the point lies 70
    // along the axis.
    if (bAnchorAtEndBone)
        *Location = Bones.Start.Origin + *Axis * (BoneDistance - *Width);
    else if (bTrimToBones)
    {
        // Both offsets need the width as it stands here, before their difference replaces it:
        // offsets of 10 and 95 leave a width of 85, starting at 10.
        StartTrimOffset = TrimOffset(StartTrimMode, StartTrim, *Width, BoneDistance);
        EndTrimOffset = TrimOffset(EndTrimMode, EndTrim, *Width, BoneDistance);
        *Width = EndTrimOffset - StartTrimOffset;
        *Location = Bones.Start.Origin + *Axis * StartTrimOffset;
    }
}
