// The game's pawn and actor classes, known to the object system from the
// module's load on (package "Engine"), and their script events.
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/pawns/AZkSceneObjPawn.h"
#include "roles/pawns/ZkActors.h"

IMPLEMENT_CLASS(AZkBasePawn)
IMPLEMENT_CLASS(AZkNpcPawn)
IMPLEMENT_CLASS(AZkPetPawn)
IMPLEMENT_CLASS(AZkDevicePawn)
IMPLEMENT_CLASS(ATotem)
IMPLEMENT_CLASS(AZkSceneObjPawn)
IMPLEMENT_CLASS(AZkMatineeNPCPawn)
IMPLEMENT_CLASS(AZkMatineePlayerPawn)
IMPLEMENT_CLASS(AZkAvatarMesh)
IMPLEMENT_CLASS(AZkBasePlanet)
IMPLEMENT_CLASS(AJqSpinnyWeap)

void AZkMatineePlayerPawn::eventPostBeginPlayMatinee()
{
    CallEvent(FName(TEXT("PostBeginPlayMatinee")));
}

void AJqSpinnyWeap::eventSetBeginHorseChange()
{
    CallEvent(FName(TEXT("SetBeginHorseChange")));
}
