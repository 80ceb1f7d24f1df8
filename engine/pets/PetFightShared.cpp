#include "pets/PetFightShared.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/FTargetIndicator.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "roles/player/FightQueueArt.h"
#include "roles/pawns/ZkActors.h"

const WogonDataType* PetFight::ArtOf(WORD Skill)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight ? Fight->GetWogonData(Skill) : nullptr;
}

bool PetFight::IsFightingSkill(const WogonDataType* Art)
{
    return Art && ZkFightArt::StanceKind(*Art) == 2;
}

USkeletalMeshInstance* PetFight::SkeletalInstance(APawn* Pawn)
{
    return Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
}

bool PetFight::HasSequence(APawn* Pawn, FName Sequence)
{
    USkeletalMesh* Mesh = Pawn ? Cast<USkeletalMesh>(Pawn->Mesh) : nullptr;
    return Sequence != NAME_None && Mesh && Mesh->GetAnimSeq(Sequence);
}

void PetFight::ShowWeapons(FTzPet& Pet, bool bShown)
{
    for (AActor* Weapon : {static_cast<AActor*>(Pet.RightWeapon), static_cast<AActor*>(Pet.LeftWeapon)})
        if (Weapon)
            Weapon->bHidden = bShown ? 0 : 1;
}

void PetFight::AimRelease(FTargetIndicator& Target, const ZkFightQueueData& Head)
{
    const INT Count = Head.TargetList ? Head.TargetList->Num() : 0;
    INT At = -1;
    BYTE Kind = 0;
    switch (Head.Value)
    {
    case 2:
        At = 0;
        Kind = FTargetIndicator::TARGET_Npc;
        break;
    case 1:
        At = Head.ByteA;
        Kind = FTargetIndicator::TARGET_Player;
        break;
    case 5:
        At = Head.ByteA + Head.ByteB;
        Kind = FTargetIndicator::TARGET_Pet;
        break;
    case 6:
        At = Head.ByteA + Head.ByteB + Head.ByteC;
        Kind = FTargetIndicator::TARGET_Totem;
        break;
    default:
        return;
    }
    if (At < Count)
        if (const ZkInnerKungfuTargetData* First = (*Head.TargetList)(At))
            Target.SetTarget(Kind, First->ID);
}
