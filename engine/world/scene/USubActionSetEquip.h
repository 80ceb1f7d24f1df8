// A scene's one-shot reset of a matinee player pawn's equipment: its avatar
// parts are taken away.
#pragma once

#include "MatSubAction.h"

class AZkMatineePlayerPawn;

class ENGINE_API USubActionSetEquip : public UMatSubAction
{
    DECLARE_CLASS(USubActionSetEquip, UMatSubAction, Engine)
public:
    AZkMatineePlayerPawn* Pawn = nullptr;
    // Item numbers (16-bit values) the scene names; what they should dress
    // the pawn with is open, so they are kept only.
    INT EquipItems[6] = {};

    INT Update(FLOAT ScenePct, ASceneManager* Scene) override;
    FString GetStatString() override { return UMatSubAction::GetStatString(); }
};
