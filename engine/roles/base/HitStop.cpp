/*
 * Freezes and speeds up a pawn's body animation by forcing the rate of its channels, and turns a
 * pawn towards a point. The stop's state lives with the caller: FZkHitStop holds references, so a
 * copy passed by value still writes the caller's fields.
 */
#include "roles/base/HitStop.h"

#include "MeshInstance.h"
#include "Pawn.h"

namespace
{
USkeletalMeshInstance* SkeletalInstance(APawn* Pawn)
{
    return Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
}

// Forces channels 0 and 12, the body's and the upper body's.
void ForceBodyRate(APawn* Pawn, FLOAT Rate)
{
    if (USkeletalMeshInstance* Instance = SkeletalInstance(Pawn))
    {
        Instance->ForceAnimRate(0, Rate);
        Instance->ForceAnimRate(12, Rate);
    }
}

FLOAT ActiveBodyRate(APawn* Pawn)
{
    USkeletalMeshInstance* Instance = SkeletalInstance(Pawn);
    return Instance ? Instance->GetActiveAnimRate(0) : 0.f;
}
} // namespace

void ZkStartHitStop(APawn* Pawn, FZkHitStop Stop, FLOAT Seconds)
{
    if (Seconds == 0.f)
        return;
    Stop.Time = Seconds;
    // A second hit during a stop renews the time but keeps the saved rate; reading the rate again
    // would save the frozen 0.
    if (Stop.SavedRate == 0.f)
        Stop.SavedRate = ActiveBodyRate(Pawn);
    ForceBodyRate(Pawn, 0.f);
}

void ZkAccelBody(APawn* Pawn, FZkHitStop Stop)
{
    FLOAT Rate;
    // During a stop the active rate is the forced 0, and three times 0 would stay frozen; a saved
    // rate of 1.2 goes on at 3.6.
    if (Stop.Time > 0.f)
    {
        // A running stop ends here.
        Rate = Stop.SavedRate;
        Stop.Time = 0.f;
        Stop.SavedRate = 0.f;
    }
    else
        Rate = ActiveBodyRate(Pawn);
    ForceBodyRate(Pawn, Rate * 3.f);
}

void ZkFacePoint(APawn* Pawn, FVector Point)
{
    if (!Pawn)
        return;
    const FVector Dir = Point - Pawn->Location;
    if (Dir.X == 0.f && Dir.Y == 0.f)
        return;
    FRotator Facing = Pawn->Rotation;
    Facing.Yaw = Dir.Rotation().Yaw;
    Pawn->SetRotation(Facing);
    Pawn->DesiredRotation.Yaw = Facing.Yaw;
}
