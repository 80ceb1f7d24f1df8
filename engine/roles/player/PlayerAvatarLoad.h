// What the avatar and equipment code of a player shares: the actor that
// shows the body, the item records, and loading meshes and materials by the
// ANSI names the looks and items give.
#pragma once

#include "Actor.h"
#include "roles/player/FZkPlayer.h"
#include "roles/player/PlayerAvatarNames.h"

#include <string>

class USkeletalMesh;
class UMaterial;
class AEmitter;

// The rider mesh while mounted, else the pawn (null without either).
AActor* ZkBodyActor(FZkPlayer& Player);
// The item record of an ID, null for 0 or an unknown one.
const _ZK_ItemDataType* ZkItemRecord(WORD ItemID);
// The mesh "Package.Name", null unless it loads as a skeletal mesh.
USkeletalMesh* ZkLoadSkeletalMesh(const std::string& Package, const std::string& Name);
// The material "Package.Name", null unless it loads as a material.
UMaterial* ZkLoadMaterial(const std::string& Package, const std::string& Name);
// An object's name as ANSI, and the package (outermost object) it lies in.
std::string ZkAnsiName(const UObject* Object);
std::string ZkPackageOf(const UObject* Object);
// What the player's look writes into its part materials, with that letter.
ZkAvatarNames::FMaterialLook ZkMaterialLook(const FZkPlayer& Player, char Letter);
// The item's mesh on Actor with its materials in the item's letter
// (character 6); false at the first that does not load.
bool ZkLoadLetteredMesh(AActor* Actor, const std::string& Package, const std::string& Name, char Letter);
// Puts a part's mesh into the body's slot with its materials as the look
// rewrites them; false at the first that does not load.
bool ZkLoadPartMesh(AActor* Body, SkeletalAvatarType Slot, const ZkAvatarNames::FPartName& Part,
                    const ZkAvatarNames::FMaterialLook& Look);
// Gives the actor its 11 avatar part slots when it has none.
void ZkEnsurePartSlots(AActor* Actor);
// The actor loses its mesh and its skins.
void ZkEmptyActorMesh(AActor* Actor);
// Empties every avatar part slot of the actor.
void ZkClearAllParts(AActor* Actor);
// The effect manager's emitter of that name at that size, null without it.
AEmitter* ZkSpawnEffect(const TCHAR* Name, FLOAT Size);
// Destroys the actors attached to Actor, the last first.
void ZkDestroyAttached(AActor* Actor);
// The enchant emitter of a weapon part (15 to 18) of that kind, unless the
// display flags suppress it.
void ZkSpawnPartEnchant(FZkPlayer& Player, const _ZK_ItemDataType& Item, AvatarPartType Part,
                        EquipedWeaponType Kind);
// Hides or shows the martial-art and aura emitters while a form is worn.
void ZkHideEquipmentEmitters(FZkPlayer& Player, bool bHidden);
// Dismounts for a change of body; the mount ID to mount again (0 when not
// mounted) and whether the mount was transformed.
WORD ZkLeaveMountForSuit(FZkPlayer& Player, bool& bWasTransformed);
// Mounts again after a change of body (the own player tells the server).
void ZkRemountAfterSuit(FZkPlayer& Player, WORD Mounted, bool bWasTransformed);
// The effect at the pawn (or at its feet) with its rotation and the role's
// size.
void ZkAddPawnEffect(FZkPlayer& Player, const TCHAR* Name, bool bAtFeet);
