// The near look: during an NPC talk the camera closes in on the NPC (the
// first viewport's controller holds the pawn), the talk may show another
// model in its place, and the looked-at faces blink while the camera is
// close. Also the base glow every new pawn gets.
#include "game/manager/FZkGameMgr.h"

#include "Engine.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/NpcModels.h"
#include "roles/player/WeaponDisplayModes.h"

#include <cstdlib>

namespace
{
// Model IDs the scripts use for "no change".
const WORD NoModel = 0xFFFF;
const WORD KeepModel = 9999;
const FLOAT BlinkPeriod = 0.1f;
const INT BlinkCycle = 20;
const INT BlinkChoices = 6;

// Kept for the whole program, like the camera it drives.
struct FNearLookState
{
    APawn* BasePawn = nullptr; // the pawn looked at; differs from the controller's while a model is shown
    bool bAllowed = true;
    WORD LastModelID = 0;
    FLOAT EyeTime = 0.f;
    INT BlinkCounter = 0;
    INT BlinkStep = 0;
} GNearLook;

APlayerController* NearLookController()
{
    if (!GGameEngine || !GGameEngine->Client || !GGameEngine->Client->Viewports.Num())
        return nullptr;
    return GGameEngine->Client->Viewports(0)->Actor;
}

void SetControllerPawn(APawn* Pawn)
{
    if (APlayerController* Controller = NearLookController())
        Controller->NearLookPawn = Pawn;
}

APawn* ControllerPawn()
{
    APlayerController* Controller = NearLookController();
    return Controller ? Controller->NearLookPawn : nullptr;
}

FZkNpc* NpcOfPawn(const FZkGameMgr& Mgr, APawn* Pawn)
{
    if (!Pawn)
        return nullptr;
    if (Mgr.NearlookNpc && Mgr.NearlookNpc->Pawn == Pawn)
        return Mgr.NearlookNpc;
    if (Mgr.m_FZkNpcMgr)
        for (auto& Pair : Mgr.m_FZkNpcMgr->NpcMap)
            if (Pair.Value && Pair.Value->Pawn == Pawn)
                return Pair.Value;
    return nullptr;
}

FZkPlayer* PlayerOfPawn(const FZkGameMgr& Mgr, APawn* Pawn)
{
    if (!Pawn)
        return nullptr;
    if (Mgr.GetMyPlayer() && Mgr.GetMyPlayer()->Pawn == Pawn)
        return Mgr.GetMyPlayer();
    if (Mgr.m_FZkRoleMgr)
        for (auto& Pair : Mgr.m_FZkRoleMgr->PlayerHash)
            if (Pair.Value && Pair.Value->Pawn == Pawn)
                return Pair.Value;
    return nullptr;
}

void SetEyes(const FZkGameMgr& Mgr, APawn* Pawn, bool bOpen)
{
    if (FZkNpc* Npc = NpcOfPawn(Mgr, Pawn))
        Npc->SetEyeState(bOpen);
    else if (FZkPlayer* Player = PlayerOfPawn(Mgr, Pawn))
        Player->SetEyeState(bOpen);
}

void SetShown(APawn* Pawn, bool bShown)
{
    if (Pawn)
        Pawn->bHidden = !bShown;
}

// One blink step of a role: the eyes close once in every cycle, at a step
// drawn anew when the cycle starts.
void BlinkStep(const FZkGameMgr& Mgr, APawn* Pawn)
{
    if (!Pawn)
        return;
    GNearLook.BlinkCounter = (GNearLook.BlinkCounter + 1) % BlinkCycle;
    if (GNearLook.BlinkCounter == 0)
        GNearLook.BlinkStep = rand() % BlinkChoices;
    SetEyes(Mgr, Pawn, GNearLook.BlinkCounter != GNearLook.BlinkStep);
}

// An NPC gets the near look unless it is dead, fighting or its talk refuses.
bool NpcAllowsNearLook(const FZkGameMgr& Mgr, FZkNpc& Npc)
{
    GNearLook.bAllowed =
        !Mgr.m_FZkEventMgr || Mgr.m_FZkEventMgr->CanBeNearLook(Npc.LayoutIndex, Npc.LayoutMember);
    return GNearLook.bAllowed && !Npc.IsDead() && !Npc.IsFighting();
}

// The engine's flag of a pawn that the near look leaves as it is.
const DWORD KeepShownFlag = 0x1000;

// The own player's weapon display actor, shown or hidden; it would stand
// between the camera and the NPC while the camera is close.
void ShowDisplayActor(FZkGameMgr& Mgr, bool bShown)
{
    FZkPlayer* Own = Mgr.GetMyPlayer();
    if (!Own)
        return;
    Own->WeaponDisplayActor = ZkLiveActor(Own->WeaponDisplayActor);
    if (Own->WeaponDisplayActor)
        Own->WeaponDisplayActor->bHidden = !bShown;
}

void ShowOwnPlayer(FZkGameMgr& Mgr)
{
    APawn* Own = Mgr.GetMyPawn();
    if (!Own || (Own->GetFlags() & KeepShownFlag))
        return;
    if (Own->bHidden && Mgr.m_FZkRoleMgr && Mgr.m_FTzPetMgr && Mgr.GetMyPlayer())
        Mgr.GetMyPlayer()->ZkSetHidden(false);
    ShowDisplayActor(Mgr, Mgr.GetMyPlayer() && Mgr.GetMyPlayer()->WeaponDisplay == ZkWeaponDisplay::Shown);
}

// The own pawn stays where it is while the camera looks at the NPC.
void HoldOwnPawn(FZkGameMgr& Mgr)
{
    if (APawn* Own = Mgr.GetMyPawn(); Own && Own->bZkMoving)
        Own->HeldPosition = Own->Location;
}
} // namespace

