/*
 * Turns package and object names into loaded meshes and materials and puts them on actors, either
 * as an actor's own mesh or in one of its avatar part slots. Both mesh loaders work alike: they
 * load the mesh, walk its listed materials, rewrite each name and load the result from the listed
 * material's own package. A failure comes back as null or false without cleaning up, so the caller
 * has to empty the actor or slot. The remaining helpers find the body, read item records and clear
 * or destroy what hangs on an actor.
 */
#include "roles/player/PlayerAvatarLoad.h"

#include "Emitter.h"
#include "Pawn.h"
#include "Material.h"
#include "Mesh.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/pawns/ZkActors.h"

namespace
{
// Both names must be present, since the path is their join: "boupm_k" and "cu000_k" load
// "boupm_k.cu000_k". The typed loaders cast the result, so an object of another class also ends as
// null.
UObject* LoadByName(UClass* Class, const std::string& Package, const std::string& Name)
{
    if (Package.empty() || Name.empty())
        return nullptr;
    const FString Path(appFromAnsi((Package + "." + Name).c_str()).c_str());
    return StaticLoadObject(Class, nullptr, *Path, nullptr, LOAD_NoWarn);
}
} // namespace

AActor* ZkBodyActor(FZkPlayer& Player)
{
    if (Player.bMounting)
        return Player.RiderMesh;
    return Player.Pawn;
}

const _ZK_ItemDataType* ZkItemRecord(WORD ItemID)
{
    if (!ItemID || !ZkGame::Items())
        return nullptr;
    return ZkGame::Items()->GetItemData(ItemID);
}

USkeletalMesh* ZkLoadSkeletalMesh(const std::string& Package, const std::string& Name)
{
    return Cast<USkeletalMesh>(LoadByName(USkeletalMesh::StaticClass(), Package, Name));
}

UMaterial* ZkLoadMaterial(const std::string& Package, const std::string& Name)
{
    return Cast<UMaterial>(LoadByName(UMaterial::StaticClass(), Package, Name));
}

// Characters outside ASCII become '?', one for one, so the character positions that the material
// rules use stay valid. Null gives an empty string.
std::string ZkAnsiName(const UObject* Object)
{
    std::string Out;
    if (Object)
        for (const TCHAR* C = Object->GetName(); *C; C++)
            Out += static_cast<char>(*C < 0x80 ? *C : '?');
    return Out;
}

// Climbs to the outermost object, so groups inside a package are left out of the path. An object
// without an outer gives an empty string, which the loaders answer with null.
std::string ZkPackageOf(const UObject* Object)
{
    const UObject* Package = Object ? Object->GetOuter() : nullptr;
    while (Package && Package->GetOuter())
        Package = Package->GetOuter();
    return ZkAnsiName(Package);
}

ZkAvatarNames::FMaterialLook ZkMaterialLook(const FZkPlayer& Player, char Letter)
{
    ZkAvatarNames::FMaterialLook M;
    M.HairColor = Player.Look.HairColor;
    M.SkinColor = Player.Look.SkinColor;
    M.UnderwearStyle = Player.Look.UnderwearStyle;
    for (INT i = 0; i < FZkPlayer::TATTOOS; i++)
        M.SkinVariant[i] = Player.SkinVariant[i];
    M.bEyesOpen = Player.bEyesOpen != 0;
    M.Letter = Letter;
    return M;
}

// Slots are added only to an empty array. Code that indexes AvatarMeshes by slot must call this
// first or check the range itself.
void ZkEnsurePartSlots(AActor* Actor)
{
    if (Actor && Actor->AvatarMeshes.Num() == 0)
        for (INT i = 0; i < SAT_Count; i++)
            Actor->AvatarMeshes.AddItem(FAvatarMeshSlot());
}

void ZkEmptyActorMesh(AActor* Actor)
{
    if (!Actor)
        return;
    Actor->SetMesh(nullptr);
    Actor->Skins.Empty();
}

void ZkClearAllParts(AActor* Actor)
{
    if (Actor)
        for (INT Slot = 0; Slot < Actor->AvatarMeshes.Num(); Slot++)
            Actor->ClearAvatarMesh(static_cast<BYTE>(Slot));
}

AEmitter* ZkSpawnEffect(const TCHAR* Name, FLOAT Size)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    return Effects ? Effects->SpawnEmitter(Name, Size) : nullptr;
}

void ZkDestroyAttached(AActor* Actor)
{
    if (!Actor)
        return;
    // The loop walks a copy, so changes that destroying a child makes to the actor's own list
    // cannot upset the index.
    const TArray<AActor*> Attached = Actor->Attached;
    for (INT i = Attached.Num() - 1; i >= 0; i--)
    {
        AActor* Child = ZkLiveActor(Attached(i));
        ZkDestroyActor(Child);
    }
}

// Actor must not be null. Skins are added in the order of the mesh's material list, since they
// stand in for it by index. Letter '2' turns a listed "ws001_1" into "ws001_2"; an empty list
// entry or a missing material returns false with the mesh already set.
bool ZkLoadLetteredMesh(AActor* Actor, const std::string& Package, const std::string& Name, char Letter)
{
    USkeletalMesh* Mesh = ZkLoadSkeletalMesh(Package, Name);
    if (!Mesh)
        return false;
    Actor->SetMesh(Mesh);
    Actor->Skins.Empty();
    for (UMaterial* Listed : Mesh->Materials)
    {
        UMaterial* Skin = Listed ? ZkLoadMaterial(ZkPackageOf(Listed),
                                                  ZkAvatarNames::ReplaceChar(ZkAnsiName(Listed), 6, Letter))
                                 : nullptr;
        if (!Skin)
            return false;
        Actor->Skins.AddItem(Skin);
    }
    return true;
}

bool ZkLoadPartMesh(AActor* Body, SkeletalAvatarType Slot, const ZkAvatarNames::FPartName& Part,
                    const ZkAvatarNames::FMaterialLook& Look)
{
    USkeletalMesh* Mesh = ZkLoadSkeletalMesh(Part.Package, Part.Mesh);
    if (!Mesh)
        return false;
    ZkEnsurePartSlots(Body);
    // The slot is cleared before filling because the skins below are appended. The mesh is loaded
    // before that, so a missing mesh leaves the old part in place for the caller to clear.
    Body->ClearAvatarMesh(static_cast<BYTE>(Slot));
    FAvatarMeshSlot& Entry = Body->AvatarMeshes(Slot);
    Entry.Mesh = Mesh;
    Entry.StreamLOD = -1;
    for (UMaterial* Listed : Mesh->Materials)
    {
        const std::string Package = ZkPackageOf(Listed);
        UMaterial* Skin =
            Listed && !Package.empty()
                ? ZkLoadMaterial(Package, ZkAvatarNames::PartMaterialName(ZkAnsiName(Listed), Look))
                : nullptr;
        if (!Skin)
            return false;
        Entry.Skins.AddItem(Skin);
    }
    return true;
}
