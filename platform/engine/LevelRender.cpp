// The level render of a frame: the player's view with its camera effects,
// the view zone's distance fog, the actor filter, the general and zone
// lists, the frustum and cull-distance tests, and the static meshes.
#include "Actor.h"
#include "BaseEngine.h"
#include "CameraEffect.h"
#include "Client.h"
#include "Controller.h"
#include "Emitter.h"
#include "FigureShapes.h"
#include "InfoActors.h"
#include "Level.h"
#include "LevelPicture.h"
#include "MeshInstance.h"
#include "RenderDevice.h"
#include "SceneNode.h"
#include "StaticMeshInstance.h"
#include "Stats.h"

#include <cmath>

namespace
{
FLOAT Blend(FLOAT From, FLOAT To, FLOAT T)
{
    return From + (To - From) * T;
}

BYTE BlendByte(BYTE From, BYTE To, FLOAT T)
{
    return static_cast<BYTE>(appRound(Blend(From, To, T)));
}

// The zone the view lies in: the stand-in has no zone volumes, so a level
// with a zone actor of its own lies in its first one; a level without
// zones in its own info.
AZoneInfo* ViewZone(ULevel* Level)
{
    if (!Level)
        return nullptr;
    for (INT i = 1; i < Level->Actors.Num(); i++)
        if (AZoneInfo* Zone = Cast<AZoneInfo>(Level->Actors(i)); Zone && !Zone->bDeleteMe)
            return Zone;
    return Level->GetLevelInfo();
}

// Blends the controller's fog from the last zone's to the target over the
// zone's blend time and hands it to the render interface.
void BlendZoneFog(APlayerController* PC, AZoneInfo* Zone, FLOAT Scale, FLOAT Now, FRenderInterface* RI)
{
    if (PC->LastFogZone != Zone)
    {
        PC->LastDistanceFogStart = PC->CurrentDistanceFogStart;
        PC->LastDistanceFogEnd = PC->CurrentDistanceFogEnd;
        PC->LastDistanceFogColor = PC->CurrentDistanceFogColor;
        PC->FogBlendStart = Now;
        PC->LastFogZone = Zone;
    }
    const FLOAT T = Zone->DistanceFogBlendTime > 0.f
                        ? Clamp((Now - PC->FogBlendStart) / Zone->DistanceFogBlendTime, 0.f, 1.f)
                        : 1.f;
    PC->CurrentDistanceFogStart = Blend(PC->LastDistanceFogStart, Zone->DistanceFogStart * Scale, T);
    PC->CurrentDistanceFogEnd = Blend(PC->LastDistanceFogEnd, Zone->DistanceFogEnd * Scale, T);
    const FColor &From = PC->LastDistanceFogColor, &To = Zone->DistanceFogColor;
    PC->CurrentDistanceFogColor = FColor(BlendByte(From.R, To.R, T), BlendByte(From.G, To.G, T),
                                         BlendByte(From.B, To.B, T), BlendByte(From.A, To.A, T));
    RI->SetDistanceFog(1, PC->CurrentDistanceFogStart, PC->CurrentDistanceFogEnd,
                       PC->CurrentDistanceFogColor);
}

// The squared distance from a point to a box: per axis 0 inside the box's
// range, else the distance to the nearer face.
FLOAT SquaredBoxDistance(const FVector& P, const FBox& Box)
{
    auto Axis = [](FLOAT V, FLOAT Min, FLOAT Max)
    {
        const FLOAT D = V < Min ? Min - V : V > Max ? V - Max : 0.f;
        return D * D;
    };
    return Axis(P.X, Box.Min.X, Box.Max.X) + Axis(P.Y, Box.Min.Y, Box.Max.Y) +
           Axis(P.Z, Box.Min.Z, Box.Max.Z);
}

// The box between two opposite corners, whichever way round they lie.
FBox CornersBox(const FVector& A, const FVector& B)
{
    auto Lo = [](FLOAT X, FLOAT Y) { return X < Y ? X : Y; };
    auto Hi = [](FLOAT X, FLOAT Y) { return X < Y ? Y : X; };
    FBox Box;
    Box.Min = FVector(Lo(A.X, B.X), Lo(A.Y, B.Y), Lo(A.Z, B.Z));
    Box.Max = FVector(Hi(A.X, B.X), Hi(A.Y, B.Y), Hi(A.Z, B.Z));
    Box.IsValid = 1;
    return Box;
}

// The box culling looks at: the emitters' particles, a fluid surface's
// grid, a static mesh's bounds or the collision cylinder. Built from two corners without growing: this
// runs for every actor of every frame.
FBox CullBox(AActor* Actor)
{
    if (Actor->DrawType == DT_Particle)
        if (AEmitter* Emitter = Cast<AEmitter>(Actor))
        {
            FBox Box;
            for (UParticleEmitter* E : Emitter->Emitters)
                if (E && E->BoundingBox.IsValid)
                    Box += E->BoundingBox.Min, Box += E->BoundingBox.Max;
            if (Box.IsValid)
                return Box;
        }
    if (Actor->DrawType == DT_FluidSurface)
        return Actor->GetCollisionBoundingBox();
    if (Actor->DrawType == DT_StaticMesh && Actor->StaticMesh)
    {
        const FVector& S = Actor->DrawScale3D;
        const FLOAT K = Actor->DrawScale;
        const FVector A = Actor->StaticMesh->BoundsMin, B = Actor->StaticMesh->BoundsMax;
        return CornersBox(Actor->Location + FVector(A.X * S.X, A.Y * S.Y, A.Z * S.Z) * K,
                          Actor->Location + FVector(B.X * S.X, B.Y * S.Y, B.Z * S.Z) * K);
    }
    const FVector Extent(Actor->CollisionRadius, Actor->CollisionRadius, Actor->CollisionHeight);
    return CornersBox(Actor->Location - Extent, Actor->Location + Extent);
}

// The squared distance from P to the actor's cull box; the collision
// cylinder's box is measured from its centre without being built.
FLOAT SquaredCullDistance(const FVector& P, AActor* Actor)
{
    if (Actor->DrawType == DT_Particle || Actor->DrawType == DT_FluidSurface ||
        (Actor->DrawType == DT_StaticMesh && Actor->StaticMesh))
        return SquaredBoxDistance(P, CullBox(Actor));
    auto Gap = [](FLOAT Offset, FLOAT Extent)
    {
        const FLOAT G = std::fabs(Offset) - std::fabs(Extent);
        return G > 0.f ? G * G : 0.f;
    };
    const FVector& L = Actor->Location;
    return Gap(P.X - L.X, Actor->CollisionRadius) + Gap(P.Y - L.Y, Actor->CollisionRadius) +
           Gap(P.Z - L.Z, Actor->CollisionHeight);
}

// Nothing of the actor is drawn, so no test has anything to cull.
bool DrawsNothing(const AActor* Actor)
{
    return Actor->DrawType == DT_None;
}
} // namespace

