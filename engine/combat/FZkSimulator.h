// Automatic play as the player configured it: whether it runs, its relogin
// choice, and the actors it must forget.
#pragma once

#include "Core.h"

class AActor;

class ENGINE_API FZkSimulator
{
public:
    FZkSimulator();
    ~FZkSimulator();
    FZkSimulator(const FZkSimulator&) = delete;
    FZkSimulator& operator=(const FZkSimulator&) = delete;

    void Tick(FLOAT DeltaSeconds);
    void SetOn(bool bOn);
    bool IsRunning() const { return bRunning != 0; }
    // Forgets a destroyed actor that automatic play had chosen.
    void PurgeSelectActor(AActor* Actor);
    // Notes an NPC that attacks the own player.
    void CheckNpcAttackMe(DWORD NpcID);

    // The first three fields, read by the automatic relogin.
    BYTE ReloginOption{};
    BYTE ReloginDelayMinutes{};
    BYTE bRunning{};
    AActor* SelectActor{};
};
