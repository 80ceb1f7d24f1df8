// The after-image copies that fast martial arts leave behind their role.
#pragma once

#include "Core.h"

class AActor;
class APawn;

// Kinds of after-image; the roles and notifies leave fading copies (1).
enum PhantomType : INT
{
    PHANTOM_Fade = 1,
};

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
    // Leaves an after-image of the pawn that lasts Time seconds.
    void AddPhantom(APawn* Pawn, FLOAT Time, PhantomType Type);
    // Removes and frees every after-image copy.
    void Reset();

    TArray<AActor*> Phantoms;
    // After-images asked for since the manager was made.
    INT PhantomRequests{};
};
