// The pawn of a pet; its pet is OwnerRole. Its plate, trace rule and
// drawing are the pets' own.
#pragma once

#include "Pawn.h"

class FTzPet;

class ENGINE_API AZkPetPawn : public APawn
{
    DECLARE_CLASS(AZkPetPawn, APawn, Engine)
public:
    FName ScriptAnimSets[4][4];
    FName ScriptAnimPairs[2][2];
    FName StandAnim;
    FName ScriptNames[8];
    UBOOL bScriptFlagA = 0;
    UBOOL bScriptFlagB = 0;
    FTzPet* OwnerRole = nullptr;
    FString ScriptText;
    INT ScriptValue = 0;

    INT IsAZkPetPawn() override { return 1; }
};
