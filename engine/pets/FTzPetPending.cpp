// The pet's operations that the animation notifies call before the pet code
// brings them; each does the least.
#include "pets/FTzPet.h"

#include "combat/TargetLists.h"
#include "roles/effects/HitSound.h"

// The pet's action queue and its hit come with the pet code: the sound plays.
void FTzPet::HitEffectSoundNotify(INT, bool, bool, USound* Sound, USound*, FLOAT Volume, INT Radius)
{
    ZkPlayHitSound(Pawn, Sound, Volume, Radius);
}

// The pet's hit looks and hit points come with the pet code.
void FTzPet::BeAttacked(ZkDamageQueueType, DWORD, DWORD, bool, bool, BYTE, INT, FRotator, ZkDamageClass,
                        DWORD)
{
}

// The pet's fight queue comes with the pet code: the stance is kept.
void FTzPet::SetFightingStatus(bool bFighting)
{
    bFightingStatus = bFighting ? 1 : 0;
}
// The pet's fight queue comes with the pet code.
void FTzPet::AttackTarget(DWORD, BYTE, DWORD, BYTE, WORD, DWORD) {}
// The pet's fight queue comes with the pet code.
void FTzPet::AttackMissTarget(DWORD, BYTE, WORD) {}
// The pet's inner arts come with the pet code.
void FTzPet::ActInnerKungfu(DWORD, WORD, ZkFightQueueType) {}
// As above.
void FTzPet::CancelActInnerKungfu() {}
// The pet's casts come with the pet code: the list it was handed is freed.
void FTzPet::CastInnerKungfu(WORD, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, WORD,
                             TArray<ZkInnerKungfuTargetData*>* List, ZkFightQueueType, DWORD, DWORD)
{
    ZkFreeTargetList(List);
}
// The pet's statuses come with the pet code.
void FTzPet::AddStatus(WORD, FLOAT, DWORD, DWORD, DWORD, BYTE) {}
// As above.
void FTzPet::RemoveStatus(WORD, BYTE) {}
// As above.
void FTzPet::StatusEffect(WORD, BYTE, WORD, DWORD) {}
