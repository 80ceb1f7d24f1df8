// Sounds made from Ogg Vorbis files: their length read from the stream's
// pages, unreadable files, and music that shares its slot.
#include "EngineFixture.h"
#include "OggStream.h"

#include <string>

namespace
{
using ZkTest::OggPage;
using ZkTest::VorbisIdHeader;

// Small Ogg streams are built in memory or in a scratch file, and the length that the sound class
// reads from them is compared with the samples and rate put in. This helper hands such a stream to
// the reader as raw bytes. The last test leaves files aside and plays catalogue sounds through an
// audio subsystem, whose Heard list describes each play in order.
FLOAT Duration(const std::string& Bytes)
{
    return USound::OggDuration(reinterpret_cast<const BYTE*>(Bytes.data()), static_cast<INT>(Bytes.size()));
}

TEST(SoundFileTest, TheLengthIsTheLastPagesSamplesOverTheRate)
{
    // The arguments are the page's flags (2 opens a stream, 4 closes it), its sample position and
    // its data. The last position counts: 110250 / 44100 = 2.5, where the middle page would give
    // 1.
    const std::string Stream =
        OggPage(2, 0, VorbisIdHeader(44100)) + OggPage(0, 44100, "ab") + OggPage(4, 110250, "c");
    EXPECT_FLOAT_EQ(Duration(Stream), 2.5f);
    EXPECT_FLOAT_EQ(Duration(OggPage(2, 0, VorbisIdHeader(8000))), 0.f); // no samples yet
    // A length that cannot be told is 0, not an error. The cut stream keeps 34 bytes, which end
    // inside the first packet before its rate.
    const struct
    {
        const char* What;
        std::string Bytes;
    } Unknown[] = {
        {"no Ogg page", "RIFF....WAVE"},
        {"not Vorbis", OggPage(2, 0, "\1opus-ish-packet-bytes") + OggPage(4, 1000, "x")},
        {"a rate of 0", OggPage(2, 0, VorbisIdHeader(0)) + OggPage(4, 1000, "x")},
        {"cut in the header", OggPage(2, 0, VorbisIdHeader(44100)).substr(0, 34)},
        {"an unset position", OggPage(2, 0, VorbisIdHeader(44100)) + OggPage(4, ~0ull, "x")},
        {"nothing", ""},
    };
    for (const auto& Case : Unknown)
        EXPECT_FLOAT_EQ(Duration(Case.Bytes), 0.f) << Case.What;
}

TEST(SoundFileTest, ASoundIsMadeOnlyFromAFileThatCanBeRead)
{
    const std::string Path = ZkTest::NewScratchDir("sound") + "/song.ogg";
    ZkTest::WriteFile(Path, OggPage(2, 0, VorbisIdHeader(22050)) + OggPage(4, 22050 * 3, "x"));
    const FString File(appFromUtf8(Path.c_str()).c_str());
    USound* Sound = USound::CreateFromFile(File, 12);
    ASSERT_TRUE(Sound);
    EXPECT_EQ(Sound->FileName, File);
    EXPECT_EQ(Sound->SoundFlags, 12u);
    EXPECT_FLOAT_EQ(Sound->Duration, 3.f);
    EXPECT_EQ(Sound->GetOuter(), GetTransientPackage());
    // A missing file and an empty name both give null, not a sound of length 0.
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
    // The actor and slot are the same as for the first song, yet that one plays on, so the count
    // goes to two.
    Audio->PlaySound(nullptr, 1, B, FVector(), 0.5f, 0.f, 1.f, SF_Music | SF_No3D, 2.f);
    EXPECT_EQ(Audio->CountPlaying(), 2);
    Audio->PlaySound(nullptr, 1, A, FVector(), 1.f, 0.f, 1.f, 0, 0.f); // a sound does not stop music
    EXPECT_EQ(Audio->CountPlaying(), 3);
    ASSERT_EQ(Audio->Heard.Num(), 3);
    EXPECT_EQ(Audio->Heard(1), FString(TEXT("music Snd.B (volume 0.50, fading in over 2.0 s)")));
    // A fade of 0 leaves the fading words out, and without the music flag the entry reads as a
    // sound.
    EXPECT_EQ(Audio->Heard(2), FString(TEXT("sound Snd.A (volume 1.00)")));
    Audio->ConditionalDestroy();
}
} // namespace