void FZkGameMgr::SetNearlookTarget(APawn* Pawn)
{
    guard(FZkGameMgr::SetNearlookTarget);
    if (!Pawn)
    {
        GNearLook.bAllowed = true;
        if (GNearLook.BasePawn)
        {
            SetShown(GNearLook.BasePawn, true);
            SetEyes(*this, GNearLook.BasePawn, true);
            GNearLook.BasePawn = nullptr;
        }
        ShowOwnPlayer(*this);
        ChangeNearLookModel(0);
    }
    else
    {
        ShowDisplayActor(*this, false);
        HoldOwnPawn(*this);
        if (FZkNpc* Npc = NpcOfPawn(*this, Pawn))
        {
            if (NpcAllowsNearLook(*this, *Npc))
                NearlookModel = Npc->ModelID;
            else
                Pawn = nullptr;
        }
    }
    GNearLook.BasePawn = Pawn;
    SetControllerPawn(Pawn);
    UpdateDestMark(FVector(0.f, 0.f, 0.f));
    unguard;
}

void FZkGameMgr::ChangeNearLookModel(WORD ModelID)
{
    guard(FZkGameMgr::ChangeNearLookModel);
    if (ModelID == NoModel || ModelID == KeepModel || (ModelID != 0 && !GNearLook.bAllowed))
        return;
    if (NearlookModel != 0 && NearlookModel == ModelID)
    {
        // Back to the NPC itself.
        if (NearlookNpc)
            SetShown(NearlookNpc->Pawn, false);
        SetShown(GNearLook.BasePawn, true);
        SetControllerPawn(GNearLook.BasePawn);
        GNearLook.LastModelID = ModelID;
        return;
    }
    if (ModelID == GNearLook.LastModelID)
        return;
    if (NearlookNpc)
    {
        SetControllerPawn(nullptr);
        DestroyNpcModel(NearlookNpc);
        NearlookNpc = nullptr;
        NearlookModel = 0;
        if (ModelID == 0)
        {
            SetShown(GNearLook.BasePawn, true);
            GNearLook.LastModelID = 0;
            return;
        }
    }
    if (ModelID == 0)
        return;
    APawn* Place = ControllerPawn()     ? ControllerPawn()
                   : GNearLook.BasePawn ? GNearLook.BasePawn
                                        : GetMyPawn();
    FZkNpc* Model =
        CreateNpcModel(ModelID, Place ? Place->Location : FVector(), Place ? Place->Rotation : FRotator());
    if (!Model->Pawn)
    {
        DestroyNpcModel(Model);
        return;
    }
    NearlookNpc = Model;
    SetControllerPawn(Model->Pawn);
    SetShown(GNearLook.BasePawn, false);
    GNearLook.LastModelID = ModelID;
    unguard;
}

void FZkGameMgr::TickNearlookEye(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::TickNearlookEye);
    GNearLook.EyeTime += DeltaSeconds;
    if (GNearLook.EyeTime <= BlinkPeriod)
        return;
    GNearLook.EyeTime = 0.f;
    APawn* Pawn = ControllerPawn();
    if (!Pawn)
        return;
    BlinkStep(*this, Pawn);
    if (NearlookNpc)
        BlinkStep(*this, NearlookNpc->Pawn);
    unguard;
}

void FZkGameMgr::SetPawnBrightness(AActor* Actor)
{
    const INT Glow = static_cast<INT>(PawnBrightness * 255.f);
    if (!Actor || Glow == 0)
        return;
    auto Light = [Glow](AActor* Target)
    {
        Target->AmbientGlow = static_cast<BYTE>(Glow);
        Target->RenderRevision++;
    };
    Light(Actor);
    for (AActor* Attached : Actor->Attached)
        if (Attached)
            Light(Attached);
}
