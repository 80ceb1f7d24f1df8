/*
 * Shows the bomb on players through the effect and chase managers and keeps no state of its own.
 * Give and Take have to use the same effect name, since Take removes the effect by that name.
 */
#include "society/activity/ActivityBomb.h"

#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/FZkChaseMgr.h"
#include "roles/player/FZkPlayer.h"

namespace ActivityBomb
{
namespace
{
const TCHAR* const BombName = TEXT("L136b");
const TCHAR* const ExplosionName = TEXT("L137b");
const FLOAT FlightSeconds = 1.f;
} // namespace

void Give(FZkPlayer& Holder)
{
    Holder.AddBodyEffect(true, true, FName(BombName), BET_Body, 0.f);
}

void Take(FZkPlayer& Holder)
{
    Holder.RemoveBodyEffect(FName(BombName));
}

void Throw(FZkPlayer& From, FZkPlayer& To)
{
    FZkChaseMgr* Chases = ZkGame::Chase();
    APawn* Start = From.GetPawn();
    APawn* Target = To.GetPawn();
    // The start is a fixed position, while the target is handed over as the pawn itself.
    if (Chases && Start && Target)
        Chases->AddChase(BombName, Start->Location, Target, FlightSeconds, CHASE_Line, 1.f,
                         FVector(0.f, 0.f, 0.f), 0);
}

void Explode(FZkPlayer& Holder)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    APawn* Pawn = Holder.GetPawn();
    if (!Effects || !Pawn)
        return;
    // Location is the middle of the pawn's collision cylinder and CollisionHeight half its height,
    // so the difference is the ground under it.
    const FVector Feet = Pawn->Location - FVector(0.f, 0.f, Pawn->CollisionHeight);
    Effects->AddEffect(ExplosionName, Feet, Pawn->Rotation, Holder.GetScaleFactor(), false);
}
} // namespace ActivityBomb
