// Dressing a cut scene's NPC pawn: the weapons of its two item IDs, spawned
// as avatar meshes on its hand bones, and its skins loaded in its material
// set. Missing meshes and materials say nothing: the pawn goes without.
#include "world/CI_ZkSceneMgr.h"

#include "Level.h"
#include "Material.h"
#include "Mesh.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "roles/pawns/AZkMatineePawns.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerAvatarLoad.h"

#include <cstdio>

namespace
{
// The weapon kinds held in the right hand only, on the hand bone itself.
bool IsHandOnlyKind(WORD Kind)
{
    return Kind == 12 || Kind == 80;
}

// One hand's weapon as the item describes it: its model code (the first
// five characters of the model field: four that name the mesh, then the
// variant letter), the mesh's suffix and where it may go.
struct FHandWeapon
{
    std::string Code;
    char Variant = 0;
    const char* MeshSuffix = "_k";
    const char* Bones[2] = {};
    // Missing materials end the dressing (right hand) or are skipped (left).
    bool bMaterialsRequired = true;
    FLOAT SmallScale = 0.85f;
};

const _ZK_ItemDataType* ItemOf(INT ItemID)
{
    if (!ZkGame::Items())
        return nullptr;
    return ZkGame::Items()->GetItemData(static_cast<WORD>(ItemID));
}

std::string CodeOf(const char* Field)
{
    return ZkAvatarNames::FieldText(Field, _ZK_ItemDataType::MODEL_LEN).substr(0, 5);
}

FHandWeapon RightHand(const _ZK_ItemDataType& Item)
{
    FHandWeapon W;
    W.Code = CodeOf(Item.ModelMeshA);
    W.Variant = Item.ModelMeshA[4];
    if (IsHandOnlyKind(Item.ItemType))
    {
        W.MeshSuffix = "_kr";
        W.Bones[0] = "Bip01 R Hand";
        W.SmallScale = 0.9f;
    }
    else
    {
        W.Bones[0] = "wr01";
        W.Bones[1] = "Bip01 R Hand";
    }
    return W;
}

FHandWeapon LeftHand(const _ZK_ItemDataType& Item)
{
    FHandWeapon W;
    W.Code = CodeOf(Item.ModelMeshB);
    W.Variant = Item.ModelMeshB[4];
    W.MeshSuffix = "_kl";
    W.Bones[0] = "Bip01 L Hand";
    W.bMaterialsRequired = false;
    W.SmallScale = IsHandOnlyKind(Item.ItemType) ? 0.9f : 0.85f;
    return W;
}

// The weapon's skins from the texture package ("xx_t"): the code, the
// variant and the material's letter, with the variant's place taken by "_".
// False when a required one does not load.
bool LoadWeaponSkins(AActor* Weapon, USkeletalMesh* Mesh, const std::string& Package, const FHandWeapon& W)
{
    const std::string TexturePackage = ZkAvatarNames::ReplaceChar(Package, 3, 't');
    for (INT i = 0; i < Mesh->Materials.Num(); i++)
    {
        const std::string Name =
            ZkAvatarNames::ReplaceChar(W.Code + W.Variant + static_cast<char>('a' + i), 4, '_');
        UMaterial* Skin = ZkLoadMaterial(TexturePackage, Name);
        if (!Skin)
        {
            if (W.bMaterialsRequired)
                return false;
            continue;
        }
        Weapon->Skins.AddItem(Skin);
    }
    return true;
}

// Spawns, loads and attaches one hand's weapon into Slot. False when the
// dressing stops here (its mesh or a required material is missing).
bool DressHand(AZkMatineeNPCPawn* Pawn, AActor*& Slot, const FHandWeapon& W)
{
    Slot = Pawn->XLevel->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None, Pawn->Location);
    AActor* Weapon = Slot;
    if (!Weapon)
        return false;
    Weapon->DrawScale = Pawn->DrawScale;
    Weapon->DrawScale3D = Pawn->DrawScale3D;
    const std::string Package = W.Code.substr(0, 2) + "_k";
    USkeletalMesh* Mesh = ZkLoadSkeletalMesh(Package, W.Code.substr(0, 4) + W.MeshSuffix);
    if (!Mesh)
        return false;
    Weapon->SetMesh(Mesh);
    if (W.Variant != '1' && !LoadWeaponSkins(Weapon, Mesh, Package, W))
        return false;
    bool bAttached = false;
    for (const char* Bone : W.Bones)
        if (!bAttached && Bone)
            bAttached = Pawn->AttachToBone(Weapon, FName(appFromAnsi(Bone).c_str())) != 0;
    if (!bAttached)
        return false;
    if (Pawn->bSmallWeapon == 1)
        Weapon->SetDrawScale(Weapon->DrawScale * W.SmallScale);
    if (Mesh->AnimSeqs.Num() > 0)
        Weapon->LoopAnim(FName(TEXT("act01")), 1.f, 0.f, 0);
    return true;
}

// Character 5 and 6 of a material name hold its set.
enum : size_t
{
    SET_DIGITS_AT = 4,
};
} // namespace

void CI_ZkSceneMgr::SpawnMatineeNPCWeapon(AZkMatineeNPCPawn* Pawn)
{
    guard(CI_ZkSceneMgr::SpawnMatineeNPCWeapon);
    if (!Pawn || !Pawn->XLevel)
        return;
    for (AActor*& Weapon : Pawn->WeaponActors)
    {
        if (Weapon)
            Pawn->XLevel->DestroyActor(Weapon);
        Weapon = nullptr;
    }
    if (Pawn->RightHandItemID > 0)
        if (const _ZK_ItemDataType* Item = ItemOf(Pawn->RightHandItemID); Item && Item->ModelMeshA[0])
            if (!DressHand(Pawn, Pawn->WeaponActors[0], RightHand(*Item)))
                return;
    if (Pawn->LeftHandItemID != 0)
        if (const _ZK_ItemDataType* Item = ItemOf(Pawn->LeftHandItemID); Item && Item->ModelMeshB[0])
            DressHand(Pawn, Pawn->WeaponActors[1], LeftHand(*Item));
    unguard;
}

void CI_ZkSceneMgr::PutOnMatineeNPCMaterialSet(AZkMatineeNPCPawn* Pawn)
{
    guard(CI_ZkSceneMgr::PutOnMatineeNPCMaterialSet);
    USkeletalMesh* Mesh = Pawn ? Cast<USkeletalMesh>(Pawn->Mesh) : nullptr;
    if (!Mesh || Pawn->MaterialSet < 2)
        return;
    char Digits[24];
    std::snprintf(Digits, sizeof(Digits), "%d%d", Pawn->MaterialSet / 10, Pawn->MaterialSet % 10);
    Pawn->Skins.Empty();
    for (UMaterial* Listed : Mesh->Materials)
    {
        const std::string Package = ZkPackageOf(Listed);
        // A material outside any package is skipped.
        if (Package.empty())
            continue;
        const std::string Name = ZkAvatarNames::ReplaceChar(
            ZkAvatarNames::ReplaceChar(ZkAnsiName(Listed), SET_DIGITS_AT, Digits[0]), SET_DIGITS_AT + 1,
            Digits[1]);
        if (UMaterial* Skin = ZkLoadMaterial(Package, Name))
            Pawn->Skins.AddItem(Skin);
    }
    unguard;
}
