// Taking the game's actors out of their level: every manager that owns
// actors (pawns, emitters, marks) removes them the same way.
#pragma once

#include "Actor.h"
#include "Level.h"

// Destroys the actor through its level and clears the pointer; null is
// skipped, and an actor outside any level only loses the reference.
template <class T> inline void ZkDestroyActor(T*& Actor)
{
    if (Actor && Actor->XLevel)
        Actor->XLevel->DestroyActor(Actor);
    Actor = nullptr;
}

// Whether the object is still in the object table. A role may outlive the
// level its pawn stood in (the level went first, with its actors): such a
// pawn is only forgotten.
inline bool ZkIsLiveObject(const UObject* Object)
{
    if (!Object)
        return false;
    for (INT i = 0; i < UObject::GetObjectArrayNum(); i++)
        if (UObject::GetIndexedObject(i) == Object)
            return true;
    return false;
}

// The actor when it and its level still exist, else null.
template <class T> inline T* ZkLiveActor(T* Actor)
{
    if (!ZkIsLiveObject(Actor) || (Actor->XLevel && !ZkIsLiveObject(Actor->XLevel)))
        return nullptr;
    return Actor;
}
