/*
 * Looks up art records, meshes and sequences for the pets' fight code, and applies two results:
 * the weapons' hidden flag and the target of a release. The lookups keep no state and answer null
 * or false when a link of their chain is absent, so the result of ArtOf can go straight into
 * IsFightingSkill. AimRelease turns a queue entry's counts into a position in its target list and
 * changes the indicator only when a target stands there.
 */
#include "pets/PetFightShared.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/FTargetIndicator.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTarget.h"
#include "pets/FTzPet.h"
#include "roles/player/FightQueueArt.h"
#include "roles/pawns/ZkActors.h"

#include <algorithm>
#include <iterator>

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
    // Either hand may be empty, so each weapon is tested on its own.
    for (AActor* Weapon : {static_cast<AActor*>(Pet.RightWeapon), static_cast<AActor*>(Pet.LeftWeapon)})
        if (Weapon)
            Weapon->bHidden = bShown ? 0 : 1;
}

void PetFight::AimRelease(FTargetIndicator& Target, const ZkFightQueueData& Head)
{
    const INT Count = Head.TargetList ? Head.TargetList->Num() : 0;
    // The release's first target of the group its Value names: the listed
    // targets hold the NPCs, the players, the pets and the totems in turn,
    // with the first three groups' counts in ByteA, ByteB and ByteC.
    static constexpr struct
    {
        BYTE Group;
        INT GroupsBefore;
        BYTE Indicator;
    } Rows[] = {
        {ETT_Npc, 0, FTargetIndicator::TARGET_Npc},
        {ETT_Player, 1, FTargetIndicator::TARGET_Player},
        {ETT_Pet, 2, FTargetIndicator::TARGET_Pet},
        {ETT_Totem, 3, FTargetIndicator::TARGET_Totem},
    };
    const INT Counts[] = {Head.ByteA, Head.ByteB, Head.ByteC};
    const auto* Row =
        std::find_if(std::begin(Rows), std::end(Rows), [&](const auto& R) { return R.Group == Head.Value; });
    if (Row == std::end(Rows))
        return;
    INT At = 0;
    // A group starts after the counts of the groups before it: with ByteA 2, ByteB 3 and ByteC 1,
    // a pet release starts at 2 + 3 = 5 and a totem release at 6.
    for (INT i = 0; i < Row->GroupsBefore; i++)
        At += Counts[i];
    const BYTE Kind = Row->Indicator;
    // A start past the list's end, or a missing list (Count 0), leaves the indicator's target as
    // it was.
    if (At < Count)
        if (const ZkInnerKungfuTargetData* First = (*Head.TargetList)(At))
            Target.SetTarget(Kind, First->ID);
}
