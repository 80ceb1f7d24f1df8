// A firing weapon's sound and its muzzle flashes on the weapon's fire bones.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "roles/effects/HitSound.h"
#include "roles/pawns/ZkActors.h"

namespace
{
// Tries the two packages in order and returns the first sound found, so a name held by both comes
// from "effect_s". LOAD_NoWarn keeps a miss quiet, and null means that neither has it.
USound* LoadFireSound(const FString& Name)
{
    for (const TCHAR* Package : {TEXT("effect_s"), TEXT("effect_s2")})
        if (USound* Sound = LoadObject<USound>(nullptr, *FString::Printf(TEXT("%s.%s"), Package, *Name),
                                               nullptr, LOAD_NoWarn))
            return Sound;
    return nullptr;
}

// A flash on each fire bone the weapon has, from the first on.
void FlashAtMuzzles(AActor* Weapon, const FString& Effect)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    UMeshInstance* Instance = Weapon && Weapon->Mesh ? Weapon->GetMeshInstance() : nullptr;
    if (!Effects || !Instance)
        return;
    // The walk stops at the first bone the weapon lacks, so a weapon with the first and third
    // bones but not the second flashes at the first alone. A flash that could not be made does not
    // stop it.
    for (const FName& Bone : FZkPlayer::GunFireBoneNames)
    {
        if (Instance->MatchRefBone(Bone) == INDEX_NONE)
            return;
        if (AEmitter* Flash = Effects->AddEffect(*Effect, Weapon->Location, FRotator(0, 0, 0), 1.f, false))
            Flash->SetEmitterSpAttachment(Weapon, Bone);
    }
}
} // namespace

void FZkPlayer::SpawnGunFireEmitter(INT Hands)
{
    guard(FZkPlayer::SpawnGunFireEmitter);
    // With the second weapon sheathed the main pair fires, actors 0 and 1; otherwise the second
    // pair does, actors 2 and 3. The record read here must belong to the same pair as the actors
    // below.
    const bool bMain = bSecondSheathed != 0;
    const _ZK_ItemDataType* Active = bMain ? WeaponData : SecondWeaponData;
    // Byte 76 of a weapon's record: its fire number.
    const WORD Fire = Active ? Active->KeyItemID : 0;
    if (Fire == 0 || !Pawn)
        return;
    // One name serves both the sound and the flash: fire number 7 gives "L007b".
    const FString Effect = FString::Printf(TEXT("L%03db"), Fire);
    ZkPlayHitSound(Pawn, LoadFireSound(Effect), 1.f, 0);
    // Hands acts as two bits: 1 fires the first actor of the pair, 2 the second and 3 both.
    if (Hands == 1 || Hands == 3)
        FlashAtMuzzles(WeaponActor[bMain ? 0 : 2], Effect);
    if (Hands == 2 || Hands == 3)
        FlashAtMuzzles(WeaponActor[bMain ? 1 : 3], Effect);
    unguard;
}
