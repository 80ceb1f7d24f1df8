// The event texts: the string entries of "Str1.dat" over the Big5 units of
// "StrAll.dat" (every numbered text of the event data and many messages),
// and the talks of "Talk1.dat" and "Talk2.dat": the quest talk read one
// sentence after another with its speakers and final options, and the
// NPCs' automatic speech (FZkEventSpeech).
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
    BYTE Speaker;  // ETalkSpeaker, or an entry of the speaker list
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

// Who speaks a sentence: the player, nobody (a choice sentence), entry
// kind - 2 of the talk's speaker list (2 to 7), or nobody named.
enum ETalkSpeaker : BYTE
{
    TALK_Player = 0,
    TALK_Choice = 1,
    TALK_FirstListed = 2,
    TALK_Nobody = 8,
};

class ENGINE_API FZkEventStr
{
public:
    // Loads the four files of "..\Data\EventData\".
    FZkEventStr();
    ~FZkEventStr() = default;
    FZkEventStr(const FZkEventStr&) = delete;
    FZkEventStr& operator=(const FZkEventStr&) = delete;

    // The text of the first entry (lowest position) with that ID, cut at
    // its first control byte; empty when there is none.
    FString GetEventString(WORD ID) const;
    // A text set by the game's own code or its tests, found before the
    // file's entries.
    void SetEventString(WORD ID, const FString& Text) { Strings.Set(ID, Text); }
    // The text of the entry at Position (1 to the entry count, not an ID),
    // converted unit by unit.
    FString GetWord(INT Position) const;

    // --- the quest talk ---
    // Opens talk TalkNo of the event EventID: its speakers (the event's NPC,
    // then those its talk row names) and its head; false when no head
    // starts that talk.
    bool FindDialogIdx(DWORD EventID, const INT& TalkNo);
    FString GetFirstSentence();
    FString GetNextSentence();
    FString GetPrevSentence();
    // The options of the choice sentence under the cursor (or the sentence
    // alone), advancing the cursor.
    TArray<FString>& GetSelection();
    // The open talk's sentence count; 0 when none is open.
    INT GetTotalSNum() const;
    // Whether the open talk ends with a choice sentence.
    bool HasSelection() const;
    // The speaker kind of the sentence last returned; -1 when none was.
    INT getTalkingType() const;
    // The speaker list's NPC number of that sentence; 0 when it names none.
    WORD getNPCid() const;

    // The units from Start (from 1) for Count units as one text: cut at the
    // first byte below 0x20 (bCut), or at the first zero byte. Units beyond
    // the table end the run.
    FString RunText(INT Start, INT Count, bool bCut) const;
    FString get_str_C(INT Start, INT Count) const { return RunText(Start, Count, true); }
    // The same units converted one by one.
    FString get_str_F(INT Start, INT Count) const;

    // Loads the four files again; false at the first missing one (the
    // tables before it stay, the later ones stay empty).
    bool Read_Str_File();

    // The tables, 1-based (element 0 is never filled).
    TArray<R_TalkHead> Heads;
    TArray<R_TalkSentence> Sentences;
    TArray<R_StrEntry> Entries;
    TArray<R_StrUnit> Units;
    TMap<WORD, FString> Strings;

    // The open talk: its number, head and first sentence as found (0 when
    // none), the cursor (the sentence, from 0, the next read returns), its
    // first and last sentence positions (set by the first read), the flag
    // of its row's parameter 6 equal to 2, its speakers (entry 0 the
    // event's NPC) with their NPC numbers, and the options last built.
    DWORD TalkNo{};
    INT HeadNo{};
    INT FoundFirst{};
    INT Cursor{};
    INT First{};
    INT Last{};
    BYTE bParam6{};
    TArray<FString> SpeakerNames;
    TArray<WORD> SpeakerNpcs;
    TArray<FString> Options;

private:
    // The talk, head and cursor become 0 and the speakers empty.
    void Init();
    // The sentence at a position of the sentence table, or null outside it.
    const R_TalkSentence* SentenceAt(INT Position) const;
    // The open talk's sentence Number (from 0), or null outside the talk.
    const R_TalkSentence* TalkSentence(INT Number) const;
    bool IsLastSentence(INT Number) const;
    bool IsSelection(INT Number) const;
    bool IsPlayerTalk() const;
    // The sentence under the cursor as a line: speaker, colon, bar, text.
    FString make_talk_str() const;
    // The options of the sentence under the cursor; false when it has no text.
    bool MakeSelection();
    // Splits a run at its separator units into the options.
    void CutWordOff(INT Start, INT Count);
    // The first speaker (the event's NPC) and those of the talk's row.
    void AddSpeakers(DWORD EventID, INT TalkNo);
    // Builds the position of each string ID's first entry.
    void IndexStrings();

    // String ID -> position of its first entry (0: none).
    TArray<INT> StringIndex;
};
