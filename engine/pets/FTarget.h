// One combat target of the pet AI: a kind and the object of that kind, and
// an enemy the own pet remembers for a few seconds.
#pragma once

#include "Core.h"

class AActor;

// What a target's Object points at.
enum ETargetType : BYTE
{
    ETT_None = 0,
    ETT_Player = 1, // FZkPlayer
    ETT_Npc = 2,    // FZkNpc
    ETT_Pet = 5,    // FTzPet
    ETT_Totem = 6,  // FTotem
};

struct ENGINE_API FTarget
{
    FTarget() = default;
    // Looks the object of that kind up by its ID; a kind without objects or
    // an ID that finds none leaves the target empty.
    FTarget(BYTE InType, DWORD ID);

    AActor* GetActor() const;
    DWORD GetID() const;
    bool IsDying() const;
    bool IsDead() const;
    // True for a totem and for an empty target: they carry no statuses.
    bool IsInStatus(INT StatusID) const;
    bool IsSet() const { return Type != ETT_None; }
    void Clear() { Type = ETT_None; }
    bool operator==(const FTarget& Other) const { return Type == Other.Type && Object == Other.Object; }

    BYTE Type{};
    void* Object{};
};

// An enemy of the own pet or its master; forgotten when TimeLeft runs out.
struct FPetEnemyTarget
{
    FTarget Target;
    FLOAT TimeLeft{};
};
