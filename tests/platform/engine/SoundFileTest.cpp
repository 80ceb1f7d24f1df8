// Sounds made from Ogg Vorbis files: their length read from the stream's
// pages, unreadable files, and music that shares its slot.
#include "EngineFixture.h"

#include <string>

namespace
{
void PutLE(std::string& To, unsigned long long V, int Bytes)
{
    for (int i = 0; i < Bytes; i++)
        To.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
}

std::string Page(unsigned char Type, unsigned long long Granule, const std::string& Packet)
{
    std::string P = "OggS";
    P.push_back('\0');
    P.push_back(static_cast<char>(Type));
    PutLE(P, Granule, 8);
    PutLE(P, 9, 4);
    PutLE(P, 0, 4);
    PutLE(P, 0, 4);
    P.push_back('\1');
    P.push_back(static_cast<char>(Packet.size()));
    return P + Packet;
}

std::string IdHeader(unsigned Rate)
{
    std::string Id = "\1vorbis";
    PutLE(Id, 0, 4);
    Id.push_back('\2');
    PutLE(Id, Rate, 4);
    for (int i = 0; i < 3; i++)
        PutLE(Id, 0, 4);
    return Id + "\xB8\1";
}

FLOAT Duration(const std::string& Bytes)
{
    return USound::OggDuration(reinterpret_cast<const BYTE*>(Bytes.data()), static_cast<INT>(Bytes.size()));
}

TEST(SoundFileTest, TheLengthIsTheLastPagesSamplesOverTheRate)
{
    const std::string Stream = Page(2, 0, IdHeader(44100)) + Page(0, 44100, "ab") + Page(4, 110250, "c");
    EXPECT_FLOAT_EQ(Duration(Stream), 2.5f);
    EXPECT_FLOAT_EQ(Duration(Page(2, 0, IdHeader(8000))), 0.f); // no samples yet
    const struct
    {
        const char* What;
        std::string Bytes;
    } Unknown[] = {
        {"no Ogg page", "RIFF....WAVE"},
        {"not Vorbis", Page(2, 0, "\1opus-ish-packet-bytes") + Page(4, 1000, "x")},
        {"a rate of 0", Page(2, 0, IdHeader(0)) + Page(4, 1000, "x")},
        {"cut in the header", Page(2, 0, IdHeader(44100)).substr(0, 34)},
        {"an unset position", Page(2, 0, IdHeader(44100)) + Page(4, ~0ull, "x")},
        {"nothing", ""},
    };
    for (const auto& Case : Unknown)
        EXPECT_FLOAT_EQ(Duration(Case.Bytes), 0.f) << Case.What;
}

TEST(SoundFileTest, ASoundIsMadeOnlyFromAFileThatCanBeRead)
{
    const std::string Path = ZkTest::NewScratchDir("sound") + "/song.ogg";
    ZkTest::WriteFile(Path, Page(2, 0, IdHeader(22050)) + Page(4, 22050 * 3, "x"));
    const FString File(appFromUtf8(Path.c_str()).c_str());
    USound* Sound = USound::CreateFromFile(File, 12);
    ASSERT_TRUE(Sound);
    EXPECT_EQ(Sound->FileName, File);
    EXPECT_EQ(Sound->SoundFlags, 12u);
    EXPECT_FLOAT_EQ(Sound->Duration, 3.f);
    EXPECT_EQ(Sound->GetOuter(), GetTransientPackage());
    EXPECT_EQ(USound::CreateFromFile(File + TEXT(".missing"), 12), nullptr);
    EXPECT_EQ(USound::CreateFromFile(FString(), 12), nullptr);
}

TEST(SoundFileTest, SongsShareTheirSlotAndAreHeard)
{
    EngineTest::UseCatalogue({"Sound Snd.A Duration=30", "Sound Snd.B Duration=30"});
    UAudioSubsystem* Audio = ConstructObject<UAudioSubsystem>();
    USound* A = LoadObject<USound>(nullptr, TEXT("Snd.A"), nullptr, LOAD_NoWarn);
    USound* B = LoadObject<USound>(nullptr, TEXT("Snd.B"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(A && B);
    Audio->PlaySound(nullptr, 1, A, FVector(), 1.f, 0.f, 1.f, SF_Music | SF_No3D, 0.f);
    Audio->PlaySound(nullptr, 1, B, FVector(), 0.5f, 0.f, 1.f, SF_Music | SF_No3D, 2.f);
    EXPECT_EQ(Audio->CountPlaying(), 2);
    Audio->PlaySound(nullptr, 1, A, FVector(), 1.f, 0.f, 1.f, 0, 0.f); // a sound does not stop music
    EXPECT_EQ(Audio->CountPlaying(), 3);
    ASSERT_EQ(Audio->Heard.Num(), 3);
    EXPECT_EQ(Audio->Heard(1), FString(TEXT("music Snd.B (volume 0.50, fading in over 2.0 s)")));
    EXPECT_EQ(Audio->Heard(2), FString(TEXT("sound Snd.A (volume 1.00)")));
    Audio->ConditionalDestroy();
}
} // namespace
