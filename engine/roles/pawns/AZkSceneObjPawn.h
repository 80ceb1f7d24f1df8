// A scene object of a map: picked only by shadow and visibility traces, and
// faded at once.
#pragma once

#include "Pawn.h"

class ENGINE_API AZkSceneObjPawn : public APawn
{
    DECLARE_CLASS(AZkSceneObjPawn, APawn, Engine)
public:
    FName ScriptName;
    UBOOL bScriptFlagA = 0;
    UBOOL bScriptFlagB = 0;
    FName ScriptNamesA[4];
    FName ScriptNamesB[4];
    // Set by script: drawn without zone, frustum and distance culling.
    UBOOL bAlwaysRender = 0;

    INT IsAZkSceneObjPawn() override { return 1; }
    INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags) override;
    UBOOL SetFadeAlpha(BYTE Alpha) override;
};
