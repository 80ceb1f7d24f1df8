// A left click into the world: the engine object's entry points and the
// game manager's handling of the picked actor. A first click selects; a
// click on the selected actor walks up to it and talks, picks up or
// attacks; a click on the ground walks there.
#include "Engine.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "combat/FZkSimulator.h"
#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GUIStateFlags.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "pets/FTzPet.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/VORN_ScenePathMgr.h"

#include <algorithm>

namespace
{
// The handling of a click is split in two. OnLeftClick of the game manager turns away clicks that
// cannot act, takes the actor and type left by mouse picking, and passes them to one handler per
// hit type. The handlers change the selection mark, the target and the fight directly, but return
// movement as an FWalk, which OnLeftClick carries out after clearing queued moves. LClickActor
// holds the selection between clicks, so a click on another actor moves the mark and stops there.
// The handlers for picked actors use the own pawn and player without a check, so they must run
// after OnLeftClick's test for both.
const FLOAT AttackReach = 1200.f;
const FLOAT PickUpReach = 60.f;

// Where a click walks to: a turn found already (a ground click), or a point
// whose turn is looked up with a height allowance.
struct FWalk
{
    // A default FWalk means stay where you are, which is why handlers return {} when no step is
    // needed. With bHaveTurn set, Turn is ready for use; without it, OnLeftClick fills Turn from
    // Point and HeightAllowance.
    bool bWalk = false;
    bool bHaveTurn = false;
    ZkMap::FI_PathTurn Turn;
    FVector Point;
    FLOAT HeightAllowance = 0.f;
};

FWalk WalkTo(const FVector& Point, const AActor* Actor)
{
    FWalk W;
    W.bWalk = true;
    W.Point = Point;
    W.HeightAllowance = Actor ? Actor->CollisionHeight : 0.f;
    return W;
}

// Not a pure test: a true answer has already shown the player the warning. Exactly 1200 is still
// in reach. Callers pass bSimulatorMatters for NPCs, totems and pets, whose range limit is lifted
// while the simulator is on; devices and players keep the limit.
bool TooFar(FZkGameMgr& Mgr, FLOAT Distance, bool bSimulatorMatters)
{
    const bool bSimulating = bSimulatorMatters && Mgr.m_FZkSimulator && Mgr.m_FZkSimulator->IsOn();
    if (Distance <= AttackReach || bSimulating)
        return false;
    const FColor Colour = Mgr.m_FZkGUIDataMgr ? Mgr.m_FZkGUIDataMgr->WarningColour : ZkClick::Red;
    ZkClick::HUD(Colour, 3.f, "距離太遠");
    return true;
}

bool Straight(const FVector& From, const FVector& To)
{
    CI_ZKGameMapDataManager* Map = ZkClick::MapData();
    // Without map data the answer is false, so callers fall back to walking all the way to the
    // target's own location.
    return Map && Map->IsStraightLine(From, To);
}

void TriggerFight(FZkGameMgr& Mgr, BYTE Kind, DWORD ID)
{
    if (Mgr.m_FZkFightMgr)
        Mgr.m_FZkFightMgr->TriggerFight(Kind, ID);
}

FWalk ClickGround(FZkGameMgr& Mgr)
{
    FWalk W;
    // The target is dropped before the ground is tested, so even a click that finds no ground ends
    // the current targeting.
    Mgr.UpdateTargetActor(nullptr, 0);
    UViewport* Viewport = ZkClick::FirstViewport();
    CI_ZKGameMapDataManager* Map = ZkClick::MapData();
    if (Viewport && Map && Map->LineCheck(Viewport, Viewport->WindowsMouseX, Viewport->WindowsMouseY, W.Turn))
    {
        W.bWalk = W.bHaveTurn = true;
        return W;
    }
    // A pawn far off the terrain is stuck: every fourth such click tells
    // the server.
    APawn* Pawn = Mgr.GetMyPawn();
    // The counter is raised last in the condition, so it counts just those failed clicks where the
    // pawn is more than 200 from the terrain height: at Z 500 over terrain at 250 the gap is 250
    // and the click counts. A successful ground click does not reset it, so the four need not
    // follow each other directly.
    INT Height = 0;
    if (Map && Pawn && Map->GetTerrainHeight(Pawn->Location, Height) &&
        std::abs(Pawn->Location.Z - Height) > 200.f && ++Mgr.ClickCounters.StuckClicks >= 4)
    {
        Mgr.ClickCounters.StuckClicks = 0;
        if (UZKNet* Net = ZkClick::Net())
            Net->Send_Move(UZKNet::MOVE_NoPath, 0, nullptr, 0);
    }
    return W;
}

FWalk ClickPickUp(FZkGameMgr& Mgr, AActor* Item, FLOAT Distance, bool& bResult)
{
    bResult = true;
    // The first click on an item marks it and reports success without moving; the pick-up starts
    // with the next click on the same item.
    if (Mgr.LClickActor != Item)
    {
        Mgr.UpdateLClickMark(Item, 0);
        return {};
    }
    Mgr.UpdateTargetActor(Item, ZkClick::HIT_PickUp);
    if (Distance < PickUpReach)
    {
        // The touch check picks it up.
        if (AZkPickUp* PickUp = Cast<AZkPickUp>(Item))
            PickUp->bTouchPending = 0;
        Mgr.GetMyPlayer()->FaceLoc(Item->Location);
        return {};
    }
    // The stop distance of 40 lies inside PickUpReach, so the walk ends where the pick-up can
    // happen. If that point is an obstacle, the item's own location is used instead.
    FVector Point = ZkClick::PointTowards(Item->Location, Mgr.GetMyPawn()->Location, 40.f);
    CI_ZKGameMapDataManager* Map = ZkClick::MapData();
    if (Map && Map->IsObstacle(Point))
        Point = Item->Location;
    return WalkTo(Point, Item);
}

FWalk ClickDevice(FZkGameMgr& Mgr, AActor* Actor, FLOAT Distance, bool& bResult)
{
    bResult = true;
    if (Mgr.LClickActor != Actor)
    {
        Mgr.UpdateLClickMark(Actor, 0);
        return {};
    }
    FZkDevice* Device = ZkClick::DeviceOf(Mgr, Actor);
    if (Device && ZkClick::IsAttackable(Device->AttackMode))
    {
        // Range is tested before anything is triggered or targeted, so a refused attack leaves the
        // previous target in place and makes the click report false.
        if (TooFar(Mgr, Distance, false))
        {
            bResult = false;
            return {};
        }
        TriggerFight(Mgr, FZkFightMgr::FIGHT_Device, Device->NpcID);
        if (Mgr.DeviceLog)
        {
            char Line[96];
            std::snprintf(Line, sizeof(Line), "Trigger Fight NpcID:%u AttackMode%d\n", Device->NpcID,
                          Device->AttackMode);
            Mgr.PrintCheckLog(Line, false);
        }
    }
    Mgr.UpdateTargetActor(Actor, ZkClick::HIT_Device);
    if (APawn* Pawn = Actor->GetAPawn())
        Pawn->bZkTouchPending = 0;
    // Reach is at least 100, and the walk aims 50 inside it. A radius of 30 gives 80, raised to
    // 100, with the stop at 50; a radius of 120 gives a reach of 170 and a stop at 120.
    const FLOAT Reach = std::max(100, static_cast<INT>(Actor->CollisionRadius + 50.f));
    const FVector Own = Mgr.GetMyPawn()->Location;
    if (Distance > Reach)
    {
        const FVector Point = ZkClick::PointTowards(Actor->Location, Own, Reach - 50.f);
        if (Straight(Point, Actor->Location))
            return WalkTo(Point, Actor);
        // With no straight line from the stop point to the device, standing there would not do, so
        // the touch distance shrinks to 10 and the walk goes to the device itself.
        Mgr.TouchPawnDist = 10;
        return WalkTo(Actor->Location, Actor);
    }
    // In reach with a straight line there is nothing to walk; bResult stays true, so the click
    // still counts as handled.
    if (Straight(Own, Actor->Location))
        return {};
    Mgr.TouchPawnDist = 10;
    return WalkTo(Actor->Location, Actor);
}

// The fight a click on the selected pawn starts; false when it is too far.
bool StartPawnFight(FZkGameMgr& Mgr, APawn* Pawn, FLOAT Distance)
{
    FZkPlayer* Own = Mgr.GetMyPlayer();
    // The hover cursor's rules also decide whether a fight may start, so changing
    // CheckHitActorCursor changes who can be attacked. NPCs must yield CURSOR_Attack; players,
    // totems and pets must yield CURSOR_AttackPlayer.
    const INT Cursor = Mgr.CheckHitActorCursor(Pawn, ZkClick::HIT_Pawn);
    if (FZkNpc* Npc = ZkClick::NpcOf(Mgr, Pawn))
    {
        // Both tests matter. A PK guard shows the attack cursor while the own PK status is on,
        // whatever its attack mode, and is fought only if that mode is attackable too. True here
        // means no fight, but the approach goes on.
        if (!ZkClick::IsAttackable(Npc->AttackMode) || Cursor != ZkClick::CURSOR_Attack)
            return true;
        if (TooFar(Mgr, Distance, true))
            return false;
        TriggerFight(Mgr, FZkFightMgr::FIGHT_Npc, Npc->RoleID);
        return true;
    }
    if (Cursor != ZkClick::CURSOR_AttackPlayer)
        return true;
    if (FZkPlayer* Player = ZkClick::PlayerOf(Mgr, Pawn))
    {
        // PlayerCursor does not look at bDead, so a dead player is ruled out here.
        if (Player->IsCollecting() || Player->bDead)
            return true;
        if (TooFar(Mgr, Distance, false))
            return false;
        TriggerFight(Mgr, FZkFightMgr::FIGHT_Player, Player->RoleID);
        // ClickPawn cleared this flag just before calling, and it is set again for a player being
        // fought. Clearing it after this call would undo that.
        Pawn->bZkTouchPending = 1;
        Pawn->ZkTouchTime = 0.f;
        return true;
    }
    if (FTotem* Totem = ZkClick::TotemOf(Mgr, Pawn))
    {
        if (Totem->MasterID == Own->RoleID)
            return true;
        if (TooFar(Mgr, Distance, true))
            return false;
        TriggerFight(Mgr, FZkFightMgr::FIGHT_Totem, Totem->TotemID);
        return true;
    }
    if (FTzPet* Pet = ZkClick::PetOf(Mgr, Pawn))
    {
        const DWORD MasterID = Pet->Master ? Pet->Master->RoleID : 0;
        if (MasterID == Own->RoleID)
            return true;
        if (TooFar(Mgr, Distance, true))
            return false;
        // A pet is addressed by its master's role ID.
        TriggerFight(Mgr, FZkFightMgr::FIGHT_Pet, MasterID);
    }
    return true;
}

FWalk ClickPawn(FZkGameMgr& Mgr, AActor* Actor, FLOAT Distance, bool& bResult)
{
    APawn* Pawn = Actor ? Actor->GetAPawn() : nullptr;
    bResult = false;
    if (!Pawn || Pawn == Mgr.GetMyPawn())
        return {};
    bResult = true;
    Pawn->bZkTouchPending = 0;
    if (Mgr.LClickActor != Pawn)
    {
        FZkNpc* Npc = ZkClick::NpcOf(Mgr, Pawn);
        // A dead NPC, or an NPC pawn with no role behind it, cannot be selected; clicking it
        // removes the existing mark.
        if (Pawn->IsA(AZkNpcPawn::StaticClass()) && (!Npc || Npc->IsDead()))
            Mgr.UpdateLClickMark(nullptr, 0);
        else
            Mgr.UpdateLClickMark(Pawn, 0);
        return {};
    }
    if (!StartPawnFight(Mgr, Pawn, Distance))
    {
        bResult = false;
        return {};
    }
    Mgr.UpdateTargetActor(Pawn, ZkClick::HIT_Pawn);
    const INT Touch = Mgr.ZkSetMyTouchPawnDist();
    const FVector Own = Mgr.GetMyPawn()->Location;
    // The walk stops 30 inside the touch distance: with Touch at 150, a pawn 130 away is
    // approached to 120. A sitting player takes this branch at any distance.
    if (Distance >= Touch - 30 || Mgr.GetMyPlayer()->SitStatus)
    {
        const FVector Point = ZkClick::PointTowards(Pawn->Location, Own, static_cast<FLOAT>(Touch - 30));
        if (Straight(Point, Pawn->Location))
            return WalkTo(Point, Pawn);
        // Set after ZkSetMyTouchPawnDist, so that 10 is the value that stands during this walk.
        Mgr.TouchPawnDist = 10;
        return WalkTo(Pawn->Location, Pawn);
    }
    if (Distance < Touch && !Straight(Own, Pawn->Location))
    {
        Mgr.TouchPawnDist = 10;
        return WalkTo(Pawn->Location, Pawn);
    }
    return {};
}

// A refusal before the picked actor is looked at also ends the replayed
// right click.
bool Refuse(FZkGameMgr& Mgr)
{
    Mgr.RightClickPass = 0;
    return false;
}
} // namespace

