// The game's natives of actors and controllers and its filter of the view
// target: cut-scene pawns take the camera only while a cut scene runs.
#include "game/hooks/ControllerHooks.h"

#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"

namespace
{
void execGetRoleSex(UObject*, void* Parms)
{
    FZkGameMgr* Mgr = GZkGameMgr;
    if (Mgr && Mgr->GetMyPawn() && Mgr->GetMyPlayer())
        static_cast<FGetRoleSexParms*>(Parms)->ReturnValue = Mgr->GetMyPlayer()->Look.Gender;
}

void execZkSetShake(UObject*, void*)
{
    if (GZkGameMgr)
        GZkGameMgr->ZkSetShake();
}

// The line check runs from the caller (or the pawn of a calling controller)
// with the flags 0x84 always; the trace-actors argument is read and unused.
void execZkTrace(UObject* Self, void* Parms)
{
    AActor* Actor = static_cast<AActor*>(Self);
    FZkTraceParms& P = *static_cast<FZkTraceParms*>(Parms);
    const FVector Start = P.bTraceStartGiven ? P.TraceStart : Actor->Location;
    AActor* Source = Actor;
    if (AController* Controller = Cast<AController>(Actor); Controller && Controller->Pawn)
        Source = Controller->Pawn;
    P.ReturnValue = nullptr;
    if (!Actor->XLevel)
        return;
    FCheckResult Hit;
    Actor->XLevel->SingleLineCheck(Hit, Source, P.TraceEnd, Start, ZKTRACE_Flags, P.Extent);
    P.ReturnValue = Hit.Actor;
    P.HitLocation = Hit.Location;
    P.HitNormal = Hit.Normal;
}

struct FControllerNatives
{
    FControllerNatives() { ZkRegisterControllerNatives(); }
} ControllerNatives;
} // namespace

void ZkRegisterControllerNatives()
{
    AController::StaticClass()->AddEvent(FName(TEXT("GetRoleSex")), &execGetRoleSex);
    APlayerController::StaticClass()->AddEvent(FName(TEXT("ZkSetShake")), &execZkSetShake);
    AActor::StaticClass()->AddEvent(FName(TEXT("ZkTrace")), &execZkTrace);
}

AActor* APlayerController::GameFilterViewTarget(AActor* NewViewTarget)
{
    if (!NewViewTarget || (GZkGameMgr && GZkGameMgr->IsInMatinee()))
        return NewViewTarget;
    if (NewViewTarget->IsMatineeUsePlayer() || NewViewTarget->IsAZkMatineeNPCPawn() ||
        NewViewTarget->IsAZkMatineePlayerPawn())
        return ViewTarget;
    return NewViewTarget;
}
