// The game's parts of the pawn's behaviour: which pawns line checks may hit,
// what the end of an animation does for each kind of role, the label and
// name-plate preparation before drawing, and the keyboard-movement turning.
#include "Engine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/pawns/PawnOwners.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace
{
const FLOAT NearDistance = 1000.f;
// The channel the martial-art actions play on.
const INT ActionChannel = 12;
// The NPC mode in which an NPC is not hit by line checks.
const BYTE UntraceableNpcMode = 56;
// Any point in front of the viewer lies on the ray through a screen point.
const FLOAT DeprojectDistance = 1.f;

namespace PawnHooksLocal
{
UViewport* FirstViewport()
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    return Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
}
} // namespace PawnHooksLocal

bool IsOwnPetPawn(const FZkGameMgr& Mgr, APawn* Pawn)
{
    const DWORD OwnID = Mgr.GetMyRoleData() ? Mgr.GetMyRoleData()->Lobby.RoleID : 0;
    const FTzPet* Pet = Mgr.m_FTzPetMgr && OwnID ? Mgr.m_FTzPetMgr->SearchPet(OwnID) : nullptr;
    return Pet && Pet->Pawn && Pet->Pawn == Pawn;
}

// How far the label sits above the collision top for the player's pose.
FLOAT LabelBias(APawn* Pawn)
{
    FZkPlayer* Player = ZkPlayerOf(Pawn);
    if (!Player)
        return 0.f;
    if (Player->IsCollecting())
        return 30.f;
    if (Player->GetSitStatus() == ZST_Zazen)
        return 20.f;
    if (Player->GetSitStatus() != 0)
        return -30.f;
    if (Player->IsFighting())
        return -40.f;
    return 0.f;
}

// Whether the pawn's name plate is drawn this frame.
bool ShowsPlate(FZkGameMgr& Mgr, APawn* Pawn)
{
    const bool bHovered = Mgr.HoverTime > 0.f && Mgr.HoveredActor == Pawn;
    const bool bClicked = Mgr.LClickActor == Pawn;
    const bool bNear = Pawn->ViewDistance < NearDistance;
    if (Pawn->IsAZkNpcPawn())
    {
        FZkNpc* Npc = ZkNpcOf(Pawn);
        if (!Npc)
            return false;
        if (Mgr.bShowNPCName && bNear)
            return true;
        return bHovered || bClicked ||
               (Pawn->SpeechImage && (Pawn->SpeechForce > 0 || bNear) && Pawn->SpeechText.Len() > 0 &&
                Npc->InSpeechShowTime());
    }
    if (Pawn->IsAZkBasePawn())
    {
        if (!ZkPlayerOf(Pawn))
            return false;
        return bNear || bHovered || bClicked ||
               (Pawn == Mgr.GetMyPawn() && Mgr.GetRestImprisonedTime() > 0.f);
    }
    if (Pawn->IsAZkPetPawn())
    {
        if (!ZkPetOf(Pawn))
            return false;
        return bHovered || bClicked || bNear || (Mgr.bShowPetName && IsOwnPetPawn(Mgr, Pawn));
    }
    return true;
}

// Puts the ally flag at its screen height above the pawn, whatever the
// camera's pitch: the ray through that screen point is followed to the
// pawn's horizontal distance from the viewer.
void PlaceAllyFlag(APawn* Pawn, FLevelSceneNode* SceneNode)
{
    AActor* Flag = Pawn->AllyFlagActor;
    if (!Flag || !(Flag->Mesh || Flag->StaticMesh))
        return;
    const FVector Origin = SceneNode->ViewOrigin;
    const FVector OnRay =
        SceneNode->Deproject(FPlane(Pawn->LabelScreenPos.X, Pawn->AllyFlagScreenY, DeprojectDistance, 1.f));
    const FVector Ray = OnRay - Origin;
    const FLOAT RayXY = FVector(Ray.X, Ray.Y, 0.f).Size();
    if (RayXY > 0.f)
    {
        const FLOAT PawnXY = FVector(Pawn->Location.X - Origin.X, Pawn->Location.Y - Origin.Y, 0.f).Size();
        const FLOAT Height = Origin.Z + Ray.Z * (PawnXY / RayXY);
        Flag->SetRelativeLocation(
            FVector(Flag->RelativeLocation.X, Flag->RelativeLocation.Y, Height - Pawn->Location.Z));
    }
    Pawn->CheckAllyFlagVisibility();
}

