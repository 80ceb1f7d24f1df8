// The event texts (dialogue, names, titles) by their ID.
#pragma once

#include "Core.h"

class ENGINE_API FZkEventStr
{
public:
    FZkEventStr() = default;
    ~FZkEventStr() = default;
    FZkEventStr(const FZkEventStr&) = delete;
    FZkEventStr& operator=(const FZkEventStr&) = delete;

    // The text with that ID; empty when there is none.
    FString GetEventString(WORD ID) const;
    void SetEventString(WORD ID, const FString& Text) { Strings.Set(ID, Text); }

    // Filled by the event data loader.
    TMap<WORD, FString> Strings;
};
