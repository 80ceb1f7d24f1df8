// The player's pawn: spawned in the current level and tied to its player.
#include "roles/player/FZkPlayer.h"

#include "Engine.h"
#include "Level.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"

void FZkPlayer::SetPawnOwner(FZkPlayer* Player)
{
    if (!Player || !Player->Pawn || !Player->Pawn->IsA(AZkBasePawn::StaticClass()))
        return;
    static_cast<AZkBasePawn*>(Player->Pawn)->OwnerRole = Player;
}

bool FZkPlayer::SpawnSkeletalAvatarPawn(FVector Location, FRotator Rotation)
{
    guard(FZkPlayer::SpawnSkeletalAvatarPawn);
    if (!Pawn)
    {
        ULevel* Level = GGameEngine ? GGameEngine->GLevel : nullptr;
        if (!Level)
            return false;
        // Players may stand in one another: the server places them.
        AActor* Spawned =
            Level->SpawnActor(AZkBasePawn::StaticClass(), NAME_None, Location, Rotation, nullptr, 1);
        Pawn = Spawned ? Spawned->GetAPawn() : nullptr;
        if (!Pawn)
        {
            if (Spawned)
                Level->DestroyActor(Spawned);
            return false;
        }
    }
    // The skeleton, the default body parts and the movement animations come
    // with the avatar code; the pawn walks as the script pawns do.
    Pawn->Physics = PHYS_Walking;
    return true;
    unguard;
}