bool UGameEngine::OnLeftClick()
{
    return GameMgr ? GameMgr->OnLeftClick() : false;
}

bool UGameEngine::OnRightClick()
{
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    if (!Viewport || !Viewport->Actor || !GameMgr || !GameMgr->GetMyPlayer())
        return false;
    return GameMgr->OnRightClick();
}

void UGameEngine::RightMouseRelease()
{
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    if (Viewport && Viewport->Actor)
        Viewport->Actor->eventRMouseRelease();
}

void APlayerController::eventRMouseRelease()
{
    CallEvent(FName(TEXT("RMouseRelease")));
}

bool FZkGameMgr::OnLeftClick()
{
    guard(FZkGameMgr::OnLeftClick);
    APlayerController* PC = ZkClick::ViewportController();
    // This comes before the refusals, so a click interrupts a matinee even when it does nothing
    // else.
    if (PC && PC->bZkMatineeView && m_CI_ZkSceneMgr)
        m_CI_ZkSceneMgr->InterruptMatinee();
    if (!GetMyPawn() || !GetMyPlayer())
        return Refuse(*this);
    if (!CanbeLeftClick())
    {
        GNull->Log(TEXT("!CanbeLeftClick()"));
        return Refuse(*this);
    }
    if (m_VORN_ScenePathMgr)
        m_VORN_ScenePathMgr->StopScenePathMove();
    // A programmatic click passes even with the mouse over the user interface, since the mouse
    // position says nothing about its target.
    if (ZkClick::MouseOverUI() && !ProgrammaticClick)
    {
        ClearHitActor();
        return Refuse(*this);
    }
    if (m_eZkGameStage >= STAGE_ServerSelect && m_eZkGameStage <= STAGE_RoleLobby)
        return Refuse(*this);
    // In ground-click mode the picked actor is ignored, so a click on a pawn acts on the ground
    // beneath the mouse.
    const bool bGroundTarget = m_FZkFightMgr && m_FZkFightMgr->IsClickGroundMode();
    AActor* Actor = bGroundTarget ? nullptr : HitActor;
    const INT Type = bGroundTarget ? ZkClick::HIT_None : HitActorType;
    RightClickPass = 0;
    // Only a repeated click on the selected actor is blocked here; selecting another actor still
    // works while world input is blocked or the player is co-mounting.
    if (Actor && Actor == LClickActor && (GZK_GlobalData.BlockWorldInput || GetMyPlayer()->IsCoMounting()))
        return false;
    const FLOAT Distance = Actor ? ZkClick::Dist2D(GetMyPawn()->Location, Actor->Location) : 0.f;
    bool bResult = false;
    FWalk Walk;
    switch (Type)
    {
    case ZkClick::HIT_None:
        Walk = ClickGround(*this);
        break;
    case ZkClick::HIT_PickUp:
        Walk = ClickPickUp(*this, Actor, Distance, bResult);
        break;
    case ZkClick::HIT_Device:
        Walk = ClickDevice(*this, Actor, Distance, bResult);
        break;
    case ZkClick::HIT_Pawn:
        Walk = ClickPawn(*this, Actor, Distance, bResult);
        break;
    default:
        break;
    }
    if (!Walk.bWalk)
        return bResult;
    if (!Walk.bHaveTurn)
    {
        // The answer is not needed: a turn not found walks to nothing.
        if (CI_ZKGameMapDataManager* Map = ZkClick::MapData())
            Map->LocToPathTurn(Walk.Point, Walk.HeightAllowance, Walk.Turn);
    }
    // Leftovers of earlier moves are cleared before the new one starts. Clicks that returned above
    // without a walk leave them untouched.
    QueuedTurnCount = 0;
    UIMoveNpcType = 0;
    UIMoveNpcLocation = FVector(0, 0, 0);
    UIMoveNpcPending = 0;
    GGUIStateFlags &= ~GUISTATE_ChaseCamera;
    LeftClickMove(Walk.Turn, true);
    return true;
    unguard;
}
