// Path movement of the pet that follows the own player (embedded in the game
// manager). The server moves the pet; the client plans its route and hands
// it to the server one leg at a time, the next whenever the pet's pawn has
// arrived at the previous point.
#pragma once

#include "Core.h"

#include "world/FZkPathMove.h"

class ENGINE_API FPetPathMove : public FZkPathMove
{
public:
    // Requests to bring the pet back closer together than this are dropped.
    static constexpr DOUBLE BackToMasterMs = 1000.0;
    // A pet this near (X-Y) to its movement target takes the next leg.
    static constexpr FLOAT LegArriveDistance = 10.f;

    FPetPathMove();
    ~FPetPathMove() override;
    FPetPathMove(const FPetPathMove&) = delete;
    FPetPathMove& operator=(const FPetPathMove&) = delete;

    // Sets the pet's pawn and stands it on the terrain where it is.
    void SetPawn(APawn* InPawn);
    // Plans the pet's route to a point and sends the first leg.
    bool PetSetMove(FVector Target);
    // Reports where the pet stands as its stop.
    void PetSetStop();
    // Asks the server to bring the pet back to its master (once a second).
    void PetBacktoMaster();
    void PetBacktoMasterAt(DOUBLE NowMs);
    // The per-frame step: the next leg once the pawn has arrived.
    void CheckMove(FLOAT DeltaSeconds);

private:
    bool CurrentSurfaceTurn(FI_PathTurn& Turn);
    void SendLeg();
};
