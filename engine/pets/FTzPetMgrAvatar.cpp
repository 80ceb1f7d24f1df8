// The preview of a pet item in a window: a preview actor dressed as the
// look (a look item) or the kind (a pet-kind item) the item gives.
#include "pets/FTzPetMgr.h"

#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "pets/PetMgrWorld.h"
#include "roles/npc/NpcMaterials.h"

namespace
{
constexpr WORD PetKindItem = 87;
constexpr WORD PetLookItem = 88;

// The mesh of a record's package and mesh fields, or null.
template <class Record> USkeletalMesh* RecordMesh(const Record& R)
{
    return ZkLoadNpcMesh(R.MeshPackage, sizeof(R.MeshPackage), R.MeshName, sizeof(R.MeshName));
}

// The mesh on the avatar, its idle animation looping on channel 0.
void ShowMesh(AActor& Avatar, USkeletalMesh* Mesh, FLOAT Scale, const TCHAR* Idle)
{
    Avatar.SetMesh(Mesh);
    Avatar.SetDrawScale3D(FVector(Scale, Scale, Scale));
    Avatar.LoopAnim(FName(Idle), 1.f, 0.f, 0);
}

// The variant skin of each material that exists and lies in a package;
// a variant that does not load is left out.
void DressSkins(AActor& Avatar, USkeletalMesh& Mesh, char Letter)
{
    Avatar.Skins.Empty();
    for (UMaterial* Material : Mesh.Materials)
    {
        if (!Material || !Material->GetOuter())
            continue;
        const FString Path =
            FString(Material->GetOuter()->GetName()) + TEXT(".") + ZkVariantName(Material->GetName(), Letter);
        if (UMaterial* Skin = Cast<UMaterial>(
                StaticLoadObject(UMaterial::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn)))
            Avatar.Skins.AddItem(Skin);
    }
}

// The glow of a pet kind's class.
const TCHAR* ClassEffect(BYTE PetClass)
{
    // One row per pet class (the record's class byte) with an effect of
    // its own; every other class shows the common one.
    static constexpr struct
    {
        BYTE PetClass;
        const TCHAR* Effect;
    } Rows[] = {
        {14, TEXT("L7170b")},
        {15, TEXT("L7171b")},
        {16, TEXT("L7168b")},
        {17, TEXT("L7169b")},
    };
    for (const auto& Row : Rows)
        if (Row.PetClass == PetClass)
            return Row.Effect;
    return TEXT("L7167b");
}

bool DressAsLook(AActor& Avatar, const VORN_Pet_Look_Table& Look, FLOAT& Height)
{
    // The height divides by the size at power 0: a look without it has no
    // preview.
    if (Look.SizePercent == 0)
        return false;
    USkeletalMesh* Mesh = RecordMesh(Look);
    if (!Mesh)
        return false;
    ShowMesh(Avatar, Mesh, Look.AvatarSizePercent * 0.01f, TEXT("idle01"));
    Height = static_cast<FLOAT>(static_cast<INT>(Look.AvatarSizePercent) * Look.CollisionHeight /
                                    Look.SizePercent -
                                Look.AvatarHeightOffset);
    DressSkins(Avatar, *Mesh, Look.SkinLetter);
    return true;
}

bool DressAsKind(AActor& Avatar, const VORN_Pet_Val_Table& Kind, FLOAT& Height)
{
    USkeletalMesh* Mesh = RecordMesh(Kind);
    if (!Mesh)
        return false;
    ShowMesh(Avatar, Mesh, 1.f, TEXT("01idle01"));
    Height = Avatar.Location.Z - 10.f;
    DressSkins(Avatar, *Mesh, Kind.SkinLetter);
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    AEmitter* Glow = Effects ? Effects->SpawnEmitter(ClassEffect(Kind.PetClass), 1.f) : nullptr;
    if (!Glow)
        return false;
    Glow->AmbientGlow = 255;
    Avatar.AttachToBone(Glow, FName(TEXT("Dummy01")));
    return true;
}
} // namespace

bool FTzPetMgr::CreatePetSpinnyAvatar(AActor* Avatar, WORD ItemID, FLOAT& Height)
{
    guard(FTzPetMgr::CreatePetSpinnyAvatar);
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Item = Avatar && ItemID && Items ? Items->GetItemData(ItemID) : nullptr;
    if (!Item)
        return false;
    if (Item->ItemType == PetLookItem)
    {
        const VORN_Pet_Look_Table* Look =
            PetLookTable ? PetLookTable->GetRecordByID(Item->AtkRankID) : nullptr;
        return Look && DressAsLook(*Avatar, *Look, Height);
    }
    if (Item->ItemType == PetKindItem)
    {
        const VORN_Pet_Val_Table* Kind = PetValTable ? PetValTable->GetRecordByID(Item->AtkRankID) : nullptr;
        return Kind && DressAsKind(*Avatar, *Kind, Height);
    }
    return false;
    unguard;
}
