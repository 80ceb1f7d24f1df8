// Count-downs of the game manager: objects that run an action when their time
// is up, ticked once a frame (there are no threads of the game's own: a
// "time thread" is a value counted down by the tick). The list owns them.
#pragma once

#include "Core.h"

class ENGINE_API CI_TimeThreadBasic
{
public:
    CI_TimeThreadBasic() = default;
    // Clears the count-down (a derived class is already gone by then, so
    // only the base's OnClear runs).
    virtual ~CI_TimeThreadBasic();

    // Starts counting Time seconds down; the other values are for derived
    // classes.
    virtual void Start(INT, FLOAT Time, INT, INT);
    virtual void Start(INT, FLOAT Time, INT);
    virtual void OnClear() {}
    // The action when the time is up; the base only marks itself done.
    virtual void OnTimeUp() { bDone = 1; }

    void Tick(FLOAT DeltaSeconds);
    void Clear();

    BYTE bDone = 0;
    FLOAT RemainTime = 0.f;
};

class ENGINE_API CI_TimeThreadMgr
{
public:
    CI_TimeThreadMgr();
    ~CI_TimeThreadMgr();
    CI_TimeThreadMgr(const CI_TimeThreadMgr&) = delete;
    CI_TimeThreadMgr& operator=(const CI_TimeThreadMgr&) = delete;

    // Ticks every count-down; a finished one is freed and its slot nulled;
    // when none is left running the list is emptied.
    void Tick(FLOAT DeltaSeconds);
    // Frees every count-down and empties the list.
    void ClearAllTimeThread();
    // Takes ownership of a count-down.
    void Add(CI_TimeThreadBasic* TimeThread) { TimeThreads.AddItem(TimeThread); }

    TArray<CI_TimeThreadBasic*> TimeThreads;
};