// The role's own reaction to the end: a channel martial art keeps its action
// animation playing instead of ending it.
template <class TRole> void RoleAnimEnd(APawn* Pawn, TRole* Role, bool bKeepsAction, INT Channel)
{
    static const FName NAME_AnimEnd(TEXT("AnimEnd"));
    if (Channel == ActionChannel && bKeepsAction)
    {
        if (UMeshInstance* MI = Pawn->GetMeshInstance())
            MI->PlayAnim(ActionChannel, Pawn->CurActionAnim, 1.f, 0.f, 0);
    }
    else
        Pawn->CallEvent(NAME_AnimEnd, &Channel);
    Role->AnimEndNotify(Channel);
}
} // namespace

UBOOL APawn::GameRefusesTrace(AActor*, DWORD)
{
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr || Mgr->m_eZkGameStage < FZkGameMgr::STAGE_ServerSelect)
        return 1;
    if (bHidden || this == Mgr->GetMyPawn())
        return 1;
    // The viewport's yes/no query after UpdateMousePosition: a minimised
    // window has no pawn under the mouse.
    UViewport* Viewport = PawnHooksLocal::FirstViewport();
    if (Viewport && Viewport->IsMinimized())
        return 1;
    FZkNpc* Npc = ZkNpcOf(this);
    if (Npc && (Npc->IsDead() || Npc->GetNPCMode() == UntraceableNpcMode))
        return 1;
    return 0;
}

void APawn::GameNotifyAnimEnd(INT Channel)
{
    static const FName NAME_AnimEnd(TEXT("AnimEnd"));
    if (IsAZkBasePawn())
    {
        if (FZkPlayer* Player = ZkPlayerOf(this))
            RoleAnimEnd(this, Player, Player->IsActivatingInnerKungfu() || Player->IsCastingChannelKungfu(),
                        Channel);
        return;
    }
    if (IsAZkNpcPawn())
    {
        if (FZkNpc* Npc = ZkNpcOf(this))
            RoleAnimEnd(this, Npc, Npc->IsActivatingInnerKungfu(), Channel);
        return;
    }
    if (IsAZkPetPawn())
    {
        if (FTzPet* Pet = ZkPetOf(this))
            RoleAnimEnd(this, Pet, Pet->IsActivatingInnerKungfu(), Channel);
        return;
    }
    CallEvent(NAME_AnimEnd, &Channel);
    if (FZkDevice* Device = ZkDeviceOf(this))
        Device->AnimEndNotify(Channel);
}

void APawn::GamePostRender(FLevelSceneNode* SceneNode, FRenderInterface*)
{
    FZkGameMgr* Mgr = GZkGameMgr;
    const FLOAT Bias = LabelBias(this);
    if (Mgr)
        LabelScreenPos = Mgr->WorldToScreenPos(Location + LabelOffset + LabelOffset2 +
                                               FVector(0.f, 0.f, CollisionHeight + Bias));
    ViewDistance = (Location - SceneNode->ViewActor->Location).Size();
    if (Mgr && ShowsPlate(*Mgr, this))
        Mgr->AddShowedPawn(this);
    PlaceAllyFlag(this, SceneNode);
}

void APawn::GameRotationStep(FLOAT DeltaTime, FRotator& DeltaRot)
{
    if (!IsHumanControlled() || !GZK_GlobalData.bKeyMoveGame)
        return;
    APlayerController* PC = Controller->GetAPlayerController();
    bRotateToDesired = PC->bRotateToDesired;
    if (!bRotateToDesired)
    {
        DeltaRot.Yaw = 0;
        return;
    }
    DeltaRot.Yaw = appRound(2.f * PC->ZkTurnRate * DeltaTime);
    DesiredRotation.Pitch = PC->Rotation.Pitch;
    DesiredRotation.Yaw = PC->Rotation.Yaw;
}
