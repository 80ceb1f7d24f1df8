/*
 * Measures time from the first Tick after Init and, once PlaySeconds have passed, logs, saves and
 * requests the exit a single time.
 */
#include "BoundedPlay.h"

#include "PlayLog.h"
#include "RoleSaveFolder.h"

void FBoundedPlay::Init()
{
    PlaySeconds = 0.f;
    if (GConfig)
        GConfig->GetFloat(TEXT("ZKGUI"), TEXT("PlaySeconds"), PlaySeconds);
    StartTime = -1.0;
    bEnded = false;
}

bool FBoundedPlay::Tick()
{
    if (PlaySeconds <= 0.f || bEnded)
        return false;
    const DOUBLE Now = appSeconds();
    if (StartTime < 0.0)
        StartTime = Now;
    if (Now - StartTime < PlaySeconds)
        return false;
    // Later ticks now return false, so the save and the exit request are not repeated.
    bEnded = true;
    FPlayLog::Get().Line(FString::Printf(TEXT("play ends after %.1f s"), PlaySeconds));
    ZkGuiSaveBeforeExit();
    appRequestExit(0);
    return true;
}
