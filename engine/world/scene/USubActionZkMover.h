// A scene's one-shot command that sends a mover to a place, optionally with
// the game's bounce settings.
#pragma once

#include "MatSubAction.h"
#include "WorldActors.h"

class ENGINE_API USubActionZkMover : public UMatSubAction
{
    DECLARE_CLASS(USubActionZkMover, UMatSubAction, Engine)
public:
    AMover* Mover = nullptr;
    FVector TargetLocation;
    FRotator TargetRotation;
    FLOAT Time = 0.f;
    BYTE bUseExtraSettings = 0;
    FVector ExtraVector1;   // the bounce's amplitude
    FLOAT ExtraValue = 0.f; // the bounce's leg time
    FVector ExtraVector2;   // the bounce's shrinking per return

    INT Update(FLOAT ScenePct, ASceneManager* Scene) override;
    FString GetStatString() override { return UMatSubAction::GetStatString(); }
};
