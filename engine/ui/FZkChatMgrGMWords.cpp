// The words game masters push to the client: each kept upper case with
// full-width letters made half width, and once more without separators,
// so that a word spelt apart is still found. Counts and lengths are read
// only as far as the payload reaches.
#include "ui/FZkChatMgr.h"

#include "game/manager/ZkGame.h"
#include "ui/GMWordOps.h"

namespace
{
// Characters that separate the letters of a word rather than spell it.
bool IsSeparator(TCHAR C)
{
    return (C > 0 && C < '0') || (C > '9' && C < 'A') || (C > 'Z' && C < 'a') || (C > 'z' && C < 0xFF) ||
           C == 0x3000 || (C >= 0xFE50 && C <= 0xFE6F) || (C >= 0xFF00 && C <= 0xFFEF);
}

// The two forms of a word of Length Big5 bytes (at most its first 20).
void Normalise(const char* Bytes, INT Length, FString& Upper, FString& Bare)
{
    FString Word = appBig5ToString(Bytes, Min<INT>(Length, FZkChatMgr::GM_WORD_BYTES));
    if (ZkGame::Root())
        Word = FString(ZkGame::HalfWidth(*Word));
    Upper = Word.Caps();
    Bare.Empty();
    for (TCHAR C : Upper.GetCharArray())
        if (!IsSeparator(C))
            Bare += C;
}
} // namespace

void FZkChatMgr::RcvGMFilterString(const char* Payload, INT Length)
{
    guard(FZkChatMgr::RcvGMFilterString);
    for (INT i = 0; i < GM_WORDS; i++)
    {
        GMWords[i].Empty();
        GMWordsBare[i].Empty();
    }
    GMWordCount = 0;
    if (!Payload || Length < 2)
        return;
    const BYTE* P = reinterpret_cast<const BYTE*>(Payload);
    GMWordCount = Min<WORD>(WORD(P[0] | (P[1] << 8)), GM_WORDS);
    INT Pos = 2;
    for (INT i = 0; i < GMWordCount; i++)
    {
        // A list cut short keeps the words that came whole.
        if (Pos >= Length || Pos + 1 + P[Pos] > Length)
            break;
        const INT Bytes = P[Pos];
        if (Bytes)
            Normalise(Payload + Pos + 1, Bytes, GMWords[i], GMWordsBare[i]);
        Pos += 1 + Bytes;
    }
    unguard;
}

void FZkChatMgr::UpdateGMFilterString(const char* Payload, INT Length)
{
    guard(FZkChatMgr::UpdateGMFilterString);
    if (!Payload || Length < 2)
        return;
    const BYTE Op = BYTE(Payload[0]);
    const INT Bytes = BYTE(Payload[1]);
    if (Bytes == 0 || 2 + Bytes > Length)
        return;
    FString Upper, Bare;
    Normalise(Payload + 2, Bytes, Upper, Bare);
    if (Op == static_cast<BYTE>(EGMWordOp::Add))
    {
        // A full list drops its oldest word to take the new one.
        if (GMWordCount >= GM_WORDS)
        {
            for (INT i = 1; i < GM_WORDS; i++)
            {
                GMWords[i - 1] = GMWords[i];
                GMWordsBare[i - 1] = GMWordsBare[i];
            }
            GMWordCount = GM_WORDS - 1;
        }
        GMWords[GMWordCount] = Upper;
        GMWordsBare[GMWordCount] = Bare;
        GMWordCount++;
    }
    else if (Op == static_cast<BYTE>(EGMWordOp::Remove))
    {
        // The first word equal to Upper goes; the later ones move up.
        for (INT i = 0; i < GMWordCount; i++)
        {
            if (GMWords[i] != Upper)
                continue;
            for (INT j = i + 1; j < GMWordCount; j++)
            {
                GMWords[j - 1] = GMWords[j];
                GMWordsBare[j - 1] = GMWordsBare[j];
            }
            GMWordCount--;
            GMWords[GMWordCount].Empty();
            GMWordsBare[GMWordCount].Empty();
            break;
        }
    }
    unguard;
}
