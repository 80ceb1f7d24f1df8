// The items of the sample installation's "Object.dat" that the players
// wear: a sword, a garment and a mount, with the meshes they name in the
// content catalogue (SamplePlayerContent.h). The local server dresses the
// other players of its scenario in them.
#pragma once

#include "items/ItemDataType.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ZkSampleItems
{
constexpr WORD Sword = 31001;   // a sword (kind 11), held in the right hand
constexpr WORD Mount = 45001;   // a mount (kind 49) of 100 percent
constexpr WORD Garment = 62001; // an upper garment, variant letter 'b'

// A name of at most eight characters, with its terminator.
inline void SetText(char (&Field)[_ZK_ItemDataType::MODEL_LEN], const char* Text)
{
    std::memset(Field, 0, sizeof(Field));
    std::memcpy(Field, Text, std::min(std::strlen(Text), sizeof(Field) - 1));
}

// A wearable item: its kind, and the model of the male (or right hand) and
// of the female (or left hand).
inline _ZK_ItemDataType Item(WORD ID, WORD Kind, const char* PackageA, const char* MeshA, char LetterA,
                             const char* PackageB, const char* MeshB, char LetterB)
{
    _ZK_ItemDataType R{};
    R.ItemID = ID;
    R.ItemType = Kind;
    SetText(R.ModelPackageA, PackageA);
    SetText(R.ModelMeshA, MeshA);
    R.ModelVariantA = static_cast<BYTE>(LetterA);
    SetText(R.ModelPackageB, PackageB);
    SetText(R.ModelMeshB, MeshB);
    R.ModelVariantB = static_cast<BYTE>(LetterB);
    return R;
}

// In ascending ID order, as the table's index needs them.
inline std::vector<_ZK_ItemDataType> Records()
{
    _ZK_ItemDataType Horse = Item(Mount, 49, "mount_k", "mo001_k", 'a', "0", "0", '1');
    Horse.LifeSkill = 100; // size in percent
    Horse.MountRadius = 40;
    Horse.MountHeight = 60;
    return {
        // The left hand holds nothing: its mesh name is "0".
        Item(Sword, 11, "weapon_k", "sw001_k", 'a', "weapon_k", "0", 'a'),
        Horse,
        Item(Garment, 21, "boupm_k", "cu001_k", 'b', "boupg_k", "cu001_k", 'b'),
    };
}
} // namespace ZkSampleItems
