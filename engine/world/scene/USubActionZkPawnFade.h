// A scene's fade of a pawn (and its attached meshes) in or out over the
// sub-action's span.
#pragma once

#include "MatSubAction.h"
#include "Pawn.h"

class ENGINE_API USubActionZkPawnFade : public UMatSubAction
{
    DECLARE_CLASS(USubActionZkPawnFade, UMatSubAction, Engine)
public:
    APawn* Pawn = nullptr;
    BYTE FadeMode = 0; // 0 fades in, 1 fades out

    INT Update(FLOAT ScenePct, ASceneManager* Scene) override;
    FString GetStatString() override { return UMatSubAction::GetStatString(); }
    // Shows the pawn at Alpha (alpha drawing while Fading) or hides it at 0,
    // with its attached meshes; without a pawn the sub-action ends.
    void SetPawnFade(bool Fading, BYTE Alpha, APawn* FadePawn);
};
