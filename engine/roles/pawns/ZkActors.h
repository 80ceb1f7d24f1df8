// The game's actors that are no pawns: one avatar part mesh, a sky body, and
// the spinning weapon or mount of a preview page.
#pragma once

#include "Actor.h"

class ENGINE_API AZkAvatarMesh : public AActor
{
    DECLARE_CLASS(AZkAvatarMesh, AActor, Engine)
};

class ENGINE_API AZkBasePlanet : public AActor
{
    DECLARE_CLASS(AZkBasePlanet, AActor, Engine)
};

class ENGINE_API AJqSpinnyWeap : public AActor
{
    DECLARE_CLASS(AJqSpinnyWeap, AActor, Engine)
public:
    UBOOL bScriptFlagA = 0;
    UBOOL bScriptFlagB = 0;
    INT ScriptValueA = 0;
    TArray<INT> ScriptList;
    FName ScriptNamesA[2];
    BYTE ScriptByte = 0;
    INT ScriptValuesB[2] = {};
    FName ScriptNamesB[2];
    UBOOL bScriptFlagC = 0;

    INT IsAJqSpinnyWeap() override { return 1; }
    // The script event "SetBeginHorseChange".
    void eventSetBeginHorseChange();
};
