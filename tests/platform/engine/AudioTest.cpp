// What the audio subsystem plays: sources with their arguments, ends,
// fades, music and the sounds that go away.
#include "EngineFixture.h"

// Drives a UAudioSubsystem without a level: the tests hand sounds to PlaySound or PlayMusic, and
// Run pushes simulated time through Update. Results are read from the Sources that are still held,
// from CountPlaying and from the Played log. The two catalogue sounds last 1 s and 30 s, and the
// expected ends and fades are worked out from those lengths. SetUp has to register the catalogue
// before it loads the sounds.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EngineTest::UseCatalogue({"Sound Snd.Step Duration=1", "Sound Snd.Song Duration=30"});
        Audio = static_cast<UAudioSubsystem*>(StaticConstructObject(UAudioSubsystem::StaticClass()));
        Audio->Init();
        Step = LoadObject<USound>(nullptr, TEXT("Snd.Step"), nullptr, LOAD_NoWarn);
        Song = LoadObject<USound>(nullptr, TEXT("Snd.Song"), nullptr, LOAD_NoWarn);
        ASSERT_TRUE(Step && Song);
    }
    void TearDown() override { Audio->ConditionalDestroy(); }
    void Run(FLOAT Seconds)
    {
        // Steps are whole tenths: Run(0.4f) makes four updates, and the small margin keeps float
        // error in T from adding a fifth.
        for (FLOAT T = 0.f; T < Seconds - 1e-4f; T += 0.1f)
            Audio->Update(0.1f);
    }

    UAudioSubsystem* Audio = nullptr;
    USound* Step = nullptr;
    USound* Song = nullptr;
};

TEST_F(AudioTest, APlayKeepsItsArgumentsUntilTheSoundEnds)
{
    // At pitch 2 the 1 s sound is over after 0.5 s, so it still plays at 0.4 s and is gone at 0.6
    // s.
    ASSERT_TRUE(Audio->PlaySound(nullptr, 3, Step, FVector(1, 2, 3), 0.5f, 800.f, 2.f, SF_No3D, 0.f));
    ASSERT_EQ(Audio->Sources.Num(), 1);
    const FSoundSource& S = *Audio->Sources(0);
    EXPECT_EQ(S.Sound, Step);
    EXPECT_EQ(S.Id, 3);
    EXPECT_EQ(S.Location, FVector(1, 2, 3));
    EXPECT_FLOAT_EQ(S.Volume, 0.5f);
    EXPECT_FLOAT_EQ(S.Radius, 800.f);
    EXPECT_EQ(S.Flags, DWORD(SF_No3D));
    Run(0.4f);
    EXPECT_EQ(Audio->CountPlaying(Step), 1);
    Run(0.2f); // twice the pitch: half the length
    EXPECT_EQ(Audio->CountPlaying(Step), 0);
    // The log entry outlives the source, and the null sound below is refused.
    EXPECT_EQ(Audio->Played.Num(), 1);
    EXPECT_FALSE(Audio->PlaySound(nullptr, 0, nullptr, FVector(), 1.f, 0.f, 1.f, 0, 0.f));
}

TEST_F(AudioTest, ASecondSoundOnTheSameSlotReplacesTheFirst)
{
    Audio->PlaySound(nullptr, 1, Step, FVector(), 1.f, 0.f, 1.f, 0, 0.f);
    Audio->PlaySound(nullptr, 1, Song, FVector(), 1.f, 0.f, 1.f, 0, 0.f);
    // Slot 0 is another slot, so this Step leaves the Song alone; the Step counted below is this
    // one, the first having lost slot 1 to the Song.
    Audio->PlaySound(nullptr, 0, Step, FVector(), 1.f, 0.f, 1.f, 0, 0.f);
    EXPECT_EQ(Audio->CountPlaying(Song), 1);
    EXPECT_EQ(Audio->CountPlaying(Step), 1);
}

