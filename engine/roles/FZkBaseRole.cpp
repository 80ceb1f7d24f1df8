#include "roles/FZkBaseRole.h"

#include "Pawn.h"

void FZkBaseRole::FaceLoc(FVector Location)
{
    if (!Pawn)
        return;
    const FVector Dir = Location - Pawn->Location;
    if (Dir.X == 0.f && Dir.Y == 0.f)
        return;
    FRotator Facing = Pawn->Rotation;
    Facing.Yaw = Dir.Rotation().Yaw;
    Pawn->SetRotation(Facing);
    Pawn->DesiredRotation = Facing;
}

void FZkBaseRole::DisCoMount()
{
    for (DWORD& Passenger : Passengers)
        Passenger = 0;
}
