// The event texts: the string entries of "Str1.dat" over the Big5 units of
// "StrAll.dat", and the talks of "Talk1.dat" and "Talk2.dat" that the NPCs'
// automatic speech reads (FZkEventSpeech).
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// "Talk1.dat": a talk's first sentence in "Talk2.dat" and its length.
struct R_TalkHead
{
    INT First; // from 1; 0 or less: none
    BYTE Count;
};

// "Talk2.dat": one sentence of a talk.
struct R_TalkSentence
{
    DWORD TalkNo;
    BYTE Speaker;
    INT TextStart; // in "StrAll.dat", from 1; 0 or less: no text
    BYTE TextUnits;
};

// "Str1.dat": an event string.
struct R_StrEntry
{
    INT StringID;
    INT TextStart;
    BYTE TextUnits;
};

// "StrAll.dat": two bytes of Big5 text.
struct R_StrUnit
{
    char Bytes[2];
};
#pragma pack(pop)

static_assert(sizeof(R_TalkHead) == 5);
static_assert(sizeof(R_TalkSentence) == 10);
static_assert(sizeof(R_StrEntry) == 9);
static_assert(sizeof(R_StrUnit) == 2);

class ENGINE_API FZkEventStr
{
public:
    // Loads the four files of "..\Data\EventData\".
    FZkEventStr();
    ~FZkEventStr() = default;
    FZkEventStr(const FZkEventStr&) = delete;
    FZkEventStr& operator=(const FZkEventStr&) = delete;

    // The text of the first entry with that ID, cut at its first control
    // byte; empty when there is none.
    FString GetEventString(WORD ID) const;
    // A text set by the game's own code or its tests, found before the
    // file's entries.
    void SetEventString(WORD ID, const FString& Text) { Strings.Set(ID, Text); }

    // The units from Start (from 1) for Units units as a text: cut at the
    // first byte below 0x20 (bCut), or at the first zero byte.
    FString RunText(INT Start, INT Units, bool bCut) const;

    // Loads the four files again; false at the first missing one (the
    // tables before it stay).
    bool Read_Str_File();

    // The tables, 1-based (element 0 is never filled).
    TArray<R_TalkHead> Heads;
    TArray<R_TalkSentence> Sentences;
    TArray<R_StrEntry> Entries;
    TArray<R_StrUnit> Units;
    TMap<WORD, FString> Strings;
};
