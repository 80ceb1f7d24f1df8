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
