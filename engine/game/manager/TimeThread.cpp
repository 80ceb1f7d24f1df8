// Count-downs of the game manager.
#include "game/manager/TimeThread.h"

CI_TimeThreadBasic::~CI_TimeThreadBasic()
{
    guard(CI_TimeThreadBasic::~CI_TimeThreadBasic);
    Clear();
    unguard;
}

// Clearing bDone lets a finished count-down be started again.
void CI_TimeThreadBasic::Start(INT, FLOAT Time, INT, INT)
{
    bDone = 0;
    RemainTime = Time;
}

void CI_TimeThreadBasic::Start(INT, FLOAT Time, INT)
{
    bDone = 0;
    RemainTime = Time;
}

void CI_TimeThreadBasic::Tick(FLOAT DeltaSeconds)
{
    guard(CI_TimeThreadBasic::Tick);
    if (bDone)
        return;
    RemainTime -= DeltaSeconds;
    // OnTimeUp has to set bDone or start a new time. An override that does neither runs again on
    // the next tick, since the time stays at or below zero.
    if (RemainTime <= 0.f)
        OnTimeUp();
    unguard;
}

// Leaves bDone at 0 with no time left, so a later Tick with a positive step runs OnTimeUp at once.
void CI_TimeThreadBasic::Clear()
{
    bDone = 0;
    RemainTime = 0.f;
    OnClear();
}

CI_TimeThreadMgr::CI_TimeThreadMgr()
{
    ClearAllTimeThread();
}

CI_TimeThreadMgr::~CI_TimeThreadMgr()
{
    guard(CI_TimeThreadMgr::~CI_TimeThreadMgr);
    ClearAllTimeThread();
    unguard;
}

void CI_TimeThreadMgr::Tick(FLOAT DeltaSeconds)
{
    guard(CI_TimeThreadMgr::Tick);
    bool bAnyRunning = false;
    // Num() is read anew each round, so a count-down that an action adds is ticked in the same
    // pass. Finished slots are nulled, not removed, which keeps the indexes steady during the
    // loop.
    for (INT i = 0; i < TimeThreads.Num(); i++)
    {
        CI_TimeThreadBasic* Entry = TimeThreads(i);
        if (!Entry)
            continue;
        Entry->Tick(DeltaSeconds);
        if (Entry->bDone)
        {
            delete Entry;
            TimeThreads(i) = nullptr;
        }
        else
            bAnyRunning = true;
    }
    if (!bAnyRunning)
        ClearAllTimeThread();
    unguard;
}

void CI_TimeThreadMgr::ClearAllTimeThread()
{
    guard(CI_TimeThreadMgr::ClearAllTimeThread);
    for (INT i = 0; i < TimeThreads.Num(); i++)
        delete TimeThreads(i);
    TimeThreads.Empty();
    unguard;
}
