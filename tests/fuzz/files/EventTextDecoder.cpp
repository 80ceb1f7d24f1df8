// The event texts: one of "Talk1.dat", "Talk2.dat", "Str1.dat" and
// "StrAll.dat" is the input over small valid others (a talk of three
// sentences, the last a choice, and two strings); then strings by ID and
// position, the talks' automatic sentences and the quest talk are read.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "events/FZkEventSpeech.h"
#include "events/FZkEventStr.h"

#include <cstring>
#include <memory>
#include <string>

namespace EventTextDecoderLocal
{
template <class R> std::string Raw(const R& Record)
{
    return std::string(reinterpret_cast<const char*>(&Record), sizeof(R));
}

void Decode(INT Which, const uint8_t* Data, size_t Size)
{
    const std::string Valid[4] = {
        Raw(R_TalkHead{1, 3}),
        Raw(R_TalkSentence{7, 2, 1, 2}) + Raw(R_TalkSentence{7, 0, 3, 40}) + Raw(R_TalkSentence{7, 1, 1, 6}),
        Raw(R_StrEntry{1, 1, 2}) + Raw(R_StrEntry{2, 5, 200}),
        std::string("Hello\nworld!~^", 14),
    };
    const char* const Files[4] = {"Talk1.dat", "Talk2.dat", "Str1.dat", "StrAll.dat"};
    for (INT i = 0; i < 4; i++)
    {
        const std::string Path = std::string("Data/EventData/") + Files[i];
        if (i == Which)
            ZkFuzz::WriteInstallFile(Path, Data, Size);
        else
            ZkFuzz::WriteInstallFile(Path, Valid[i]);
    }
    auto Str = std::make_unique<FZkEventStr>();
    for (WORD ID : {WORD(0), WORD(1), WORD(2), WORD(3), WORD(0xFFFF)})
        Str->GetEventString(ID);
    FZkEventSpeech Speech(Str.get());
    for (INT Talk : {0, 7, 8, -1})
    {
        const INT Count = Speech.GetAutoNum(Talk);
        for (INT N = -1; N <= Count + 1 && N < 300; N++)
            Speech.GetAutoMSG(Talk, N);
    }
    for (INT Head = 1; Head < Str->Heads.Num() && Head < 64; Head++)
        Speech.GetAutoMSG(static_cast<INT>(Str->Sentences.Num() > 1 ? Str->Sentences(1).TalkNo : 0), Head);
    for (INT Position = 0; Position <= Str->Entries.Num() && Position < 64; Position++)
        Str->GetWord(Position);
    // The quest talk read on to its options, back and on again.
    for (INT Talk : {7, 8, Str->Sentences.Num() > 1 ? INT(Str->Sentences(1).TalkNo) : 0})
    {
        if (!Str->FindDialogIdx(7, Talk))
            continue;
        Str->GetFirstSentence();
        for (INT i = 0; i <= Str->GetTotalSNum() && i < 300; i++)
        {
            Str->GetNextSentence();
            Str->getNPCid();
        }
        Str->GetPrevSentence();
        Str->GetSelection();
        Str->HasSelection();
    }
}

void DecodeHeads(const uint8_t* Data, size_t Size)
{
    Decode(0, Data, Size);
}
void DecodeSentences(const uint8_t* Data, size_t Size)
{
    Decode(1, Data, Size);
}
void DecodeEntries(const uint8_t* Data, size_t Size)
{
    Decode(2, Data, Size);
}
void DecodeUnits(const uint8_t* Data, size_t Size)
{
    Decode(3, Data, Size);
}

ZK_FUZZ_DECODER(files, "Talk1.dat", DecodeHeads)
ZK_FUZZ_DECODER(files, "Talk2.dat", DecodeSentences)
ZK_FUZZ_DECODER(files, "Str1.dat", DecodeEntries)
ZK_FUZZ_DECODER(files, "StrAll.dat", DecodeUnits)
} // namespace EventTextDecoderLocal
