/*
 * Gives the click code its view of the engine: the viewport and map in use, the network state, the
 * role behind a pawn, and the world ray under a screen point. Lookups that start at the global
 * engine yield null when a link in the chain is missing, so callers test the result and not the
 * engine. Four of the pawn lookups ignore the manager passed in and ask the pawn-owner functions,
 * while the totem lookup searches the manager's own list.
 */
#include "game/clicks/ClickHelpers.h"

#include "game/hooks/BaseGUIController.h"
#include "game/clicks/ClickGUIModes.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/managers/FZkRoleMgr.h"
#include "data/ZKNet.h"

FZkGUIClickModes GZkGUIClickModes;

namespace ZkClick
{
UViewport* FirstViewport()
{
    if (!GGameEngine || !GGameEngine->Client || !GGameEngine->Client->Viewports.Num())
        return nullptr;
    return GGameEngine->Client->Viewports(0);
}

APlayerController* ViewportController()
{
    UViewport* Viewport = FirstViewport();
    return Viewport ? Viewport->Actor : nullptr;
}

CI_ZKGameMapDataManager* MapData()
{
    return GGameEngine ? GGameEngine->MapDataManager : nullptr;
}

using ZkGame::Net;

bool Connected()
{
    UZKNet* Network = Net();
    return Network && Network->GetConnectState() == UZKNet::CONNECT_Connected;
}

namespace
{
template <class TRole> TRole* InList(TArray<TRole*>& Roles, AActor* Pawn)
{
    // Without this test a null pawn would match the first role that has no pawn.
    if (!Pawn)
        return nullptr;
    for (TRole* Role : Roles)
        if (Role && Role->Pawn == Pawn)
            return Role;
    return nullptr;
}

} // namespace

FZkPlayer* PlayerOf(FZkGameMgr&, AActor* Pawn)
{
    return ZkPlayerOf(Pawn);
}

FZkNpc* NpcOf(FZkGameMgr&, AActor* Pawn)
{
    return ZkNpcOf(Pawn);
}

FZkDevice* DeviceOf(FZkGameMgr&, AActor* Pawn)
{
    return ZkDeviceOf(Pawn);
}

FTzPet* PetOf(FZkGameMgr&, AActor* Pawn)
{
    return ZkPetOf(Pawn);
}

FTotem* TotemOf(FZkGameMgr& Mgr, AActor* Pawn)
{
    // The class test comes before the search, so pawns of other kinds never cost a walk through
    // the list.
    if (!Mgr.m_FTotemMgr || !Pawn || !Pawn->IsA(ATotem::StaticClass()))
        return nullptr;
    return InList(Mgr.m_FTotemMgr->Totems, Pawn);
}

void HUD(const FColor& Color, FLOAT Seconds, const char* Big5)
{
    ZkUi::HudMsg(Color, Seconds, appBig5ToString(Big5));
}

void HUDLatest(const FColor& Color, FLOAT Seconds, const char* Big5)
{
    ZkUi::LatestHudMsg(Color, Seconds, appBig5ToString(Big5));
}

bool MouseOverUI()
{
    return GGUIController && GGUIController->eventCheckUI();
}

FVector PointTowards(const FVector& Target, const FVector& From, FLOAT Distance)
{
    FVector Dir = From - Target;
    Dir.Z = 0.f;
    const FLOAT Len = Dir.Size2D();
    if (Len <= 0.f)
        return Target;
    // The height stays the target's. Target (0, 0, 50), From (300, 400, 0) and Distance 100 give
    // length 500, factor 0.2 and the point (60, 80, 50). A Distance above the length lands beyond
    // From.
    return Target + Dir * (Distance / Len);
}

bool ScreenRay(UViewport* Viewport, FLOAT X, FLOAT Y, FVector& Origin, FVector& Direction)
{
    APlayerController* Camera = Viewport ? Viewport->Actor : nullptr;
    if (!Camera)
        return false;
    FSceneNode View(Viewport, Camera, Camera->Location, Camera->Rotation, Camera->FovAngle);
    // The view spans the canvas's clip when the canvas has been laid out.
    if (Viewport->Canvas && Viewport->Canvas->ClipX > 0.f && Viewport->Canvas->ClipY > 0.f)
    {
        View.SizeX = static_cast<INT>(Viewport->Canvas->ClipX);
        View.SizeY = static_cast<INT>(Viewport->Canvas->ClipY);
    }
    // The point on the near clipping plane under (X, Y).
    const FLOAT NearClip = 1.f;
    const FVector Near = View.Deproject(FPlane(X, Y, NearClip, 1.f));
    Origin = View.ViewOrigin;
    const FVector D = Near - Origin;
    // A near point that falls on the origin has no direction; the result is then a zero vector and
    // the call still returns true, so a caller that divides by the direction must test it.
    Direction = D.SizeSquared() < 1e-8f ? FVector() : D.SafeNormal();
    return true;
}
} // namespace ZkClick
