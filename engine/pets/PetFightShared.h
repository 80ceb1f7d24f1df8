// What the pet's fight and status code shares: the managers it reaches, the
// martial art of an ID, the pawn's skeletal instance and the weapon actors
// shown with the stance.
#pragma once

#include "Core.h"

#include "game/manager/ZkGame.h"
#include "roles/player/FightQueueData.h"

class APawn;
class CI_ZkEffectMgr;
class FTargetIndicator;
class FTzPet;
class USkeletalMeshInstance;
struct WogonDataType;

namespace PetFight
{
// The martial art of an ID, null without the fight manager or the record.
const WogonDataType* ArtOf(WORD Skill);
// A fighting skill: its charge and release enter the stance.
bool IsFightingSkill(const WogonDataType* Art);
using ZkGame::Effects;
USkeletalMeshInstance* SkeletalInstance(APawn* Pawn);
// Whether the pawn's mesh has the sequence.
bool HasSequence(APawn* Pawn, FName Sequence);
// Both weapon actors shown (the fighting stance) or hidden.
void ShowWeapons(FTzPet& Pet, bool bShown);
// Binds the target of a release to the first listed target of the skill's
// target type (the entry's Value).
void AimRelease(FTargetIndicator& Target, const ZkFightQueueData& Head);
} // namespace PetFight
