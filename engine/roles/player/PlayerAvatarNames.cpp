/*
 * Computes names only and loads nothing: which package and mesh a look's default part uses, and
 * how a listed material name changes for that look. Material names are treated as fixed positions,
 * where character 5 selects the rule and characters 6 and 7 receive the letters. DefaultPart gives
 * the mesh and its letter, and PartMaterialName later rewrites each material of that mesh from an
 * FMaterialLook. Names too short for their rule come back unchanged.
 */
#include "roles/player/PlayerAvatarNames.h"

#include <cstdio>
#include <cstring>

namespace ZkAvatarNames
{
namespace
{
// Characters of a material name that the look reads and writes.
enum : size_t
{
    CHAR_Place = 4,   // 'u' upper body, 'd' lower body
    CHAR_Kind = 5,    // 'h' hair, 's' skin, 'e' eyes, 'u' underwear
    CHAR_Colour = 6,  // the colour or variant letter
    CHAR_Variant = 7, // the tattoo letter, the open or closed eyes
};

// The default parts by slot: packages for male and female, the mesh (the
// prefix of the numbered ones).
struct FDefault
{
    BYTE Slot;
    const char* Package[2];
    const char* Mesh;
};
// The first package is the male one, the second the female one. Garment rows hold complete mesh
// names, while "fa", "tr" and "ha" are prefixes that DefaultPart completes with a number.
const FDefault Defaults[] = {
    {0, {"boupm_k", "boupg_k"}, "cu000_k"}, {1, {"bodwm_k", "bodwg_k"}, "cd000_k"},
    {3, {"boupm_k", "boupg_k"}, "gl000_k"}, {5, {"bodwm_k", "bodwg_k"}, "ss000_k"},
    {7, {"headm_k", "headg_k"}, "fa"},      {8, {"headm_k", "headg_k"}, "tr"},
    {9, {"headm_k", "headg_k"}, "ha"},
};

// "<Prefix>%03d_k" of the number.
std::string Numbered(const char* Prefix, INT Number)
{
    // The number is padded to three digits, so "fa" and 7 give "fa007_k". The buffer holds any
    // 32-bit value with its sign and terminator.
    char Digits[16];
    std::snprintf(Digits, sizeof(Digits), "%03d", Number);
    return std::string(Prefix) + Digits + "_k";
}

// Looks count from 0 and names from '1', so 0 gives '1' and 8 gives '9'.
char Digit(BYTE Value)
{
    return static_cast<char>('1' + Value);
}

// Name must be longer than CHAR_Place; the callers check for eight characters. 'u' picks the
// upper-body letter, 'd' the lower-body one and anything else, such as a face, entry 0.
char SkinLetter(const std::string& Name, const FMaterialLook& Look)
{
    const char Place = Name[CHAR_Place];
    return static_cast<char>(Look.SkinVariant[Place == 'u' ? 1 : Place == 'd' ? 2 : 0]);
}
} // namespace

// Trait must be at least 1, which DefaultPart ensures. Males have eight numbers per trait, one for
// each face: face 0 with trait 1 gives 1, face 3 with trait 2 gives 3 + 16 - 7 = 12. For females,
// traits 3 and 4 both give 2.
INT TraitMeshNumber(const _ZK_RoleBaseLook& Look)
{
    if (Look.Gender == 0)
        return Look.FaceStyle + Look.Trait * 8 - 7;
    return (Look.Trait + 1) / 2;
}

// Out is written only when the result is true. Face and hair styles count from 0 but their meshes
// from 1, so face style 0 is "fa001_k".
bool DefaultPart(BYTE Slot, const _ZK_RoleBaseLook& Look, FPartName& Out)
{
    if (Slot == SLOT_Trait && Look.Trait == 0)
        return false;
    for (const FDefault& D : Defaults)
    {
        if (D.Slot != Slot)
            continue;
        Out.Package = D.Package[Look.Gender ? 1 : 0];
        Out.Letter = '1';
        if (Slot == SLOT_Face)
            Out.Mesh = Numbered(D.Mesh, Look.FaceStyle + 1);
        else if (Slot == SLOT_Trait)
        {
            // A female's traits 3 and 4 both become "tr002_k", with the letters '1' and '2'.
            Out.Mesh = Numbered(D.Mesh, TraitMeshNumber(Look));
            // A female's two traits of one mesh differ by their letter.
            if (Look.Gender)
                Out.Letter = Look.Trait % 2 ? '1' : '2';
        }
        else if (Slot == 9)
            Out.Mesh = Numbered(D.Mesh, Look.HairStyle + 1);
        else
            Out.Mesh = D.Mesh;
        return true;
    }
    return false;
}

char HairColorChar(BYTE HairColor)
{
    // 'X' plus 9 is 'a', so the letters follow on from '9' without a gap in the colour numbers: 8
    // is '9', 9 is 'a', 10 is 'b'.
    return static_cast<char>(HairColor < 9 ? '1' + HairColor : 'X' + HairColor);
}

const char* SkeletonPackage(BYTE Gender)
{
    return Gender ? "motiong" : "motionm";
}

std::string ReplaceChar(const std::string& Name, size_t Index, char C)
{
    std::string Out = Name;
    if (Index < Out.size())
        Out[Index] = C;
    return Out;
}

// Skin and eye names need eight characters because they take two letters, the other kinds seven.
// With skin colour 2 and upper-body letter 'c', a listed name ending in "us1a" from character 4 on
// ends in "us3c".
std::string PartMaterialName(const std::string& Listed, const FMaterialLook& Look)
{
    if (Listed.size() <= CHAR_Colour)
        return Listed;
    std::string Out = Listed;
    switch (Listed[CHAR_Kind])
    {
    case 'h':
        Out[CHAR_Colour] = HairColorChar(Look.HairColor);
        return Out;
    case 's':
        if (Listed.size() <= CHAR_Variant)
            return Listed;
        Out[CHAR_Colour] = Digit(Look.SkinColor);
        Out[CHAR_Variant] = SkinLetter(Listed, Look);
        return Out;
    case 'e':
        return EyeMaterialName(Listed, Look.SkinColor, Look.bEyesOpen);
    case 'u':
        Out[CHAR_Colour] = Digit(Look.UnderwearStyle);
        return Out;
    default:
        Out[CHAR_Colour] = Look.Letter;
        return Out;
    }
}

std::string SkinLetterName(const std::string& Skin, const FMaterialLook& Look)
{
    if (Skin.size() <= CHAR_Variant)
        return Skin;
    return ReplaceChar(Skin, CHAR_Variant, SkinLetter(Skin, Look));
}

bool IsMaterialKind(const std::string& Name, char Kind)
{
    return Name.size() > CHAR_Kind && Name[CHAR_Kind] == Kind;
}

// Writes both characters at once: skin colour 1 gives "2o" for open eyes and "2c" for closed ones.
std::string EyeMaterialName(const std::string& Eye, BYTE SkinColor, bool bOpen)
{
    if (Eye.size() <= CHAR_Variant)
        return Eye;
    std::string Out = Eye;
    Out[CHAR_Colour] = Digit(SkinColor);
    Out[CHAR_Variant] = bOpen ? 'o' : 'c';
    return Out;
}

std::string FieldText(const char* Field, size_t Size)
{
    // The search stops at Size, so a field filled to its last byte without a terminator is taken
    // whole and not read past its end.
    const void* End = std::memchr(Field, 0, Size);
    return std::string(Field, End ? static_cast<const char*>(End) - Field : Size);
}
} // namespace ZkAvatarNames
