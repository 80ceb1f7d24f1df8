/*
 * Gives a new NPC pawn its default animation names and collision size, and frees its speech bubble
 * image before the base class destroys the pawn.
 */
#include "roles/pawns/AZkNpcPawn.h"

#include "roles/pawns/AZkBasePawn.h"

AZkNpcPawn::AZkNpcPawn()
{
    static const TCHAR* const Defaults[13] = {TEXT("idle01"), TEXT("ready01"), TEXT("rest01"), TEXT("rest02"),
                                              TEXT("Hit01"),  TEXT("die01"),   TEXT("die02"),  TEXT("atk01"),
                                              TEXT("atk02"),  TEXT("atk03"),   TEXT("atks01"), TEXT("atks02"),
                                              TEXT("atks03")};
    // The bound must match the length of both the table and AnimNames.
    for (INT i = 0; i < 13; i++)
        AnimNames[i] = FName(Defaults[i]);
    // The NPC's default size, which its looks start from.
    CollisionRadius = 25.f;
    CollisionHeight = 40.f;
}

void AZkNpcPawn::Destroy()
{
    ZkReleaseSpeechMaterial(this);
    Super::Destroy();
}
