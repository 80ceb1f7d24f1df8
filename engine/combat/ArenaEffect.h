// The arena marker: a timed emitter on up to two ground cells whose
// particle life is shortened by how far a value has come of its maximum, so
// the marker shows the remaining share. Owned by the effect manager.
#pragma once

#include "Core.h"

class ENGINE_API ArenaEffect
{
public:
    enum
    {
        SLOTS = 2,
    };

    ArenaEffect() = default;
    ~ArenaEffect() { Reset(); }
    ArenaEffect(const ArenaEffect&) = delete;
    ArenaEffect& operator=(const ArenaEffect&) = delete;

    void Reset();
    // Counts the slots' timers down (they may end below 0).
    void Tick(FLOAT DeltaSeconds);
    // Spawns or refreshes the marker of the cell (X, Y) for Current of
    // Maximum.
    void HandleArenaEffect(WORD X, WORD Y, WORD Current, WORD Maximum);

    // A slot spawns a new marker only when its timer is 0 or less.
    FLOAT Timers[SLOTS]{};

    // The two cells the markers stand on, kept for the whole run (a cell
    // (0, 0) is free); they outlive every level and every instance.
    struct FCell
    {
        FLOAT X, Y;
    };
    static FCell RememberedCells[SLOTS];

private:
    void SpawnMarker(INT Slot, WORD X, WORD Y, FLOAT Ratio);
};
