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
public:
    // The body's place at that time of its twelve hours (a sun 6 to 18, a
    // moon 18 to 6); other hours leave it where it is.
    void UpdateLocation(INT Hour, INT Minute, INT Second);
    // Its colour at that time of day; a body out of its hours is hidden
    // (alpha 0) and parked below the world.
    void ChangeLightData(INT Hour, INT Minute);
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