FBox FLevelSceneNode::ActorBox(AActor* Actor)
{
    return CullBox(Actor);
}

FLOAT FLevelSceneNode::MeasureDistanceScale() const
{
    const FLOAT Fov = Clamp(FovAngle, 10.f, 85.f);
    DistanceScaleFov = FovAngle;
    DistanceScaleOfFov = std::tan(Fov * PI / 360.f);
    return DistanceScaleOfFov;
}

UBOOL FLevelSceneNode::FilterActor(AActor* Actor)
{
    if (!Actor || Actor->bDeleteMe || Actor->bHidden)
        return 0;
    if (!GIsEditor && !GameFilterActor(Actor))
        return 0;
    return 1;
}

UBOOL FLevelSceneNode::IsInFrustum(AActor* Actor) const
{
    if (DrawsNothing(Actor))
        return 1;
    const FBox Box = ActorBox(Actor);
    const FVector Centre = (Box.Min + Box.Max) * 0.5f;
    const FVector Half = (Box.Max - Box.Min) * 0.5f;
    const FCoords C = GMath_RotationCoords(ViewRotation);
    const FLOAT TanX = std::tan(FovAngle * PI / 360.f);
    const FLOAT TanY = SizeX > 0 ? TanX * SizeY / SizeX : TanX;
    // The box against each plane: ahead of the viewer and inside the four
    // sides (each plane's normal points out of the frustum).
    const FVector Normals[] = {
        -C.XAxis,
        (C.YAxis - C.XAxis * TanX).SafeNormal(),
        (-C.YAxis - C.XAxis * TanX).SafeNormal(),
        (C.ZAxis - C.XAxis * TanY).SafeNormal(),
        (-C.ZAxis - C.XAxis * TanY).SafeNormal(),
    };
    for (const FVector& N : Normals)
    {
        const FLOAT Reach = std::fabs(N.X) * Half.X + std::fabs(N.Y) * Half.Y + std::fabs(N.Z) * Half.Z;
        if (((Centre - ViewOrigin) | N) - Reach > 0.f)
            return 0;
    }
    return 1;
}

