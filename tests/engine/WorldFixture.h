// A level of the engine stand-in for the managers' tests: an engine object
// that holds it, published as the game's engine (GGameEngine), so that the
// managers spawn into it and take their actors out of it.
#pragma once

#include "Engine.h"
#include "TestEnv.h"
#include "game/manager/GameGlobals.h"

#include <gtest/gtest.h>

#include <vector>

class WorldFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        if (bWithLevel)
        {
            Level = ULevel::Create(nullptr, FURL(TEXT("TestMap")), GetTransientPackage());
            Engine->GLevel = Level;
        }
        GGameEngine = Engine;
    }
    void TearDown() override
    {
        GGameEngine = nullptr;
        Engine->GLevel = nullptr;
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage(RF_Native);
    }
    // Actors of the tests may stand in one another.
    template <class T> T* Spawn(FVector Location = FVector(0, 0, 0), FName Name = NAME_None)
    {
        T* Actor =
            Cast<T>(Level->SpawnActor(T::StaticClass(), Name, Location, FRotator(0, 0, 0), nullptr, 1));
        EXPECT_NE(Actor, nullptr);
        return Actor;
    }
    // Whether the actor is still in the level.
    bool InLevel(AActor* Actor) const { return Actor && Level->Actors.ContainsItem(Actor); }
    // The level's actors of class T that are not being deleted.
    template <class T> std::vector<T*> LiveActors() const
    {
        std::vector<T*> Found;
        for (AActor* Actor : Level->Actors)
            if (T* Each = Cast<T>(Actor); Each && !Each->bDeleteMe)
                Found.push_back(Each);
        return Found;
    }

    // Cleared before SetUp by fixtures whose code runs before any map is
    // loaded: the engine then holds no level.
    bool bWithLevel = true;
    UGameEngine* Engine = nullptr;
    ULevel* Level = nullptr;
};
