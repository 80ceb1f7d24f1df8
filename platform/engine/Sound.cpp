/*
 * Makes sound objects from files or content entries and works out how long an Ogg Vorbis file
 * plays. CreateFromFile loads the bytes and passes them to OggDuration, which reads the sample
 * rate from the first page and the sample position from the last. Content entries carry their
 * length themselves, through an importer registered at static initialisation.
 */
#include "Sound.h"
#include "Audio.h"
#include "BaseEngine.h"
#include "Content.h"

#include <cstring>

IMPLEMENT_CLASS(USound)

void USound::Destroy()
{
    // The audio subsystem is told before the base class tears the object down.
    if (GEngine && GEngine->Audio)
        GEngine->Audio->NoteDestroy(this);
    Super::Destroy();
}

namespace
{
// An Ogg page starts with "OggS", a version byte and a type byte, then the
// 64-bit sample position; its payload follows a segment table at byte 27.
const INT OggPageHeader = 27;
const INT OggGranuleAt = 6;
// The Vorbis identification packet: type 1, "vorbis", version (4), channels
// (1), sample rate (4).
const BYTE VorbisIdHead[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
const INT VorbisRateAt = 12;

bool IsOggPage(const BYTE* Data, INT Size, INT At)
{
    return At + OggPageHeader <= Size && std::memcmp(Data + At, "OggS", 4) == 0;
}

template <class T> T ReadLE(const BYTE* P)
{
    T V = 0;
    // The cast to T comes before the shift, since a 64-bit value needs shifts up to 56. The hex
    // bytes 44 AC 00 00 give 44100.
    for (size_t i = 0; i < sizeof(T); i++)
        V |= static_cast<T>(P[i]) << (8 * i);
    return V;
}

DWORD VorbisRate(const BYTE* Data, INT Size)
{
    if (!IsOggPage(Data, Size, 0))
        return 0;
    const INT Segments = Data[OggPageHeader - 1];
    const INT Packet = OggPageHeader + Segments;
    // With one segment the packet starts at byte 28 and the rate fills bytes 40 to 43, so 44 bytes
    // must be there before anything is compared.
    if (Packet + VorbisRateAt + 4 > Size ||
        std::memcmp(Data + Packet, VorbisIdHead, sizeof(VorbisIdHead)) != 0)
        return 0;
    return ReadLE<DWORD>(Data + Packet + VorbisRateAt);
}
} // namespace

FLOAT USound::OggDuration(const BYTE* Data, INT Size)
{
    const DWORD Rate = VorbisRate(Data, Size);
    if (Rate == 0)
        return 0.f;
    // Searching backwards meets the last page first: position 441000 at rate 44100 gives 10
    // seconds.
    for (INT At = Size - OggPageHeader; At >= 0; At--)
        if (IsOggPage(Data, Size, At))
        {
            const QWORD Samples = ReadLE<QWORD>(Data + At + OggGranuleAt);
            // An unset position (all ones) tells nothing.
            return Samples == ~QWORD(0) ? 0.f : static_cast<FLOAT>(static_cast<DOUBLE>(Samples) / Rate);
        }
    return 0.f;
}

USound* USound::CreateFromFile(const FString& Path, DWORD Flags, UObject* Outer)
{
    TArray<BYTE> Bytes;
    if (Path.IsEmpty() || !appLoadFileToArray(Bytes, *Path))
        return nullptr;
    USound* Sound = ConstructObject<USound>(StaticClass(), Outer ? Outer : GetTransientPackage());
    Sound->FileName = Path;
    Sound->SoundFlags = Flags;
    Sound->Duration = OggDuration(Bytes.GetData(), Bytes.Num());
    return Sound;
}

namespace
{
void ImportSound(UObject* Object, const FContentEntry& Entry)
{
    USound* Sound = static_cast<USound*>(Object);
    Sound->Duration = Entry.GetFloat(TEXT("Duration"), 1.f);
    Sound->BaseRadius = Entry.GetFloat(TEXT("Radius"), Sound->BaseRadius);
    Sound->FileName = Entry.Get(TEXT("File"));
}

const bool Registered = (FContentCatalogue::RegisterImporter(USound::StaticClass(), &ImportSound), true);
} // namespace
