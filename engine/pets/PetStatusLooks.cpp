// What the pet carries besides its statuses: the weapon meshes in its hands,
// the enchantment glow of its look, and the preview copy of its body in the
// target window.
#include "pets/FTzPet.h"

#include "Emitter.h"
#include "Level.h"
#include "Material.h"
#include "Mesh.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/StatusDataType.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "items/FZkItemMgr.h"
#include "game/manager/GameGlobals.h"
#include "pets/PetFightShared.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "roles/ActorRemoval.h"
#include "roles/npc/NpcMaterials.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>

namespace
{
// How dressing one hand's weapon ended.
enum class EDress
{
    // A mesh without materials also ends here, since there is no slot to fail on.
    Done,
    Failed, // the actor is taken away
    Abort,  // a material slot without a material or package: nothing more
};

// The actor's skins: each mesh material's variant of the skin letter.
EDress DressSkins(AActor& Actor, USkeletalMesh& Mesh, char Letter)
{
    // Skins are appended in the order of the mesh's materials, so skin n covers material n. The
    // list has to be empty beforehand, which DressWeaponHand sees to.
    for (UMaterial* Material : Mesh.Materials)
    {
        if (!Material || !Material->GetOuter())
            return EDress::Abort;
        const FString Path =
            FString(Material->GetOuter()->GetName()) + TEXT(".") + ZkVariantName(Material->GetName(), Letter);
        UMaterial* Variant =
            Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
        // One missing variant fails the whole hand, even when earlier slots found theirs; the
        // caller then destroys the actor with its partly filled list.
        if (!Variant)
            return EDress::Failed;
        Actor.Skins.AddItem(Variant);
    }
    return EDress::Done;
}

const _ZK_ItemDataType* ItemRecord(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    return Items ? Items->GetItemData(ItemID) : nullptr;
}

// The actor itself is kept without mesh and skins, so the next DressWeaponHand for that hand
// reuses it instead of spawning another.
void TakeOffWeapon(AZkAvatarMesh* Weapon)
{
    if (!Weapon)
        return;
    Weapon->SetMesh(nullptr);
    Weapon->Skins.Empty();
}
} // namespace

void FTzPet::SetPetWeapon(WORD ItemID)
{
    guard(FTzPet::SetPetWeapon);
    if (!ItemID)
    {
        WeaponItem = nullptr;
        TakeOffWeapon(RightWeapon);
        TakeOffWeapon(LeftWeapon);
    }
    else if ((WeaponItem = ItemRecord(ItemID)) != nullptr)
    {
        // The right hand goes first. An Abort there skips the left hand, and an Abort in either
        // hand skips the stance refresh below.
        if (!DressWeaponHand(true) || !DressWeaponHand(false))
            return;
    }
    PerformSetFightingStatus(bFighting, 1);
    unguard;
}

