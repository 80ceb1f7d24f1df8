// The after-image copies that fast martial arts leave behind their role.
#pragma once

#include "Core.h"

class AActor;

class ENGINE_API FZkPhantomMgr
{
public:
    FZkPhantomMgr();
    ~FZkPhantomMgr();
    FZkPhantomMgr(const FZkPhantomMgr&) = delete;
    FZkPhantomMgr& operator=(const FZkPhantomMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Adds an after-image actor; the manager owns it.
    void AddPhantom(AActor* Phantom);
    // Removes and frees every after-image copy.
    void Reset();

    TArray<AActor*> Phantoms;
};
