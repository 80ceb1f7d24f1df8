#include "roles/FZkPhantomMgr.h"

#include "roles/ActorRemoval.h"

FZkPhantomMgr::FZkPhantomMgr() {}

FZkPhantomMgr::~FZkPhantomMgr()
{
    guard(FZkPhantomMgr::~FZkPhantomMgr);
    Reset();
    unguard;
}

void FZkPhantomMgr::Tick(FLOAT)
{
    // The copies' fading comes with the effect code.
}

void FZkPhantomMgr::AddPhantom(AActor* Phantom)
{
    if (Phantom)
        Phantoms.AddItem(Phantom);
}

void FZkPhantomMgr::Reset()
{
    guard(FZkPhantomMgr::Reset);
    for (AActor*& Phantom : Phantoms)
        ZkDestroyActor(Phantom);
    Phantoms.Empty();
    unguard;
}
