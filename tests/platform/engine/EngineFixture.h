// Shared pieces of the engine stand-in's tests: a catalogue written from
// lines, a fresh level, and an actor class that records the script events
// the engine raises on it.
#pragma once

#include "Engine.h"
#include "TestEnv.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace EngineTest
{
// Replaces the catalogue with these lines.
void UseCatalogue(std::initializer_list<const char*> Lines);
} // namespace EngineTest

// Records "Event" or "Event:Channel" for the events its class handles.
class ARecorder : public APawn
{
    DECLARE_CLASS(ARecorder, APawn, EngineTest)
public:
    std::vector<std::string> Events;
    UBOOL Saw(const char* Event) const;
};

// A controller that handles "AnimEnd" itself.
class AAnimEndController : public AController
{
    DECLARE_CLASS(AAnimEndController, AController, EngineTest)
public:
    INT AnimEnds = 0;
};

// A fresh level of its own for each test, ticked by hand.
class LevelFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    template <class T> T* Spawn(FVector Location = FVector())
    {
        return static_cast<T*>(Level->SpawnActor(T::StaticClass(), NAME_None, Location));
    }
    void TickFor(FLOAT Seconds, FLOAT Step = 0.05f);

    ULevel* Level = nullptr;
};
