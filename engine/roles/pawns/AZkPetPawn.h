// The pawn that shows a pet or a follow NPC: its name plate with the type
// line and the follow countdown, its speech bubble, and the rule that keeps
// the own pet and follow NPCs out of mouse traces.
#pragma once

#include "Pawn.h"

class FTzPet;
class UFont;

class ENGINE_API AZkPetPawn : public APawn
{
    DECLARE_CLASS(AZkPetPawn, APawn, Engine)
public:
    FTzPet* Pet = nullptr;
    // The animation the pawn stands in (the stance, a daze, lying).
    FName StandAnim;
    // The pet type's name (empty for a follow NPC) and its width in the
    // plate's font (0: measure again).
    FString TypeName;
    INT TypeNameWidth = 0;

    // Frees the bubble's image with the pawn.
    void Destroy() override;
    INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags) override;
    INT IsAZkPetPawn() override { return 1; }
    // The bubble is drawn again when the text changed and the pawn is within
    // 500 units.
    void PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI) override;
    void ShowInformation(UCanvas* Canvas) override;
    void UpdateSpeech(FLevelSceneNode* SceneNode, FRenderInterface* RI, UFont* Font);
    using APawn::UpdateSpeech;
};

// The follow NPC's countdown line for the seconds left: its text and colour;
// false when the time ran out.
ENGINE_API bool ZkFollowCountdownText(FLOAT Seconds, FString& Text, FColor& Colour);
