// The pawn of an NPC or a monster. Its NPC is OwnerRole; the thirteen
// animation names are filled when the NPC spawns its mesh.
#pragma once

#include "Pawn.h"

class FZkNpc;

class ENGINE_API AZkNpcPawn : public APawn
{
    DECLARE_CLASS(AZkNpcPawn, APawn, Engine)
public:
    FName ScriptAnimSets[4][4];
    FName ScriptAnimPairs[2][2];
    FName StandAnim;
    FName ScriptNames[8];
    UBOOL bScriptFlagA = 0;
    UBOOL bScriptFlagB = 0;
    FZkNpc* OwnerRole = nullptr;
    // "idle01", "ready01", "rest01", "rest02", "Hit01", "die01", "die02",
    // "atk01", "atk02", "atk03", "atks01", "atks02", "atks03".
    FName AnimNames[13];
    // The plate's second line.
    FString TitleText;

    // The thirteen names and the size as the class's defaults give them.
    AZkNpcPawn();
    INT IsAZkNpcPawn() override { return 1; }
    void Destroy() override;
    // The bubble is drawn again when the NPC's text changed and the NPC is
    // within 500 units (or speaks by force).
    void PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI) override;
    // The HP bar, the name in the colour of what the NPC is, the title line
    // and the speech bubble.
    void ShowInformation(UCanvas* Canvas) override;
    // Draws the plain wrapped text of the bubble into its image.
    void UpdateSpeech(FLevelSceneNode* SceneNode, FRenderInterface* RI, class UFont* Font);
    using APawn::UpdateSpeech;
};
