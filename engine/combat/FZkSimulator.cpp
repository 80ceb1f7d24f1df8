#include "combat/FZkSimulator.h"

FZkSimulator::FZkSimulator() {}

FZkSimulator::~FZkSimulator() {}

void FZkSimulator::Tick(FLOAT)
{
    // The automatic fighting, healing and picking come with the simulator
    // code.
}

void FZkSimulator::SetOn(bool bOn)
{
    bRunning = bOn ? 1 : 0;
    if (!bOn)
        SelectActor = nullptr;
}

void FZkSimulator::PurgeSelectActor(AActor* Actor)
{
    if (Actor && SelectActor == Actor)
        SelectActor = nullptr;
}

void FZkSimulator::CheckNpcAttackMe(DWORD)
{
    // Automatic play's answer to an attacker comes with the simulator code.
}
