/*
 * Builds the engine object at start-up and paces the loop that drives it: BeginFrame stamps the
 * frame's start and EndFrame measures from that stamp, so they are called in that order, once a
 * frame.
 */
#include "EngineStartup.h"

UEngine* appInitEngine()
{
    guard(appInitEngine);
    delete GFileManager->CreateFileWriter(TEXT("Running.ini"), 0);
    INT FirstRun = 0;
    GConfig->GetInt(TEXT("FirstRun"), TEXT("FirstRun"), FirstRun);
    if (FirstRun < ENGINE_VERSION)
        GConfig->SetInt(TEXT("FirstRun"), TEXT("FirstRun"), ENGINE_VERSION);

    FString ClassName = TEXT("Engine.GameEngine");
    GConfig->GetString(TEXT("Engine.Engine"), TEXT("GameEngine"), ClassName);
    UClass* EngineClass = StaticLoadClass(UEngine::StaticClass(), nullptr, *ClassName, nullptr, LOAD_NoFail);
    UEngine* Engine = static_cast<UEngine*>(StaticConstructObject(EngineClass));
    Engine->AddToRoot();
    Engine->Init();
    return Engine;
    unguard;
}

FEngineFrameTimer::FEngineFrameTimer() : LastTime(appSeconds()), FrameStart(LastTime) {}

FLOAT FEngineFrameTimer::BeginFrame()
{
    FrameStart = appSeconds();
    FLOAT Delta = GUseFixedTimeStep ? GFixedTimeStep : static_cast<FLOAT>(FrameStart - LastTime);
    LastTime = FrameStart;
    return Max(Delta, 0.f);
}

void FEngineFrameTimer::EndFrame(UEngine* Engine)
{
    FLOAT MaxTickRate = Engine ? Engine->GetMaxTickRate() : 0.f;
    if (MaxTickRate <= 0.f)
        return;
    // At a maximum rate of 50 a frame has 0.02 s; with 0.015 s used, 0.005 s is slept, and a frame
    // already over its time isn't delayed further.
    DOUBLE Left = 1.0 / MaxTickRate - (appSeconds() - FrameStart);
    if (Left > 0.0)
        appSleep(static_cast<FLOAT>(Left));
}
