#include "roles/pawns/AZkNpcPawn.h"

#include "roles/pawns/AZkBasePawn.h"

void AZkNpcPawn::Destroy()
{
    ZkReleaseSpeechMaterial(this);
    Super::Destroy();
}
