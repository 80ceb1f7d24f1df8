// The server's walks and stops of pets.
#include "pets/FTzPetMgr.h"

#include "pets/FTzPet.h"
#include "pets/PetMgrWorld.h"
#include "roles/pawns/AZkPetPawn.h"

namespace
{
// A stop nearer than this is walked to; a farther one is jumped to.
constexpr FLOAT StopWalkRange = 300.f;
constexpr WORD StopWalkSpeed = 384;
} // namespace

void FTzPetMgr::PetRcvMove(DWORD PetID, BYTE SpeedKind, WORD* Points, BYTE)
{
    guard(FTzPetMgr::PetRcvMove);
    FTzPet* Pet = SearchPet(PetID);
    if (!Pet)
        return;
    // Points[2] and Points[3] are offsets from the map origin: 500 and 300 with an origin at 1000,
    // 2000 give 1500, 2300. The height is the origin's own.
    const FVector Origin = ZkRoles::MapOrigin();
    const FVector Dest(Origin.X + Points[2], Origin.Y + Points[3], Origin.Z);
    Pet->Move.SetMove(static_cast<WORD>(FZkPathMove::VelocityOf(SpeedKind)), Dest);
    unguard;
}

void FTzPetMgr::PetRcvStop(DWORD PetID, WORD* Point, BYTE Floor)
{
    guard(FTzPetMgr::PetRcvStop);
    FTzPet* Pet = SearchPet(PetID);
    APawn* Pawn = Pet ? Pet->Pawn : nullptr;
    const FVector Stop = ZkRoles::WorldPos(Point[0], Point[1], Pawn, Floor);
    if (Pet && Pawn)
    {
        if (ZkPets::Dist2D(Pawn->Location, Stop) < StopWalkRange)
            Pet->Move.SetMove(StopWalkSpeed, Stop);
        else
        {
            // The move target jumps along with the pawn, so no goal of an earlier walk remains for
            // TickFacing to turn towards.
            Pawn->SetLocation(Stop);
            Pawn->ZkMoveTarget = Stop;
        }
    }
    // Depends on the ID alone, so the state goes from 4 to 3 even when the pet is not in the list.
    if (IsOwnRole(PetID) && AIState == 4)
    {
        AIState = 3;
        StandPoint = Stop;
    }
    unguard;
}
