/*
 * Turns the fixed-width name fields of type and item records into loaded meshes and skins. A mesh
 * is found by its "Package.Mesh" path; its materials then give the names of the variants to load.
 * Dressing an actor and precaching share the same loader, which differs only in whether the skins
 * are collected.
 */
#include "roles/npc/NpcMaterials.h"

#include "Engine.h"

#include <cstring>
#include <string>

namespace
{
const INT SkinLetterAt = 6;

std::string Field(const char* Bytes, size_t Width)
{
    // A field that fills its whole width has no terminator, so the length is bounded by the width.
    return std::string(Bytes, strnlen(Bytes, Width));
}
} // namespace

USkeletalMesh* ZkLoadNpcMesh(const char* Package, size_t PackageBytes, const char* Mesh, size_t MeshBytes)
{
    const std::string Path = Field(Package, PackageBytes) + "." + Field(Mesh, MeshBytes);
    const FString Wide = appBig5ToString(Path.c_str());
    return Cast<USkeletalMesh>(
        StaticLoadObject(UObject::StaticClass(), nullptr, *Wide, nullptr, LOAD_NoWarn));
}

FString ZkVariantName(const FString& Name, char Letter)
{
    // A name of exactly 6 characters has no character 6 and stays unchanged too.
    if (Name.Len() <= SkinLetterAt || Letter == 0)
        return Name;
    return Name.Left(SkinLetterAt) + FString::Chr(static_cast<TCHAR>(static_cast<unsigned char>(Letter))) +
           Name.Mid(SkinLetterAt + 1);
}

bool ZkLoadVariantSkins(USkeletalMesh& Mesh, char Letter, TArray<UMaterial*>* Out)
{
    for (UMaterial* Material : Mesh.Materials)
    {
        if (!Material || !Material->GetOuter())
            return false;
        const FString Path =
            FString(Material->GetOuter()->GetName()) + TEXT(".") + ZkVariantName(Material->GetName(), Letter);
        UMaterial* Variant =
            Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn));
        if (!Variant)
            return false;
        if (Out)
            Out->AddItem(Variant);
    }
    return true;
}

bool ZkDressVariantSkins(AActor& Actor, USkeletalMesh& Mesh, char Letter)
{
    Actor.Skins.Empty();
    return ZkLoadVariantSkins(Mesh, Letter, &Actor.Skins);
}
