#include "ZkPlayerController.h"

IMPLEMENT_CLASS(AZkPlayerController)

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
