// The pawns of cut-scenes: an NPC that is shown in its scene and the
// player's double, both blinking; their behaviour is the cut-scene code's.
#pragma once

#include "Pawn.h"

class ENGINE_API AZkMatineeNPCPawn : public APawn
{
    DECLARE_CLASS(AZkMatineeNPCPawn, APawn, Engine)
public:
    FName ScriptAnimSets[4][4];
    FName ScriptAnimPairs[2][2];
    FName StandAnim;
    FName ScriptNames[8];
    UBOOL bScriptFlagA = 0;
    UBOOL bScriptFlagB = 0;
    UBOOL bBlinkState = 0;
    UBOOL bScriptFlagC = 0;
    // Refilled by the scene manager.
    AActor* WeaponActors[2] = {};
    INT ScriptValuesA[2] = {};
    // The scene in which the NPC is shown.
    FString MatineeSceneName;
    // How the scene manager dresses it: its name from the event strings (0:
    // keep its name), the items in its hands (0: none), smaller weapons (1)
    // and the two-digit material set its skins are loaded in (below 2: the
    // mesh's own).
    INT TextID = 0;
    INT RightHandItemID = 0;
    INT LeftHandItemID = 0;
    BYTE bSmallWeapon = 0;
    INT MaterialSet = 0;
    FLOAT LastBlinkTime = 0.f;
    FLOAT BlinkSetTime = 0.f;
    FLOAT BlinkClearTime = 0.f;
    // Set by script: drawn without zone, frustum and distance culling.
    UBOOL bAlwaysRender = 0;

    INT IsAZkMatineeNPCPawn() override { return 1; }
    void ShowInformation(UCanvas*) override {}
    // Blinks: the eye material's letters 10 and 11 read "op" or "cl".
    void PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI) override;
};

class ENGINE_API AZkMatineePlayerPawn : public APawn
{
    DECLARE_CLASS(AZkMatineePlayerPawn, APawn, Engine)
public:
    FName ScriptAnimSets[4][4];
    FName ScriptAnimPairs[2][2];
    FName StandAnim;
    FName ScriptNames[8];
    UBOOL bScriptFlagA = 0;
    UBOOL bScriptFlagB = 0;
    UBOOL bBlinkState = 0;
    FLOAT LastBlinkTime = 0.f;
    FLOAT BlinkSetTime = 0.f;
    FLOAT BlinkClearTime = 0.f;
    UBOOL bScriptFlagC = 0;
    UBOOL bScriptFlagD = 0;
    INT ScriptValuesA[6] = {};
    // The scene the double plays in, and whether it keeps its own mesh and
    // skins there instead of the player's looks.
    FString MatineeSceneName;
    UBOOL bKeepOwnLook = 0;
    INT EyeStyle = 0;
    INT ScriptValueC = 0;
    UBOOL bSceneStarted = 0;
    FVector SceneStartLocation;
    // Set by script: drawn without zone, frustum and distance culling.
    UBOOL bAlwaysRender = 0;

    INT IsAZkMatineePlayerPawn() override { return 1; }
    // Blinks: the eye material becomes "eye?NNaA" or "eye?NNaB", NN the eye
    // style plus one.
    void PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI) override;
    // Its scene has started: the first time the place is remembered, from
    // the second on the script hears of it.
    void SceneStarted(AActor* SceneManager);
    // The script event "PostBeginPlayMatinee".
    void eventPostBeginPlayMatinee();
};
