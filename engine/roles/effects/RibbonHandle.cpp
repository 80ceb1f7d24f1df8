/*
 * Keeps the trail emitters of one owner and ends them in one of two ways: at once, or through a
 * fade. SetRibbonDying only marks a fading ribbon, and a later Tick destroys it once the ribbon
 * reports that it has finished. The constructor and destructor enter the handle in the manager's
 * list and take it out again.
 */
#include "roles/effects/RibbonHandle.h"

#include "Emitter.h"
#include "GameEngine.h"
#include "Level.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "render/URibbonEmitterEx.h"
#include "roles/effects/RibbonEffectMgr.h"

namespace
{

UParticleEmitter* FirstEmitter(AEmitter* Emitter)
{
    return Emitter && Emitter->Emitters.Num() > 0 ? Emitter->Emitters(0) : nullptr;
}

void Destroy(ULevel* Level, AEmitter* Emitter)
{
    // An actor already marked bDeleteMe is on its way out and must not be destroyed a second time.
    if (Level && Emitter && !Emitter->bDeleteMe)
        Level->DestroyActor(Emitter);
}
} // namespace

RibbonHandle::RibbonHandle()
{
    // Without a manager the handle stays unregistered, and no manager will tick it.
    if (RibbonEffectMgr* Mgr = ZkGame::Ribbons())
        Mgr->AddRibbonHandle(this);
}

RibbonHandle::~RibbonHandle()
{
    guard(RibbonHandle::~RibbonHandle);
    if (RibbonEffectMgr* Mgr = ZkGame::Ribbons())
    {
        ClearRibbon();
        Mgr->RemoveRibbonHandle(this);
    }
    unguard;
}

void RibbonHandle::AddRibbonEffect(AEmitter* Emitter)
{
    Emitters.AddItem(Emitter);
}

void RibbonHandle::SetRibbonDying()
{
    guard(RibbonHandle::SetRibbonDying);
    ULevel* Level = ZkGame::Level();
    if (!Level)
        return;
    // Goes from the back because entries are removed on the way. Null entries and emitters of
    // other types are left alone here.
    for (INT i = Emitters.Num() - 1; i >= 0; i--)
    {
        AEmitter* Emitter = Emitters(i);
        UParticleEmitter* First = FirstEmitter(Emitter);
        if (Emitter && Emitter->Emitters.Num() == 0)
        {
            Destroy(Level, Emitter);
            Emitters.Remove(i);
        }
        else if (URibbonEmitterEx_Base* Fading = Cast<URibbonEmitterEx_Base>(First))
            Fading->bDying = 1;
        else if (First && First->IsA(URibbonEmitter::StaticClass()))
        {
            Destroy(Level, Emitter);
            Emitters.Remove(i);
        }
    }
    unguard;
}

void RibbonHandle::ClearRibbon()
{
    guard(RibbonHandle::ClearRibbon);
    ULevel* Level = ZkGame::Level();
    // Without a level the entries stay listed, as there is nothing to destroy them with.
    if (!Level)
        return;
    for (INT i = Emitters.Num() - 1; i >= 0; i--)
    {
        Destroy(Level, Emitters(i));
        Emitters.Remove(i);
    }
    unguard;
}

void RibbonHandle::Tick(FLOAT)
{
    guard(RibbonHandle::Tick);
    ULevel* Level = ZkGame::Level();
    for (INT i = Emitters.Num() - 1; i >= 0; i--)
    {
        AEmitter* Emitter = Emitters(i);
        if (!Emitter)
        {
            Emitters.Remove(i);
            continue;
        }
        UParticleEmitter* First = FirstEmitter(Emitter);
        // bFinished is read only after the class test, since the static_cast checks nothing
        // itself.
        const bool bFinished = (First &&
                                (First->IsA(URibbonEmitterEx_A::StaticClass()) ||
                                 First->IsA(URibbonEmitterEx_B::StaticClass())) &&
                                static_cast<URibbonEmitterEx_Base*>(First)->bFinished);
        // An emitter that has lost its particle emitters can never report a finished fade, so it
        // is dropped as well.
        if (Emitter->Emitters.Num() == 0 || bFinished)
        {
            Destroy(Level, Emitter);
            Emitters.Remove(i);
        }
    }
    unguard;
}
