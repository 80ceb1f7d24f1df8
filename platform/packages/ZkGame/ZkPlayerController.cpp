#include "ZkPlayerController.h"

#include "Pawn.h"

IMPLEMENT_CLASS(AZkPlayerController)

void AZkPlayerController::Tick(FLOAT DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    APawn* Viewed = ViewTarget ? ViewTarget->GetAPawn() : nullptr;
    if (bDeleteMe || !Viewed)
        return;
    // The yaw is the player's own turn of the camera, not the pawn's.
    Rotation = FRotator(CameraPitch, Rotation.Yaw, 0);
    Location = Viewed->Location - Rotation.Vector() * CameraDistance;
    bBehindView = 1;
}

namespace
{
// The parameters of "VornLobbyResetCamera" as the client passes them.
struct FLobbyCameraParms
{
    FVector Location;
    FRotator Rotation;
    FLOAT Distance;
};

void OnLobbyResetCamera(UObject* Self, void* Parms)
{
    AZkPlayerController* Controller = static_cast<AZkPlayerController*>(Self);
    const FLobbyCameraParms& Camera = *static_cast<const FLobbyCameraParms*>(Parms);
    Controller->LobbyRoleLocation = Camera.Location;
    Controller->LobbyRoleRotation = Camera.Rotation;
    Controller->LobbyCameraDistance = Camera.Distance;
}

// Camera values of the lobby, shadows and the right mouse button: nothing
// to keep without a drawn scene.
void Ignore(UObject*, void*) {}

const bool EventsBound = []
{
    UClass* Class = AZkPlayerController::StaticClass();
    Class->AddEvent(FName(TEXT("VornLobbyResetCamera")), &OnLobbyResetCamera);
    Class->AddEvent(FName(TEXT("VornLobbySetValue")), &Ignore);
    Class->AddEvent(FName(TEXT("RePawnShadow")), &Ignore);
    Class->AddEvent(FName(TEXT("RMouseRelease")), &Ignore);
    return true;
}();
} // namespace
