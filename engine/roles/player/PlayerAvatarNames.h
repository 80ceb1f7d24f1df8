// The names a player's look picks: the packages and meshes of the default
// body parts, and the characters of material names that the look choices
// rewrite (hair colour, skin colour and tattoo letter, eyes, underwear, the
// variant letter of an item). A name too short for the characters it would
// have rewritten is used as it is.
#pragma once

#include "Core.h"

#include "roles/RoleLookData.h"

#include <string>

namespace ZkAvatarNames
{
enum
{
    PART_SLOTS = 11, // the skinned part slots of a body
    SLOT_Face = 7,
    SLOT_Trait = 8,
};

// Where a part mesh comes from and the letter its own materials take.
struct FPartName
{
    std::string Package;
    std::string Mesh;
    char Letter = '1';
};

// The default part of a slot for this look. False for the slots without a
// default (2, 4, 6, 10, and any other number) and for the trait slot of a
// look without a trait.
ENGINE_API bool DefaultPart(BYTE Slot, const _ZK_RoleBaseLook& Look, FPartName& Out);
// The number of the trait mesh "tr%03d_k": a male's counts on from his face,
// a female's two traits share one mesh.
ENGINE_API INT TraitMeshNumber(const _ZK_RoleBaseLook& Look);
// The character a hair colour writes: '1' on for 0 to 8, then 'a' on.
ENGINE_API char HairColorChar(BYTE HairColor);
// The skeleton of a gender: "BodyBone" of this package.
ENGINE_API const char* SkeletonPackage(BYTE Gender);

// What a look writes into the names of the materials a part mesh lists.
struct FMaterialLook
{
    BYTE HairColor = 0;
    BYTE SkinColor = 0;
    BYTE UnderwearStyle = 0;
    BYTE SkinVariant[3] = {'a', 'a', 'a'}; // other, upper-body, lower-body skin
    bool bEyesOpen = true;
    char Letter = '1'; // the part's variant letter
};

// The name with character Index replaced; unchanged when it has no such
// character.
ENGINE_API std::string ReplaceChar(const std::string& Name, size_t Index, char C);
// The name of the material a part shows in place of the listed one, chosen
// by character 5 (hair, skin, eyes, underwear, anything else).
ENGINE_API std::string PartMaterialName(const std::string& Listed, const FMaterialLook& Look);
// A skin material (character 5 's') with only its tattoo letter rewritten.
ENGINE_API std::string SkinLetterName(const std::string& Skin, const FMaterialLook& Look);
// True when the name is a skin ('s') or eye ('e') material: character 5.
ENGINE_API bool IsMaterialKind(const std::string& Name, char Kind);
// The eye material for open or closed eyes.
ENGINE_API std::string EyeMaterialName(const std::string& Eye, BYTE SkinColor, bool bOpen);

// An ANSI name of a record field of Size bytes, up to its terminator.
ENGINE_API std::string FieldText(const char* Field, size_t Size);
} // namespace ZkAvatarNames
