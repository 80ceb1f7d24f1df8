// The items of the sample installation's "Object.dat": what the players
// wear (a sword, a garment and a mount, with the meshes they name in the
// content catalogue, SamplePlayerContent.h; the local server dresses the
// other players of its scenario in them) and what the sample role's bag
// holds (the sword, a stackable medicine, an item above the role's level
// 10 and teleport cards), with the medicine's use sound.
#pragma once

#include "SamplePets.h"

#include "items/ItemDataType.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ZkSampleItems
{
constexpr WORD Sword = 31001;     // a sword (kind 11), held in the right hand
constexpr WORD Medicine = 41001;  // a medicine (kind 41) that stacks to 99
constexpr WORD HighLevel = 41002; // a medicine that needs level 50
constexpr WORD Mount = 45001;     // a mount (kind 49) of 100 percent
// A teleport card (transfer item kind 204, effect 1), spent by the teleport
// to a team member.
constexpr WORD TeleportCard = 52001;
// The firework the console word "fw" fires at the own player: three shots
// of "L470b", then "E001z".
constexpr WORD Firework = 54053;
constexpr WORD Garment = 62001; // an upper garment, variant letter 'b'
constexpr WORD UseSound = 7;    // the medicine's: "NewSound.7z"
// The sword's refinement: its row of "AtkRank_Val.dat" gives 5 attack a
// level, and the local server enhances it to level 3.
constexpr WORD SwordRankRow = 1;
constexpr WORD SwordAttackPerLevel = 5;
constexpr WORD SwordRefinedLevel = 3;
constexpr WORD SwordRefinedValue = SwordAttackPerLevel * SwordRefinedLevel;

// A Big5 name, cut to its field.
inline void SetName(_ZK_ItemDataType& R, const char* Name)
{
    std::memset(R.Name, 0, sizeof(R.Name));
    std::memcpy(R.Name, Name, std::min(std::strlen(Name), sizeof(R.Name) - 1));
}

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

// A medicine of kind 41 that restores HP, one stack of up to 99 a slot.
inline _ZK_ItemDataType MedicineItem(WORD ID, const char* Name, WORD NeedLevel)
{
    _ZK_ItemDataType R{};
    R.ItemID = ID;
    R.ItemType = 41;
    SetName(R, Name);
    R.IconNo = 41;
    R.Weight = 1;
    R.NeedLevel = NeedLevel;
    R.StackMode = 1;
    R.StackMax = 99;
    R.Effect1 = 1; // HP
    R.Value1 = 100;
    R.BindType = 1;
    R.SoundNo = UseSound;
    std::memcpy(R.ModelMeshA, "0", 2);
    std::memcpy(R.ModelMeshB, "0", 2);
    return R;
}

// The teleport card: stacks to 99, of the item state the trace spends
// second (bind type 6).
inline _ZK_ItemDataType TeleportCardItem()
{
    _ZK_ItemDataType R{};
    R.ItemID = TeleportCard;
    R.ItemType = 204;
    SetName(R, "傳送卡");
    R.IconNo = 41;
    R.StackMode = 1;
    R.StackMax = 99;
    R.Effect1 = 1;
    R.BindType = 6;
    std::memcpy(R.ModelMeshA, "0", 2);
    std::memcpy(R.ModelMeshB, "0", 2);
    return R;
}

// The pet's look item (kind 88): its rank ID is the look's key.
inline _ZK_ItemDataType PetLookItem()
{
    _ZK_ItemDataType R{};
    R.ItemID = ZkSamplePets::LookItem;
    R.ItemType = 88;
    SetName(R, "火狐外型");
    R.IconNo = 88;
    R.AtkRankID = ZkSamplePets::LookID;
    std::memcpy(R.ModelMeshA, "0", 2);
    std::memcpy(R.ModelMeshB, "0", 2);
    return R;
}

// The firework (kind 54): the low bytes of its three effect words are the
// shot count, the closing effect (1: "E001z") and the shot effect (1:
// "L470b").
inline _ZK_ItemDataType FireworkItem()
{
    _ZK_ItemDataType R{};
    R.ItemID = Firework;
    R.ItemType = 54;
    SetName(R, "煙火");
    R.IconNo = 54;
    R.Effect1 = 3;
    R.Effect2 = 1;
    R.Effect3 = 1;
    std::memcpy(R.ModelMeshA, "0", 2);
    std::memcpy(R.ModelMeshB, "0", 2);
    return R;
}

// In ascending ID order.
inline std::vector<_ZK_ItemDataType> Records()
{
    // The left hand holds nothing: its mesh name is "0".
    _ZK_ItemDataType Blade = Item(Sword, 11, "weapon_k", "sw001_k", 'a', "weapon_k", "0", 'a');
    SetName(Blade, "青鋒劍");
    Blade.IconNo = 11;
    Blade.EquipPos = 1;
    Blade.MaxDurability = 100;
    Blade.ValueLow = 12; // attack 12-18
    Blade.ValueHigh = 18;
    Blade.Weight = 10;
    Blade.NeedLevel = 1;
    Blade.EquipClass = 2; // the ribbon kind: a B trail that fades along its length
    Blade.AtkRankID = SwordRankRow;
    Blade.BindType = 1;
    _ZK_ItemDataType Horse = Item(Mount, 49, "mount_k", "mo001_k", 'a', "0", "0", '1');
    Horse.LifeSkill = 100; // size in percent
    Horse.MountRadius = 40;
    Horse.MountHeight = 60;
    return {
        Blade,
        MedicineItem(Medicine, "金創藥", 1),
        MedicineItem(HighLevel, "九轉還魂丹", 50),
        Horse,
        PetLookItem(),
        TeleportCardItem(),
        FireworkItem(),
        Item(Garment, 21, "boupm_k", "cu001_k", 'b', "boupg_k", "cu001_k", 'b'),
    };
}

// The content catalogue's line of the use sound.
inline std::string CatalogueText()
{
    return "\n; The medicine's use sound.\nSound NewSound." + std::to_string(UseSound) + "z Duration=1\n";
}
} // namespace ZkSampleItems