// Dresses one hand from WeaponItem, which must not be null. False is returned only for Abort; a
// hand with no weapon, no actor or a failed mesh still returns true, so the other hand gets its
// turn.
bool FTzPet::DressWeaponHand(bool bRight)
{
    const _ZK_ItemDataType& W = *WeaponItem;
    const char* MeshName = bRight ? W.ModelMeshA : W.ModelMeshB;
    if (MeshName[0] == '0' || !Pawn)
        return true;
    // A reference to the member, so the spawn below stores the new actor straight into the pet's
    // hand.
    AZkAvatarMesh*& Weapon = bRight ? RightWeapon : LeftWeapon;
    if (Weapon)
        Weapon->Skins.Empty();
    else if (Pawn->XLevel)
    {
        Weapon = Cast<AZkAvatarMesh>(Pawn->XLevel->SpawnActor(
            AZkAvatarMesh::StaticClass(), NAME_None, FVector(0, 0, 0), FRotator(0, 0, 0), nullptr, 1));
        // Scaled only when spawned: a reused actor already carries the factor, and multiplying
        // again at 1.5 would give 2.25.
        if (Weapon && ScaleFactor != 1.f)
            Weapon->SetDrawScale3D(Weapon->DrawScale3D * ScaleFactor);
        if (Weapon && !bRight)
        {
            const EquipedWeaponType Kind = FZkPlayer::GetEWT(WeaponItem);
            // Yaw counts 65536 to a full turn, so these kinds are turned by half a turn and the
            // others by a quarter.
            Weapon->RelativeRotation = FRotator(0, Kind == EWT_Es || Kind == EWT_Dagger ? -32768 : -16384, 0);
        }
    }
    if (!Weapon)
        return true;
    USkeletalMesh* Mesh = ZkLoadNpcMesh(bRight ? W.ModelPackageA : W.ModelPackageB, sizeof(W.ModelPackageA),
                                        MeshName, sizeof(W.ModelMeshA));
    // Starts as Failed so that a mesh that does not load takes the same way out as a missing skin.
    EDress Dressed = EDress::Failed;
    if (Mesh)
    {
        Weapon->SetMesh(Mesh);
        Dressed = DressSkins(*Weapon, *Mesh, static_cast<char>(bRight ? W.ModelVariantA : W.ModelVariantB));
    }
    if (Dressed == EDress::Abort)
        return false;
    // The bone is tried only once the skins are Done; a refused attachment removes the actor as
    // well.
    if (Dressed == EDress::Failed || !Pawn->AttachToBone(Weapon, FName(bRight ? TEXT("wr01") : TEXT("wl01"))))
    {
        ZkDestroyActor(Weapon);
    }
    return true;
}

void FTzPet::CheckEnchantEmitter(BYTE Level)
{
    guard(FTzPet::CheckEnchantEmitter);
    USkeletalMesh* Mesh = Pawn ? Cast<USkeletalMesh>(Pawn->Mesh) : nullptr;
    if (!PetData || !Mesh || !Mesh->LODModels.Num())
        return;
    // The old glow goes before the level is checked, so level 0 simply switches it off. Without
    // pet data or a usable mesh the function has already returned and the glow stays.
    AEmitter* Old = ZkLiveActor(EnchantEmitter);
    ZkDestroyActor(Old);
    EnchantEmitter = nullptr;
    if (Level < 1 || Level > VORN_Pet_Look_Table::ENCHANT_LEVELS)
        return;
    // Levels count from 1 and rows from 0: level 3 reads row 2. Binding the array by reference
    // keeps sizeof(Field) at 8.
    const char(&Field)[8] = PetData->EnchantEffect[Level - 1];
    CI_ZkEffectMgr* Effects = PetFight::Effects();
    if (!ZkHasText(Field) || !Effects)
        return;
    // A name filling all 8 bytes has no terminator, hence the bounded length.
    const FString Name = appBig5ToString(Field, static_cast<INT>(strnlen(Field, sizeof(Field))));
    // The size is a percentage on top of the pet's scale: 150 with a ScaleFactor of 2 gives 3.0.
    AEmitter* Emitter = Effects->SpawnEmitter(*Name, PetData->EnchantEffectSize * 0.01f * ScaleFactor);
    if (!Emitter)
        return;
    Emitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
    Emitter->BindToMeshModel(Mesh, 0);
    Emitter->SetBase(Pawn);
    // Taken once, at creation; this function does not follow later changes of the pawn's
    // visibility.
    Emitter->bHidden = Pawn->bHidden;
    EnchantEmitter = Emitter;
    unguard;
}

void FTzPet::CreatePetTargetSpinnyAvatar(AActor* Avatar)
{
    guard(FTzPet::CreatePetTargetSpinnyAvatar);
    if (!Avatar || !Pawn)
        return;
    Avatar->SetMesh(Pawn->Mesh);
    // The skins are copied as they are now, so a later change of the pawn's look needs another
    // call.
    Avatar->Skins = Pawn->Skins;
    // Drawn at full brightness.
    Avatar->bUnlit = 1;
    Avatar->AmbientGlow = 255;
    Avatar->LoopAnim(FName(TEXT("idle01")), 1.f, 0.f, 0);
    unguard;
}
