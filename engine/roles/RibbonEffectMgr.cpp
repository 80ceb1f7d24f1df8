/*
 * Holds the ribbon emitters handed to AddRibbon, which ignores null, until ClearAllRibbon destroys
 * them and empties the list; the destructor takes the same way, so the manager leaves none behind.
 */
#include "roles/RibbonEffectMgr.h"

#include "Emitter.h"
#include "roles/ActorRemoval.h"

RibbonEffectMgr::RibbonEffectMgr() {}

RibbonEffectMgr::~RibbonEffectMgr()
{
    guard(RibbonEffectMgr::~RibbonEffectMgr);
    ClearAllRibbon();
    unguard;
}

void RibbonEffectMgr::Tick(FLOAT)
{
    // The trails' bone sampling comes with the ribbon emitters.
}

void RibbonEffectMgr::AddRibbon(AEmitter* Ribbon)
{
    if (Ribbon)
        Ribbons.AddItem(Ribbon);
}

void RibbonEffectMgr::ClearAllRibbon()
{
    guard(RibbonEffectMgr::ClearAllRibbon);
    for (AEmitter*& Ribbon : Ribbons)
        ZkDestroyActor(Ribbon);
    Ribbons.Empty();
    unguard;
}
