// What the guild's and the alliance's numbered counters share: the look-up
// of a counter's slot and storing a counter with what follows it.
#pragma once

#include "society/SocietyOwnRecords.h"

// The slot of the counter FlagID among Count (flag ID 0: a free slot), -1
// without one.
INT SocietyDynamicFlagIndex(const FXQ_GADynamicFlag* Flags, INT Count, WORD FlagID);

// Stores Flag over the held counter of its ID (the quest book refreshed
// with 2) or in a free slot (OnNew told its ID, the quest book refreshed
// with 1), then checks the mission hints and the tracks. Nothing without a
// held or free slot.
void StoreSocietyDynamicFlag(FXQ_GADynamicFlag* Flags, INT Count, const FXQ_GADynamicFlag& Flag,
                             void (*OnNew)(WORD FlagID));
