// The game's hooks in the level render: pawns hidden in a cut scene, fog and
// cull distances scaled by the sight range, far meshes faded out, pawns
// drawn without culling, the time-of-day light of static meshes and, in the
// editor, the map data of meshes and terrains.
#include "Client.h"
#include "GameEngine.h"
#include "InfoActors.h"
#include "Level.h"
#include "Mesh.h"
#include "SceneNode.h"
#include "StaticMeshInstance.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/pawns/AZkSceneObjPawn.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/CI_ZKMapObjData.h"

#include <cmath>

namespace
{
// The widest sight range: nothing is culled by distance.
constexpr INT SightRangeNoCulling = 5;
// Over the last units of its cull distance a mesh fades out.
constexpr FLOAT FadeRange = 255.f;

FLOAT SightFactor()
{
    return ZkGame::Scene() ? ZkGame::Scene()->GetSightRangeCoeff() : 1.f;
}

// Static meshes and scene objects fade with their distance. Most actors keep
// their alpha from frame to frame, so SetFadeAlpha is called only where it
// does something: not for the alpha the renderer applied already, and in the
// game not for the alpha asked for already (it would only mark the render
// data again), but for a scene object that has a mesh (its own SetFadeAlpha
// applies the alpha then).
void Fade(AActor* Actor, BYTE Alpha)
{
    const bool bSkeletal = Actor->DrawType == DT_Mesh;
    if ((!bSkeletal && Actor->DrawType != DT_StaticMesh) || Alpha == Actor->AppliedFadeAlpha)
        return;
    const bool bRepeat = !GIsEditor && Alpha == Actor->FadeAlpha;
    if (bRepeat && !Actor->Mesh && !Actor->StaticMesh)
        return;
    // Of skeletal meshes only scene objects fade; the type (a virtual call)
    // is asked last.
    if ((bSkeletal || bRepeat) && !Actor->IsAZkSceneObjPawn())
        return;
    // The editor shows the change at once (the render data is refreshed).
    if (Actor->SetFadeAlpha(Alpha) && GIsEditor)
        Actor->AppliedFadeAlpha = Actor->FadeAlpha;
}

template <class T> bool Flagged(AActor* Actor)
{
    const T* Pawn = Cast<T>(Actor);
    return Pawn && Pawn->bAlwaysRender;
}

// The cut scene's own pawns that script marks to be drawn always.
bool AlwaysRenderedMatineePawn(AActor* Actor)
{
    return (Actor->IsAZkMatineeNPCPawn() && Flagged<AZkMatineeNPCPawn>(Actor)) ||
           (Actor->IsMatineeUsePlayer() && Flagged<AZkBasePawn>(Actor)) ||
           (Actor->IsAZkMatineePlayerPawn() && Flagged<AZkMatineePlayerPawn>(Actor));
}

bool AlwaysRenderedSceneObject(AActor* Actor)
{
    return Actor->IsAZkSceneObjPawn() && Flagged<AZkSceneObjPawn>(Actor);
}
} // namespace

UBOOL FLevelSceneNode::GameFilterActor(AActor* Actor)
{
    if (!ZkGame::InMatinee() || !ZkGame::InWorld())
        return 1;
    const bool bHiddenPlayer =
        Actor->IsAZkBasePawn() && !Actor->IsMatineeUsePlayer() && ZkGame::HideOtherPlayersInMatinee();
    const bool bHiddenNpc = Actor->IsAZkNpcPawn() && ZkGame::HideNpcsInMatinee();
    return !(bHiddenPlayer || bHiddenNpc);
}

FLOAT FLevelSceneNode::GameFogScale()
{
    return SightFactor();
}

UBOOL FLevelSceneNode::GameWithinCullDistance(AActor* Actor, FLOAT SquaredDistance)
{
    const FLOAT Cull = Actor->CullDistance;
    if (Cull <= 0.f || bNoDistanceCulling || (ZkGame::Root() && ZkGame::SightRange() == SightRangeNoCulling))
    {
        Fade(Actor, 255);
        return 1;
    }
    // D = scale * distance / sight factor, compared squared and multiplied
    // out: the root and the quotient are taken only in the band where it
    // fades.
    const FLOAT Scale = DistanceScale();
    const FLOAT Factor = ZkGame::Root() ? SightFactor() : 1.f;
    const FLOAT Viewed = Scale * Scale * SquaredDistance;
    const FLOAT Reach = Cull * Factor;
    if (Viewed > Reach * Reach)
    {
        Fade(Actor, GIsEditor ? 255 : 0);
        return 0;
    }
    const FLOAT Opaque = (Cull - FadeRange) * Factor;
    if (Cull >= FadeRange && Viewed <= Opaque * Opaque)
        Fade(Actor, 255);
    else
        // Not below 0 where the squared test and the root round apart.
        Fade(Actor, static_cast<BYTE>(std::floor(Max(Cull - std::sqrt(Viewed) / Factor, 0.f))));
    return 1;
}

UBOOL FLevelSceneNode::GameRoutesToGeneralList(AActor* Actor)
{
    if (ZkGame::InMatinee() && AlwaysRenderedMatineePawn(Actor))
        return 1;
    return AlwaysRenderedSceneObject(Actor);
}

UBOOL FLevelSceneNode::GameSkipsCulling(AActor* Actor)
{
    return AlwaysRenderedMatineePawn(Actor) || AlwaysRenderedSceneObject(Actor);
}

void FLevelSceneNode::GameBeforeStaticMeshLighting(FDynamicActor* Owner, FRenderInterface* RI)
{
    AActor* Actor = Owner->Actor;
    if (GIsEditor && Actor->bSelected && Actor->StaticMesh && Actor->StaticMesh->MapObjData)
        Actor->StaticMesh->MapObjData->Render(Viewport, Owner, RI);
    UStaticMeshInstance* Instance = Actor->StaticMeshInstance;
    if (Instance && Instance->ZKRelightPending && GGameEngine)
        Instance->ChangeLightData(GGameEngine->ClockHour, GGameEngine->ClockMinute);
}

FColor FLevelSceneNode::GameStaticMeshAmbient(AActor* Actor, FColor ActorAmbient)
{
    const UStaticMeshInstance* Instance = Actor->StaticMeshInstance;
    const bool bOwnColours =
        Instance && Actor->StaticMesh &&
        size_t(Instance->ColorStream.Colors.Num()) == Actor->StaticMesh->VertexStream.size();
    return GGameEngine && GGameEngine->bAltLightData && bOwnColours ? Instance->ZKAmbientColor : ActorAmbient;
}

void FLevelSceneNode::GameAfterTerrains(FRenderInterface* RI)
{
    if (!GIsEditor || !Level || !RI)
        return;
    // Terrains of a merged map share one manager: each is drawn once.
    TArray<CI_ZKMapDataManager*> Drawn;
    FVisibilityInterface Visibility;
    for (INT i = 0; i < Level->Actors.Num(); i++)
    {
        ATerrainInfo* Terrain = Cast<ATerrainInfo>(Level->Actors(i));
        if (!Terrain || !Terrain->MapDataManager || Drawn.ContainsItem(Terrain->MapDataManager))
            continue;
        if (Terrain->ZoneNumber &&
            (Terrain->ZoneNumber >= VisibleZones.Num() || !VisibleZones(Terrain->ZoneNumber)))
            continue;
        Drawn.AddItem(Terrain->MapDataManager);
        RI->PushState();
        Terrain->MapDataManager->Render(this, &Visibility);
        RI->PopState();
    }
}
