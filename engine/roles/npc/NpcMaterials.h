// The meshes and variant skins of NPC types and their weapons: a type's
// skins are the mesh's materials with character 6 of each name replaced by
// the type's skin letter, loaded from the material's own package.
#pragma once

#include "Core.h"

class AActor;
class UMaterial;
class USkeletalMesh;

// The skeletal mesh "Package.Mesh" of two Big5 fields, or null.
ENGINE_API USkeletalMesh* ZkLoadNpcMesh(const char* Package, size_t PackageBytes, const char* Mesh,
                                        size_t MeshBytes);
// The material name with character 6 replaced by Letter (unchanged when it
// is shorter, or for the letter 0).
ENGINE_API FString ZkVariantName(const FString& Name, char Letter);
// The variant skins of every material of the mesh, appended to Out (when
// given) in order; false at the first material that is missing, has no
// package or whose variant does not load (Out keeps those before it).
ENGINE_API bool ZkLoadVariantSkins(USkeletalMesh& Mesh, char Letter, TArray<UMaterial*>* Out);
// The actor's skins emptied and rebuilt so.
ENGINE_API bool ZkDressVariantSkins(AActor& Actor, USkeletalMesh& Mesh, char Letter);
