// The plot books of the event scripts (the quests of the quest book): what
// the receive handlers ask of them.
#pragma once

#include "Core.h"

class ENGINE_API FZkEventPlot
{
public:
    // The quest's title, empty when the books do not know it.
    FString GetDTitle(const INT& QuestID);
    BYTE GetDKind(const INT& QuestID);
    // The track of a quest's step: "-" or empty when it has none.
    FString GetDStepTrack(const INT& QuestID, const INT& Step);
    // The alliance plot book's title of a dynamic flag, "-" without one.
    FString GetAllyDTitle(const INT& FlagID);
    // The same for the guild's plot book.
    FString GetOrgDTitle(const INT& FlagID);
};
