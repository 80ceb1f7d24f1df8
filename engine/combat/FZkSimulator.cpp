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
    {
        SelectActor = nullptr;
        AttackerNpcID = 0;
    }
}

void FZkSimulator::PurgeSelectActor(AActor* Actor)
{
    if (Actor && SelectActor == Actor)
        SelectActor = nullptr;
}

void FZkSimulator::CheckNpcAttackMe(DWORD NpcID)
{
    if (bRunning)
        AttackerNpcID = NpcID;
}
