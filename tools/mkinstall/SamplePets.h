// The pet of the sample installation, shared by the installation's tables
// and the local server's pet road: a fox of one look and one kind, the look
// item that dresses it, its mesh with the sequences of a fight, and the
// follow NPC that walks with the role for two minutes.
#pragma once

#include "CoreTypes.h"

#include <string>

namespace ZkSamplePets
{
constexpr WORD LookID = 1;       // key of "Pets_Ext.dat": the look item's rank ID
constexpr WORD LookItem = 48801; // the look item (item kind 88)
constexpr WORD Kind = 1;         // key of "Pets_Val.dat"
constexpr BYTE KindClass = 14;   // the kind's pet class
constexpr BYTE Slot = 1;         // the role's pet slot that holds it
constexpr WORD Level = 5;        // at most the sample role's level
constexpr DWORD Serial = 700001; // the pet's unique serial
constexpr WORD HP = 300, MP = 120;
inline const char* Name()
{
    return "旺財";
} // the name its owner gave it
inline const char* TypeName()
{
    return "火狐";
} // the look's kind name
inline const char* KindName()
{
    return "小火狐";
} // the kind's default name
inline const char* MeshPackage()
{
    return "NpcPet";
}
inline const char* MeshName()
{
    return "pet001";
}
constexpr char SkinLetter = 'b';

// The follow NPC: a row of "NPC_CLIENT.DAT" after the sample NPCs' (the
// villager's mesh) with its name, and the minutes it follows the role.
constexpr WORD FollowNpcRow = 4;
constexpr WORD FollowNpcNameID = 4;
constexpr BYTE FollowMinutes = 2;
inline const char* FollowNpcName()
{
    return "小翠";
}

// The content catalogue's lines of the pet's mesh and skins: idle, ready,
// three attacks whose hit notifies land their hits, the hit reaction, the
// death, the rest and the gathering.
inline std::string CatalogueText()
{
    const std::string Hit = ":Engine.ZkAnimNotify_HitEffectSound:bHitFlag";
    return "\n; The sample pet (a fox) and its fight.\n"
           "SkeletalMesh NpcPet.pet001 Figure=Animal Materials=NpcPet.pet_bda \"Bones=Bip01 Spine1:0:0:30\" "
           "Anims=idle01:30:30,ready01:30:30,walk01:30:30,run01:30:30,atk01:30:30,atk02:30:30,atk03:30:30,"
           "Hit01:15:30,die01:30:30,rest01:30:30,gather01:30:30 \"Notifies=atk01:0.5" +
           Hit + ":HitCount=1:bLastHit,atk02:0.5" + Hit + ":HitCount=1:bLastHit,atk03:0.4" + Hit +
           ":HitCount=2,atk03:0.7" + Hit +
           ":HitCount=2:bLastHit\"\n"
           "Texture NpcPet.pet_bda\nTexture NpcPet.pet_bdb\n";
}
} // namespace ZkSamplePets
