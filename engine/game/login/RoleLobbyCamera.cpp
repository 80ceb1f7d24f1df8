// The lobby camera: the script controller of the first viewport is told
// where the selected role or model stands.
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"

#include "Engine.h"
#include "GameEngine.h"

namespace
{
struct FVornLobbyResetCameraParms
{
    FVector Location;
    FRotator Rotation;
    FLOAT Distance;
};

struct FVornLobbySetValueParms
{
    INT Kind;
    FLOAT Value;
};

UViewport* FirstViewport()
{
    if (!GGameEngine || !GGameEngine->Client || GGameEngine->Client->Viewports.Num() == 0)
        return nullptr;
    return GGameEngine->Client->Viewports(0);
}
} // namespace

FLOAT FZkRoleLobby::LobbyFieldOfView(INT Width, INT Height)
{
    return Height > 0 && FLOAT(Width) / FLOAT(Height) > 1.5f ? 75.f : 60.f;
}

void FZkRoleLobby::ResetLobbyCamera(INT Faction, BYTE Gender, FLOAT Value)
{
    UViewport* Viewport = FirstViewport();
    APlayerController* Controller = Viewport ? Viewport->Actor : nullptr;
    if (!Controller)
        return;
    // The camera looks at the head: 38 units up for gender 0, 33 for gender 1.
    FVornLobbyResetCameraParms Camera{StandPositions[Faction], RoleRotation, 100.f};
    Camera.Location.Z = StandPositions[Faction].Z - (5.f * Gender - 38.f);
    Controller->ProcessEvent(FName(TEXT("VornLobbyResetCamera")), &Camera);
    CameraValue = -0.9f;
    CameraFOV = LobbyFieldOfView(Viewport->SizeX, Viewport->SizeY);
    FVornLobbySetValueParms Set{3, Value};
    Controller->ProcessEvent(FName(TEXT("VornLobbySetValue")), &Set);
}
