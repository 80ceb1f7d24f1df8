/*
 * Finds a talk's head in the event texts' tables and turns its sentences into text through
 * FZkEventStr::RunText. FindHead keeps the last match in the cache members, so that GetAutoMSG can
 * step through one talk without scanning the heads again.
 */
#include "events/FZkEventSpeech.h"

#include "events/FZkEventStr.h"

FString FZkEventSpeech::get_str_C(INT Start, INT Count) const
{
    return Str->RunText(Start, Count, false);
}

const TCHAR* FZkEventSpeech::GetAutoMSGT(const INT&, const INT&) const
{
    return TEXT("");
}

FString FZkEventSpeech::get_str_3(INT, INT) const
{
    return FString();
}

bool FZkEventSpeech::FindHead(INT TalkNo, INT From)
{
    const TArray<R_TalkHead>& Heads = Str->Heads;
    const TArray<R_TalkSentence>& Sentences = Str->Sentences;
    for (INT k = From; k < Heads.Num(); k++)
    {
        // A head holds no talk number of its own; it is read from the head's first sentence.
        const INT First = Heads(k).First;
        if (First < 1 || First >= Sentences.Num() || Sentences(First).TalkNo != static_cast<DWORD>(TalkNo))
            continue;
        CachedTalk = TalkNo;
        CachedHead = k;
        CachedFirst = First;
        CachedLast = First + Heads(k).Count - 1;
        return true;
    }
    return false;
}

INT FZkEventSpeech::GetAutoNum(const INT& TalkNo)
{
    guard(FZkEventSpeech::GetAutoNum);
    if (!Str || TalkNo == 0 || Str->Sentences.Num() <= 1)
        return 0;
    return FindHead(TalkNo, 1) ? Str->Heads(CachedHead).Count : 0;
    unguard;
}

FString FZkEventSpeech::GetAutoMSG(const INT& TalkNo, const INT& N)
{
    guard(FZkEventSpeech::GetAutoMSG);
    if (!Str || N < 0)
        return FString();
    const TArray<R_TalkSentence>& Sentences = Str->Sentences;
    bool bFound = TalkNo != 0 && TalkNo == CachedTalk && CachedHead > 0 && CachedHead < Str->Heads.Num();
    // The cached head is tried first. A sentence without text continues the loop, which clears
    // bFound and searches from the head after the cached one, so a later head of the same talk can
    // supply it.
    for (INT From = 1; bFound || FindHead(TalkNo, From); From = CachedHead + 1, bFound = false)
    {
        if (N >= Str->Heads(CachedHead).Count)
            return FString();
        const INT At = CachedFirst + N;
        if (CachedFirst <= 0 || At >= Sentences.Num() || Sentences(At).TextStart <= 0)
            continue; // the next head of that number
        return get_str_C(Sentences(At).TextStart, Sentences(At).TextUnits);
    }
    return FString();
    unguard;
}