UBOOL FLevelSceneNode::WithinCullDistance(AActor* Actor)
{
    if (DrawsNothing(Actor))
        return 1;
    return GameWithinCullDistance(Actor, SquaredCullDistance(ViewOrigin, Actor));
}

ENGINE_GAME_HOOK UBOOL FLevelSceneNode::GameFilterActor(AActor*)
{
    return 1;
}
ENGINE_GAME_HOOK FLOAT FLevelSceneNode::GameFogScale()
{
    return 1.f;
}
ENGINE_GAME_HOOK UBOOL FLevelSceneNode::GameWithinCullDistance(AActor* Actor, FLOAT SquaredDistance)
{
    if (Actor->CullDistance <= 0.f || bNoDistanceCulling)
        return 1;
    const FLOAT Scale = DistanceScale();
    return SquaredDistance * Scale * Scale <= Actor->CullDistance * Actor->CullDistance;
}
ENGINE_GAME_HOOK UBOOL FLevelSceneNode::GameRoutesToGeneralList(AActor*)
{
    return 0;
}
ENGINE_GAME_HOOK UBOOL FLevelSceneNode::GameSkipsCulling(AActor*)
{
    return 0;
}
ENGINE_GAME_HOOK void FLevelSceneNode::GameBeforeStaticMeshLighting(FDynamicActor*, FRenderInterface*) {}
ENGINE_GAME_HOOK FColor FLevelSceneNode::GameStaticMeshAmbient(AActor*, FColor ActorAmbient)
{
    return ActorAmbient;
}
ENGINE_GAME_HOOK void FLevelSceneNode::GameAfterTerrains(FRenderInterface*) {}
ENGINE_GAME_HOOK void FPlayerSceneNode::GameAfterCameraEffects(FRenderInterface*) {}

void FLevelSceneNode::Render(FRenderInterface* RI)
{
    const DOUBLE Start = appSeconds();
    APlayerController* PC = Viewport ? Viewport->Actor : nullptr;
    AZoneInfo* Zone = ViewZone(Level);
    if (RI && PC && Zone)
    {
        if (Zone->bDistanceFog)
            BlendZoneFog(PC, Zone, GameFogScale(), Zone->Level ? Zone->Level->TimeSeconds : 0.f, RI);
        else
            RI->SetDistanceFog(0, 0.f, 0.f, FColor(0, 0, 0, 0));
    }
    RenderLevel(RI);
    GStats.LevelMs = FLOAT((appSeconds() - Start) * 1000.0);
}

