// A formula of "Wogon2.dat" as stored there, packed; FuncFactorTable of
// FZkFightMgr reads them and CountMartialValue evaluates them.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct FuncFactorRecord
{
    WORD ID;
    BYTE Kind;       // the formula, 1 to 27 (ZkFormulaKind)
    WORD Operand[4]; // A, B, C, D
};
#pragma pack(pop)

static_assert(sizeof(FuncFactorRecord) == 11);

// The formula kinds, by what they compute from the operands A, B, C, D, the
// art's level L, the pet's level S and the role's and pet's values R and P
// (the value's number is the kind's).
namespace ZkFormulaKind
{
constexpr BYTE Constant = 1;           // A
constexpr BYTE LevelTimes = 2;         // (A + L × B / C) × D
constexpr BYTE LevelOver = 3;          // (A + L × B / C) / D
constexpr BYTE LevelLess = 4;          // A − L × B / C
constexpr BYTE LevelLessFloored = 5;   // max(A − L × B / C, 0) + D
constexpr BYTE LevelLessByAgility = 6; // A − L × B / C − D × R8
constexpr BYTE FirstRoleAttribute = 7; // 7 to 11, L × C / D + R × A / B with the five attributes
constexpr BYTE LastRoleAttribute = 11;
constexpr BYTE RageRoot = 12;        // sqrt(max(R12, 1)) × (A + L × B / C) / D
constexpr BYTE AfterLevelValue = 13; // L × C / D + R13 × A / B
constexpr BYTE PetStrength = 14;     // 14 to 19, S × C / D + P × A / B
constexpr BYTE PetAgility = 15;
constexpr BYTE PetPhysique = 16;
constexpr BYTE PetSpirit = 17;
constexpr BYTE PetFortune = 18;
constexpr BYTE PetMaxHP = 19;
constexpr BYTE FirstFightTotal = 20; // 20 to 23, L × C / D + R × A / B with the damage and critical totals
constexpr BYTE LastFightTotal = 23;
constexpr BYTE PetLevelPlus = 24;        // A + S × B / C
constexpr BYTE PetLevelOver = 25;        // (A + S × B / C) / D
constexpr BYTE PetLevelLess = 26;        // A − S × B / C
constexpr BYTE PetLevelLessFloored = 27; // max(A − S × B / C, 0) + D
} // namespace ZkFormulaKind
