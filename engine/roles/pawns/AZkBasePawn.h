// The pawn of a player, the own one included. Its player is OwnerRole (null
// while the pawn has no role); the members the script class declares stand in
// their order, those that only the script uses unnamed by their use.
#pragma once

#include "Pawn.h"
#include "roles/pawns/SpeechLayout.h"

class FZkPlayer;

class ENGINE_API AZkBasePawn : public APawn
{
    DECLARE_CLASS(AZkBasePawn, APawn, Engine)
public:
    FName ScriptAnimSets[4][4];
    FName ScriptAnimPairs[2][2];
    // The pawn's current stand animation (the role code rewrites it).
    FName StandAnim;
    FName ScriptNames[8];
    UBOOL bScriptFlagA = 0;
    UBOOL bScriptFlagB = 0;
    FZkPlayer* OwnerRole = nullptr;
    INT ScriptValuesA[2] = {};
    UBOOL bScriptFlagC = 0;
    UBOOL bScriptFlagD = 0;
    // The cut-scene in which the pawn stands in for the player, and whether
    // it keeps its own mesh and skins there instead of the player's looks.
    FString MatineeSceneName;
    UBOOL bKeepOwnLook = 0;
    INT ScriptValuesB[6] = {};
    TArray<FIMICONINFO> SpeechIcons;
    TArray<FLINE_INFO> SpeechLines;
    // The plate shows "????" and nothing else of the player; no ally flag.
    UBOOL bMaskName = 0;
    // Set by script: drawn without zone, frustum and distance culling.
    UBOOL bAlwaysRender = 0;

    INT IsAZkBasePawn() override { return 1; }
    INT IsMatineeUsePlayer() override { return MatineeSceneName.Len() > 0; }
    // Releases the speech bubble's image first.
    void Destroy() override;
    // Team mates, and with PK mode on the protected ones, are not picked.
    INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags) override;
    void CheckAllyFlagVisibility() override;
    // The bubble is drawn again when the player's text changed and the
    // player is within 1000 units.
    void PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI) override;
    // The plate: HP bar, nick and name with party icons, organisation line,
    // title, alliance flag, crown, the own jail countdown and the bubble.
    void ShowInformation(UCanvas* Canvas) override;
    // Lays the text out with its emoticons and item links and draws it into
    // the bubble's image.
    void UpdateSpeech(FLevelSceneNode* SceneNode, FRenderInterface* RI, class UFont* Font);
    using APawn::UpdateSpeech;
};

// Frees a pawn's speech bubble image (its render target, the proxy and the
// blend), for the pawns that speak.
void ZkReleaseSpeechMaterial(APawn* Pawn);