TEST_F(AudioTest, AFadeOutLowersTheVolumeAndStops)
{
    Audio->PlaySound(nullptr, 1, Song, FVector(), 0.8f, 0.f, 1.f, SF_Music, 0.f);
    FSoundSource* S = Audio->Sources(0);
    // The fade is set on the source itself. After 1 s of 2 s the volume is 0.8 * 0.5 = 0.4; once
    // the fade has run out the source stops, so S is not read after the second Run.
    S->FadeMode = 2;
    S->FadeDuration = 2.f;
    Run(1.f);
    EXPECT_NEAR(S->UsedVolume, 0.4f, 1e-3f);
    Run(1.1f);
    EXPECT_EQ(Audio->CountPlaying(), 0);
}

TEST_F(AudioTest, AFadeInRisesToTheVolume)
{
    // The last argument is the fade-in time: half of 2 s gives 0.5, and at 3 s the volume rests at
    // 1.
    Audio->PlaySound(nullptr, 1, Song, FVector(), 1.f, 0.f, 1.f, SF_Music, 2.f);
    Run(1.f);
    EXPECT_NEAR(Audio->Sources(0)->UsedVolume, 0.5f, 1e-3f);
    Run(2.f);
    EXPECT_FLOAT_EQ(Audio->Sources(0)->UsedVolume, 1.f);
}

TEST_F(AudioTest, MusicPlaysUntilStoppedAndStopAllMusicStopsOnlyMusic)
{
    Audio->PlaySound(nullptr, 1, Song, FVector(), 1.f, 0.f, 1.f, SF_Music, 0.f);
    Audio->PlaySound(nullptr, 2, Song, FVector(), 1.f, 0.f, 1.f, 0, 0.f);
    // 40 s outlasts the 30 s song, so the plain source has ended and only the music one is left.
    Run(40.f);
    EXPECT_EQ(Audio->CountPlaying(), 1);
    // A plain sound has to be playing again, or StopAllMusic would have nothing to spare.
    Audio->PlaySound(nullptr, 2, Song, FVector(), 1.f, 0.f, 1.f, 0, 0.f);
    Audio->StopAllMusic();
    Run(0.1f);
    ASSERT_EQ(Audio->CountPlaying(), 1);
    EXPECT_FALSE(Audio->Sources(0)->Flags & SF_Music);
}

TEST_F(AudioTest, ASongAskedForInSilenceWaits)
{
    EXPECT_EQ(Audio->PlayMusic(TEXT("Snd.Song"), 0.f), 0); // no viewport yet
    EXPECT_TRUE(Audio->PendingSong.IsEmpty());
    UViewport* Viewport = static_cast<UViewport*>(StaticConstructObject(UViewport::StaticClass()));
    Audio->SetViewport(Viewport);
    // With a viewport but no music volume the call still returns 0, yet it keeps the song's name;
    // without a viewport it kept nothing.
    Audio->MusicVolume = 0.f;
    EXPECT_EQ(Audio->PlayMusic(TEXT("Snd.Song"), 0.f), 0);
    EXPECT_EQ(Audio->PendingSong, FString(TEXT("Snd.Song")));
    EXPECT_EQ(Audio->CountPlaying(), 0);
}

TEST_F(AudioTest, ASoundThatGoesAwayStopsItsSources)
{
    Audio->PlaySound(nullptr, 1, Step, FVector(), 1.f, 0.f, 1.f, 0, 0.f);
    // The log entry stays but its Sound is nulled, so it holds no pointer to the sound that is
    // going away.
    Audio->NoteDestroy(Step);
    EXPECT_EQ(Audio->CountPlaying(), 0);
    EXPECT_EQ(Audio->Played(0).Sound, nullptr);
}

TEST_F(AudioTest, EditedSettingsAreClamped)
{
    Audio->MusicVolume = 3.f;
    Audio->SoundVolume = -1.f;
    // A voice volume of 0 becomes 1, while a negative sound volume becomes 0.
    Audio->VoiceVolume = 0.f;
    Audio->PostEditChange();
    EXPECT_FLOAT_EQ(Audio->MusicVolume, 1.f);
    EXPECT_FLOAT_EQ(Audio->SoundVolume, 0.f);
    EXPECT_FLOAT_EQ(Audio->VoiceVolume, 1.f);
}
