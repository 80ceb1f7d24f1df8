// The NPCs' automatic speech: the sentences of a talk by its number, read
// from the event texts' talk tables, with the last talk looked up kept.
#pragma once

#include "Core.h"

class FZkEventStr;

class ENGINE_API FZkEventSpeech
{
public:
    FZkEventSpeech() = default;
    explicit FZkEventSpeech(const FZkEventStr* InStr) : Str(InStr) {}

    // The number of sentences of the talk; 0 for talk 0, no talks or no
    // such talk.
    INT GetAutoNum(const INT& TalkNo);
    // Sentence N (from 0) of the talk, up to its first zero byte; empty
    // when N is not below the talk's length or the sentence has no text.
    FString GetAutoMSG(const INT& TalkNo, const INT& N);
    // A wide-text form of a sentence and a third conversion that the game
    // keeps without a use: both answer an empty text (their arguments are
    // those of their neighbours).
    const TCHAR* GetAutoMSGT(const INT& TalkNo, const INT& N) const;
    FString get_str_3(INT Start, INT Count) const;

private:
    // The first head from head From on whose first sentence carries the
    // talk number; fills the cache; false when none.
    bool FindHead(INT TalkNo, INT From);
    // The units as one text up to its first zero byte (line feeds stay).
    FString get_str_C(INT Start, INT Count) const;

    const FZkEventStr* Str{};
    INT CachedTalk{};
    INT CachedHead{};
    INT CachedFirst{};
    INT CachedLast{};
};
