// The bytes of the pet tables, built from their documented layouts for the
// tests' fixtures (and the sample installation): the looks ("Pets_Ext.dat"),
// the kinds ("Pets_Val.dat"), the experience steps ("Pets_Exp.dat"), the
// AssWogon records ("Pet_AssWogon.dat") and the look effects
// ("Pim_PetEffect.dat"). Records are given field by field (no client record
// type is used), so a layout fault in a reader shows against these bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZkPetTables
{
// An 83-byte look record.
struct FPetLook
{
    std::uint16_t ID = 0;
    std::string TypeName; // Big5, 16 bytes; names may fill their field
    std::string MeshName; // 8 bytes each
    char SkinLetter = 0;
    std::string MeshPackage;
    std::uint16_t SizePercent = 100; // at power 0
    std::uint16_t AvatarSizePercent = 100;
    std::uint16_t SizePercent100 = 100, SizePercent200 = 100, SizePercent400 = 100;
    std::uint8_t PoseMode = 0;
    std::uint8_t AvatarHeightOffset = 0;
    std::uint8_t CollisionHeight = 0;
    std::uint8_t CollisionRadius = 0;
    std::string EnchantEffect[3] = {"0", "0", "0"}; // levels 1 to 3; "0" none
    std::uint8_t EnchantEffectSize = 100;
};

// A 39-byte kind record.
struct FPetKind
{
    std::uint16_t ID = 0;
    std::string DefaultName; // Big5, 16 bytes
    std::string MeshName;    // 8 bytes each
    char SkinLetter = 0;
    std::string MeshPackage;
    std::uint8_t PetClass = 13; // 13 to 17
};

// A 10-byte experience step.
struct FPetExp
{
    std::uint16_t Level = 0;
    std::uint32_t NeedExp = 0;
};

// An 8-byte look effect: two (kind, value) pairs.
struct FPetLookEffect
{
    std::uint16_t ID = 0;
    std::uint8_t KindA = 0;
    std::uint16_t ValueA = 0;
    std::uint8_t KindB = 0;
    std::uint16_t ValueB = 0;
};

// Each file: a 16-bit value the client does not read, the 16-bit record
// count, the records.
std::string LookFile(const std::vector<FPetLook>& Looks);
std::string KindFile(const std::vector<FPetKind>& Kinds);
std::string ExpFile(const std::vector<FPetExp>& Steps);
// 21-byte records whose first byte is the key, the rest zero.
std::string AssWogonFile(const std::vector<std::uint8_t>& IDs);
std::string LookEffectFile(const std::vector<FPetLookEffect>& Effects);
} // namespace ZkPetTables
