// Mouse-over picking: the engine object refreshes the actor under the mouse
// at most ten times a second, or clears it while the mouse is over the user
// interface; the actor under the mouse is lit up and the cursor tells what a
// click on it would do. Also the screen/world conversions and the pawns
// whose name plates a frame draws.
#include "Engine.h"

#include "CursorTable.h"
#include "combat/FZkFightMgr.h"
#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"

#include <algorithm>

namespace
{
// A timed ray from the mouse into the world yields HitActor and HitActorType, which the left click
// later reads. The two are kept in step: both are set for a clickable actor, and both are empty
// otherwise. The glow doubles as state, since an actor counts as lit when its AmbientGlow equals
// the lit value, so the old actor must be unlit before HitActor is replaced. Separately, pawns are
// gathered into ShowedPawns during a frame, and ShowedPawnInfo draws and empties that list.
const FLOAT HitUpdatePeriod = 0.1f;
const DWORD PickTraceFlags = 0x10001; // pawns and terrain
const FLOAT PickRayLength = 524288.f;
const INT LitGlowBonus = 50;

INT BaseGlow(const FZkGameMgr& Mgr)
{
    return static_cast<INT>(Mgr.PawnBrightness * 255.f);
}

bool IsLit(const FZkGameMgr& Mgr, const AActor* Actor)
{
    // Both this test and SetGlow narrow to BYTE, so the values compare alike. With PawnBrightness
    // 0.5 the base is 127 and the lit value 177.
    return Actor && Actor->AmbientGlow == static_cast<BYTE>(BaseGlow(Mgr) + LitGlowBonus);
}

void SetGlow(AActor* Actor, INT Glow)
{
    Actor->ClearRenderData();
    Actor->AmbientGlow = static_cast<BYTE>(Glow);
}

// A pawn and everything attached to it take the glow; other actors alone.
void SetGlowWithAttachments(AActor* Actor, INT Glow)
{
    SetGlow(Actor, Glow);
    // One level deep: actors attached to an attachment keep their glow.
    for (AActor* Attached : Actor->Attached)
        if (Attached)
            SetGlow(Attached, Glow);
}

// Pawns return to the brightness-based glow, while devices and ground items return to 0.
void Unlight(const FZkGameMgr& Mgr, AActor* Actor)
{
    if (Actor->IsAPawn() && !Actor->IsA(AZkDevicePawn::StaticClass()))
        SetGlowWithAttachments(Actor, BaseGlow(Mgr));
    else
        SetGlow(Actor, 0);
}

// 4 device, 2 ground item, 1 pawn, 0 anything else.
INT Classify(AActor* Actor)
{
    // The device test comes first, because a device that also answers IsAPawn would otherwise be
    // classed as an ordinary pawn.
    if (Actor->IsA(AZkDevicePawn::StaticClass()))
        return ZkClick::HIT_Device;
    if (Actor->IsA(AZkPickUp::StaticClass()))
        return ZkClick::HIT_PickUp;
    return Actor->IsAPawn() ? ZkClick::HIT_Pawn : ZkClick::HIT_None;
}

bool NearLookOn()
{
    APlayerController* PC = ZkClick::ViewportController();
    return PC && PC->NearLookPawn;
}

UViewport* FirstViewportOf(UViewport* Viewport)
{
    return Viewport ? Viewport : ZkClick::FirstViewport();
}
} // namespace

void UGameEngine::UpdateHitActor(FLOAT DeltaSeconds)
{
    HitActorTime += DeltaSeconds;
    if (HitActorTime < HitUpdatePeriod)
        return;
    // The timer restarts at zero and drops the excess: with frames of 0.04 seconds the pick runs
    // on every third one, at 0.12.
    HitActorTime = 0.f;
    if (!GameMgr)
        return;
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    GameMgr->UpdateHitActor(Viewport ? Viewport->Actor : nullptr);
}

void UGameEngine::ClearHitActor(FLOAT DeltaSeconds)
{
    // The timer stays due, so that leaving the user interface picks at once.
    if (HitActorTime <= HitUpdatePeriod)
        HitActorTime += DeltaSeconds;
    if (GameMgr)
        GameMgr->ClearHitActor();
}

void AActor::HitActor(FCheckResult& Result, DWORD TraceFlags)
{
    UViewport* Viewport = ZkClick::FirstViewport();
    FVector Origin, Direction;
    if (!XLevel || !ZkClick::ScreenRay(Viewport, static_cast<FLOAT>(Viewport->WindowsMouseX),
                                       static_cast<FLOAT>(Viewport->WindowsMouseY), Origin, Direction))
        return;
    FCheckResult Hit;
    // SingleLineCheck gives zero when the ray hits something. On a miss Result is left alone, so
    // the caller must pass a fresh one and read a null Actor as nothing hit.
    if (!XLevel->SingleLineCheck(Hit, nullptr, Origin + Direction * PickRayLength, Origin, TraceFlags))
        Result = Hit;
}