void FLevelSceneNode::RenderLevel(FRenderInterface* RI)
{
    if (!Level)
        return;
    GeneralActors.Empty();
    ZoneActors.Empty();
    VisibleActors.Empty();
    // Gathered: each actor that passes the filter into the general list or
    // the list of its zone.
    for (INT i = 0; i < Level->Actors.Num(); i++)
    {
        AActor* A = Level->Actors(i);
        if (!FilterActor(A))
            continue;
        const bool bGeneral =
            ZoneNumber == 0 || A->ZoneNumber == 0 || (!GIsEditor && GameRoutesToGeneralList(A));
        if (bGeneral)
        {
            GeneralActors.AddItem(A);
            continue;
        }
        while (ZoneActors.Num() <= A->ZoneNumber)
            ZoneActors.AddZeroed();
        ZoneActors(A->ZoneNumber).AddItem(A);
    }
    // Culled: the general list, then the lists of the zones the frame sees.
    // The distance goes first, so that far actors fade whichever way the
    // view looks.
    auto Cull = [&](AActor* A)
    {
        if ((!GIsEditor && GameSkipsCulling(A)) || (WithinCullDistance(A) && IsInFrustum(A)))
            VisibleActors.AddItem(A);
    };
    for (AActor* A : GeneralActors)
        Cull(A);
    for (INT Z = 0; Z < ZoneActors.Num(); Z++)
        if (Z < VisibleZones.Num() && VisibleZones(Z))
            for (AActor* A : ZoneActors(Z))
                Cull(A);

    LevelPicture::DrawTerrains(*this, RI);
    LevelPicture::FogPastTheGround(RI);
    GameAfterTerrains(RI);
    // The skeletons of what is drawn are posed first, so that effects on
    // their bones find this tick's pose whatever the actors' order.
    for (AActor* A : VisibleActors)
        if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(A->MeshInstance))
            Instance->PoseTick = GEngineTickCount;
    const FLOAT Now = Level->GetLevelInfo() ? Level->GetLevelInfo()->TimeSeconds : 0.f;
    const AZoneInfo* Zone = ViewZone(Level);
    const BYTE Brightness = Zone ? Zone->AmbientBrightness : 0;
    for (AActor* A : VisibleActors)
    {
        // The render data takes the fade asked for; what the actor draws is
        // faded by it.
        A->AppliedFadeAlpha = A->FadeAlpha;
        A->LastRenderTime = Now;
        if (RI)
            RI->DrawFade = A->AppliedFadeAlpha;
        if (A->DrawType == DT_StaticMesh)
        {
            FDynamicActor Dynamic(A);
            RenderStaticMesh(&Dynamic, RI);
            if (!LevelPicture::IsTranslucent(A->StaticMesh))
                LevelPicture::DrawStaticMesh(A, RI, Brightness);
        }
        DrawAvatarParts(A, RI);
        DrawFigure(A, RI);
        if (AEmitter* Emitter = Cast<AEmitter>(A))
            Emitter->Render(this, RI);
        A->PostRender(this, RI);
    }
    // The water over what lies under it: the translucent meshes, then the
    // fluid surfaces.
    for (AActor* A : VisibleActors)
        if (RI && A->DrawType == DT_StaticMesh && LevelPicture::IsTranslucent(A->StaticMesh))
        {
            RI->DrawFade = A->AppliedFadeAlpha;
            LevelPicture::DrawStaticMesh(A, RI, Brightness);
        }
    LevelPicture::DrawFluidSurfaces(*this, RI);
    if (RI)
        RI->DrawFade = 255;
}

void FLevelSceneNode::RenderStaticMesh(FDynamicActor* Owner, FRenderInterface* RI)
{
    if (!Owner || !Owner->Actor)
        return;
    GameBeforeStaticMeshLighting(Owner, RI);
    AActor* A = Owner->Actor;
    A->RenderAmbientColor = GameStaticMeshAmbient(A, A->RenderAmbientColor);
}

void FPlayerSceneNode::Render(FRenderInterface* RI)
{
    APlayerController* PC = Viewport ? Viewport->Actor : nullptr;
    // The effects may remove themselves while drawing: a copy is walked.
    TArray<UCameraEffect*> Effects;
    if (PC)
        Effects = PC->CameraEffects;
    if (RI)
        for (UCameraEffect* Effect : Effects)
            if (Effect)
                Effect->PreRender(Viewport, RI);
    FLevelSceneNode::Render(RI);
    if (RI)
    {
        for (INT i = Effects.Num() - 1; i >= 0; i--)
            if (Effects(i))
                Effects(i)->PostRender(Viewport, RI);
        GameAfterCameraEffects(RI);
    }
}

// The controller's list of camera effects: "AddCameraEffect" appends (once
// when the existing entries are to go first), "RemoveCameraEffect" drops
// every entry of the effect.
namespace
{
void OnAddCameraEffect(UObject* Self, void* Parms)
{
    auto& P = *static_cast<FAddCameraEffectParms*>(Parms);
    auto* PC = static_cast<APlayerController*>(Self);
    if (!P.NewEffect)
        return;
    if (P.RemoveExisting)
        PC->CameraEffects.RemoveItem(P.NewEffect);
    PC->CameraEffects.AddItem(P.NewEffect);
}

void OnRemoveCameraEffect(UObject* Self, void* Parms)
{
    auto& P = *static_cast<FRemoveCameraEffectParms*>(Parms);
    static_cast<APlayerController*>(Self)->CameraEffects.RemoveItem(P.ExEffect);
}

const bool CameraEffectEventsBound = []
{
    UClass* Class = APlayerController::StaticClass();
    Class->AddEvent(FName(TEXT("AddCameraEffect")), &OnAddCameraEffect);
    Class->AddEvent(FName(TEXT("RemoveCameraEffect")), &OnRemoveCameraEffect);
    return true;
}();
} // namespace
