// Where a ribbon's new point lies: at the emitter actor, or on the bones of
// the skeletal mesh of the actor it follows.
#include "render/RibbonEmitter.h"

#include "Mesh.h"
#include "MeshInstance.h"
#include "render/RibbonBones.h"

// The two bone-based axis sources refer to the actor being followed, the others to the emitter
// actor; without an Owner the result is null. Sampling and drawing both ask here, so relative
// points are turned back by the same actor's frame as long as PointAxisSource stays the same.
AActor* URibbonEmitter::ReferenceActor() const
{
    if (Owner && Owner->Owner &&
        (PointAxisSource == PAXIS_BoneToBone || PointAxisSource == PAXIS_StartBoneDirection))
        return Owner->Owner;
    return Owner;
}

// Owner must be set for the three owner axes. The bone-based sources also end in the default, so
// they give straight up when no bones are found.
FVector URibbonEmitter::AxisFromSource() const
{
    switch (PointAxisSource)
    {
    case PAXIS_OwnerX:
        return GMath_RotationCoords(Owner->Rotation).XAxis;
    case PAXIS_OwnerY:
        return GMath_RotationCoords(Owner->Rotation).YAxis;
    case PAXIS_OwnerZ:
        return GMath_RotationCoords(Owner->Rotation).ZAxis;
    case PAXIS_AxisNormal:
        return RibbonSafeNormal(AxisNormal);
    default:
        return FVector(0.f, 0.f, 1.f);
    }
}

void URibbonEmitter::GetNewRibbonPoint(FVector* Location, FVector* Axis, FLOAT* Width)
{
    if (!Owner)
        return;
    *Width = RibbonWidth;
    AActor* Ref = ReferenceActor();
    const bool bRelative = CoordinateSystem == PTCS_Relative;
    FRibbonBones Bones;
    // The lookup can rewrite PointAxisSource, so the cases below read it afterwards: a missing end
    // bone already takes the start bone's direction in this same call.
    switch (FindRibbonBones(*this, Bones))
    {
    case RBONES_Unusable:
        return;
    case RBONES_Found:
        if (PointAxisSource == PAXIS_BoneToBone && Bones.bEnd)
        {
            *Axis = RibbonSafeNormal(Bones.EndPoint - Bones.StartPoint);
            if (bWidthFromBones)
                *Width = FDist(Bones.StartPoint, Bones.EndPoint);
        }
        else if (PointAxisSource == PAXIS_StartBoneDirection)
            *Axis = RibbonSafeNormal(Bones.Start.XAxis);
        else
            *Axis = AxisFromSource();
        *Location = Bones.StartPoint;
        // Stored in the reference actor's frame: with an unturned actor at X 100, a bone point at
        // X 130 becomes 30. The axis is a direction, so it is turned but not moved.
        if (bRelative)
        {
            const FCoords Frame = GMath_RotationCoords(Ref->Rotation);
            *Location = RibbonToLocal(Frame, *Location - Ref->Location);
            *Axis = RibbonToLocal(Frame, *Axis);
        }
        break;
    case RBONES_None:
        *Axis = AxisFromSource();
        *Location = Owner->Location + StartLocationOffset - (bRelative ? Ref->Location : FVector());
        break;
    }
    // Turns the axis alone, after any change to local coordinates; the location stays.
    if (RotationOffset != FRotator())
        *Axis = RibbonToWorld(GMath_RotationCoords(RotationOffset), *Axis);
}

// RBONES_None sends the caller to the emitter actor's location, RBONES_Unusable makes it give up
// this point, and RBONES_Found means Out is filled. A missing bone changes the ribbon's own
// settings.
ERibbonBonesResult FindRibbonBones(URibbonEmitter& Ribbon, FRibbonBones& Out, bool bWarnStart)
{
    AActor* Target = Ribbon.Owner ? Ribbon.Owner->Owner : nullptr;
    if (!Ribbon.bFollowBones || !Target || !Cast<USkeletalMesh>(Target->Mesh) ||
        Ribbon.StartBoneName == NAME_None)
        return RBONES_None;
    USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Target->GetMeshInstance());
    // No setting is changed here, so a later call can still find the instance.
    if (!Instance)
        return RBONES_Unusable;
    const INT Start = Instance->MatchRefBone(Ribbon.StartBoneName);
    const INT End = Instance->MatchRefBone(Ribbon.EndBoneName);
    if (Start == INDEX_NONE)
    {
        if (bWarnStart)
            GNull->Logf(
                TEXT("WARNING: Can't find start bone %s, reverting to PAXIS_AxisNormal and disabling bone "
                     "tracking"),
                *Ribbon.StartBoneName);
        // This lasts: later calls leave at the first test, so neither the search nor the warning
        // is repeated while bFollowBones stays 0.
        Ribbon.bFollowBones = 0;
        Ribbon.PointAxisSource = PAXIS_AxisNormal;
        return RBONES_None;
    }
    // Only PAXIS_BoneToBone needs the end bone; other sources go on without it, and no warning is
    // given.
    if (End == INDEX_NONE && Ribbon.PointAxisSource == PAXIS_BoneToBone)
    {
        GNull->Logf(TEXT("WARNING: Can't find end bone %s, reverting to PAXIS_StartBoneDirection"),
                    *Ribbon.EndBoneName);
        Ribbon.PointAxisSource = PAXIS_StartBoneDirection;
    }
    Out.Start = Instance->GetBoneCoords(Start);
    // The offset is given along the bone's own axes, so it turns with the bone.
    Out.StartPoint = Out.Start.Origin + RibbonToWorld(Out.Start, Ribbon.StartBoneOffset);
    // End and EndPoint are filled only when bEnd is set, so test it before reading them.
    Out.bEnd = End != INDEX_NONE;
    if (Out.bEnd)
    {
        Out.End = Instance->GetBoneCoords(End);
        Out.EndPoint = Out.End.Origin + RibbonToWorld(Out.End, Ribbon.EndBoneOffset);
    }
    return RBONES_Found;
}
