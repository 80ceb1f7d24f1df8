// The player's pawn tied to its player.
#include "roles/player/FZkPlayer.h"

#include "game/hooks/GameNativeClasses.h"

void FZkPlayer::SetPawnOwner(FZkPlayer* Player)
{
    if (!Player || !Player->Pawn || !Player->Pawn->IsA(AZkBasePawn::StaticClass()))
        return;
    static_cast<AZkBasePawn*>(Player->Pawn)->OwnerRole = Player;
}