void FZkGameMgr::UpdateHitActor(APlayerController* Controller)
{
    guard(FZkGameMgr::UpdateHitActor);
    // While ProgrammaticClick is set, the picked actor stays as it is and the mouse cannot replace
    // it.
    if (!Controller || ProgrammaticClick || bTravelling)
        return;
    if (m_FZkFightMgr && m_FZkFightMgr->IsClickGroundMode())
    {
        appSetCursor(ZkClick::CURSOR_GroundPoint);
        return;
    }
    FCheckResult Hit;
    Controller->HitActor(Hit, PickTraceFlags);
    // Stored before the early return below, so the hit point follows the mouse even while it stays
    // on one actor.
    HitLocation = Hit.Location;
    HitNormal = Hit.Normal;
    APawn* OwnPawn = Controller->Pawn;
    if (!Hit.Actor && appGetCursorIndex() != ZkClick::CURSOR_Kept)
        appSetCursor(ZkClick::CURSOR_Arrow);
    // Glow and cursor are worked out when the actor changes, not on each pick.
    if (Hit.Actor == HitActor || ZkClick::MouseOverUI())
        return;
    if (HitActor && IsLit(*this, HitActor))
    {
        Unlight(*this, HitActor);
        appSetCursor(ZkClick::CURSOR_Arrow);
    }
    HitActor = Hit.Actor;
    HitActorType = ZkClick::HIT_None;
    if (!HitActor)
        return;
    HitActorType = Classify(HitActor);
    if (!HitActorType)
    {
        // Terrain, for example, is hit but is no click target; clearing HitActor keeps it in step
        // with HIT_None.
        HitActor = nullptr;
        return;
    }
    if (Controller->bZkMatineeView)
        return;
    // The own pawn and the near-look pawn are not lit, but stay picked and can still receive a
    // cursor below.
    const bool bOwnOrNearLook =
        HitActor->IsAPawn() && (HitActor == OwnPawn || HitActor == Controller->NearLookPawn);
    if (!bOwnOrNearLook)
    {
        SetGlowWithAttachments(HitActor, BaseGlow(*this) + LitGlowBonus);
        HoverTime = 5.f;
        HoveredActor = HitActor;
    }
    if (NearLookOn())
        return;
    const INT Cursor = CheckHitActorCursor(HitActor, HitActorType);
    if (APawn* Pawn = HitActor->GetAPawn())
        Pawn->ZkCursor = static_cast<BYTE>(Cursor);
    appSetCursor(Cursor);
    unguard;
}

void FZkGameMgr::ClearHitActor()
{
    // IsLit is false for null, so this may be called repeatedly with nothing picked.
    if (IsLit(*this, HitActor))
    {
        Unlight(*this, HitActor);
        appSetCursor(ZkClick::CURSOR_Arrow);
    }
    HitActor = nullptr;
    HitActorType = ZkClick::HIT_None;
}

FVector FZkGameMgr::WorldToScreenPos(const FVector& World, UViewport* Viewport)
{
    APlayerController* Camera = Viewport ? Viewport->Actor : nullptr;
    if (!Camera)
        return FVector(0, 0, 0);
    FSceneNode View(Viewport, Camera, Camera->Location, Camera->Rotation, Camera->FovAngle);
    // A canvas with a positive clip size replaces the view's size, so the result is in canvas
    // coordinates.
    if (Viewport->Canvas && Viewport->Canvas->ClipX > 0.f && Viewport->Canvas->ClipY > 0.f)
    {
        View.SizeX = static_cast<INT>(Viewport->Canvas->ClipX);
        View.SizeY = static_cast<INT>(Viewport->Canvas->ClipY);
    }
    // Z is the distance along the view (the stand-in's depth).
    const FPlane P = View.Project(World);
    return FVector(P.X, P.Y, P.Z);
}

FVector FZkGameMgr::WorldToScreenPos(const FVector& World)
{
    return WorldToScreenPos(World, FirstViewportOf(nullptr));
}

FVector FZkGameMgr::ScreenToWorldPos(const FVector& Screen, FLOAT Distance, UViewport* Viewport)
{
    FVector Origin, Direction;
    if (!ZkClick::ScreenRay(Viewport, Screen.X, Screen.Y, Origin, Direction))
        return FVector(0, 0, 0);
    return Origin + Direction * Distance;
}

FVector FZkGameMgr::ScreenToWorldPos(const FVector& Screen, FLOAT Distance)
{
    return ScreenToWorldPos(Screen, Distance, FirstViewportOf(nullptr));
}

void FZkGameMgr::AddShowedPawn(APawn* Pawn)
{
    // Once the list is full, further pawns are silently left out for this frame.
    if (Pawn && ShowedPawnCount < MAX_SHOWED_PAWNS)
        ShowedPawns[ShowedPawnCount++] = Pawn;
}

void FZkGameMgr::DeleteShowedPawn(APawn* Pawn)
{
    for (INT i = 0; i < ShowedPawnCount; i++)
        if (ShowedPawns[i] == Pawn)
        {
            // The slot is blanked and the count kept, so the other entries do not move;
            // ShowedPawnInfo skips the gap.
            ShowedPawns[i] = nullptr;
            return;
        }
}

void FZkGameMgr::ClearShowedPawn()
{
    std::fill(std::begin(ShowedPawns), std::end(ShowedPawns), nullptr);
    ShowedPawnCount = 0;
}

void FZkGameMgr::ShowedPawnInfo(UCanvas* Canvas)
{
    guard(FZkGameMgr::ShowedPawnInfo);
    if (ShowedPawnCount && !bTravelling)
    {
        // Far plates first, so that near ones are drawn over them.
        std::sort(ShowedPawns, ShowedPawns + ShowedPawnCount,
                  [](APawn* A, APawn* B)
                  { return (A ? A->ViewDistance : -1.f) > (B ? B->ViewDistance : -1.f); });
        for (INT i = 0; i < ShowedPawnCount; i++)
            if (ShowedPawns[i])
                ShowedPawns[i]->ShowInformation(Canvas);
    }
    // Emptied even when nothing was drawn because of travelling, so no pawn pointer is carried
    // into the next frame's list. In the sort above, blanked slots count as -1 and go last: 300,
    // blank, 900 becomes 900, 300, blank.
    ClearShowedPawn();
    unguard;
}
