// The game's audio: songs found as files of the music folder and cached,
// the music volume's rules and the pending song, the environment layer,
// the fading stop, sounds that go away, and the volume of heard sounds.
#include "../AudioFixture.h"
#include "game/manager/FZkGameMgr.h"

using AudioTest::WriteSoundFile;

namespace
{
// Checks the music, the environment layer and the heard sounds through the plays the audio fixture
// records. SetUp writes two sound files and a scene with no map songs and "_wind" as its
// environment song. PlayMusic turns a name into a file, keeps the sound in the manager's MapSongs
// and starts a play; the tests then read LastPlay, or count with PlayingSong what still sounds.
// Run moves time on, which fades and stops need before they show.
const char* const NoSongs[5] = {"", "", "", "", ""};

class AudioHooksTest : public AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        WriteSoundFile("Music", "town01");
        WriteSoundFile("Music", "_wind");
        SetScene(NoSongs, "_wind", 0);
    }
};

TEST_F(AudioHooksTest, ASongIsPlayedFromItsFileInTheMusicFolder)
{
    const INT Index = Audio->PlayMusic(TEXT("town01"), 2.f, 0);
    // PlayMusic returns the index of the sound object it plays; 0 means that nothing was started.
    ASSERT_NE(Index, 0);
    EXPECT_EQ(LastPlayedFile(), SongPath("town01"));
    EXPECT_EQ(LastPlay().Sound->GetIndex(), Index);
    EXPECT_EQ(LastPlay().Actor, nullptr);
    EXPECT_EQ(LastPlay().Id, 1);
    EXPECT_EQ(LastPlay().Flags, 540u);
    // 0.8 is the music volume setting, the same value a level override of -1 falls back to below.
    EXPECT_FLOAT_EQ(LastPlay().Volume, 0.8f);
    EXPECT_FLOAT_EQ(LastPlay().Radius, 1000.f);
    EXPECT_FLOAT_EQ(LastPlay().FadeInTime, 2.f);
    ASSERT_EQ(Mgr->MapSongs.Num(), 1);
    EXPECT_EQ(Mgr->MapSongs(0), LastPlay().Sound);
    EXPECT_EQ(Mgr->MapSongs(0)->SoundFlags, 12u);
    EXPECT_NE(Audio->Heard.Last().InStr(TEXT("town01.ogg")), INDEX_NONE);

    // The cached sound serves the next play; reload makes it again.
    USound* First = LastPlay().Sound;
    Audio->PlayMusic(TEXT("town01"), 0.f, 0);
    EXPECT_EQ(LastPlay().Sound, First);
    // Reload swaps the cached sound for a new one rather than adding to it, so the cache still
    // holds one entry.
    Audio->PlayMusic(TEXT("town01"), 0.f, 1);
    EXPECT_NE(LastPlay().Sound, First);
    EXPECT_EQ(Mgr->MapSongs.Num(), 1);
}

TEST_F(AudioHooksTest, ASongWithoutAFileOrWithoutPlaybackStartsNothing)
{
    // Counting the plays before and after shows that the refused calls started nothing, and the
    // empty cache that they left no sound behind.
    const INT Plays = Audio->Played.Num();
    EXPECT_EQ(Audio->PlayMusic(TEXT("nowhere"), 0.f, 0), 0);
    EXPECT_EQ(Audio->PlayMusic(TEXT(""), 0.f, 0), 0);
    Audio->AllowMusicPlayback(0);
    EXPECT_EQ(Audio->PlayMusic(TEXT("town01"), 0.f, 0), 0);
    EXPECT_EQ(Audio->Played.Num(), Plays);
    EXPECT_EQ(Mgr->MapSongs.Num(), 0);
}

TEST_F(AudioHooksTest, TheLevelsMusicVolumeOverrideIsClampedOrFallsBackToTheSetting)
{
    const struct
    {
        FLOAT Override;
        // 1.5 is cut to 1, -1 means no override and gives the setting's 0.8, and 0.3 is used as it
        // stands.
        FLOAT Played;
    } Cases[] = {{1.5f, 1.f}, {-1.f, 0.8f}, {0.3f, 0.3f}, {1.f, 1.f}};
    for (const auto& Case : Cases)
    {
        Level->GetLevelInfo()->MusicVolumeOverride = Case.Override;
        // Asserted so that the volume read next belongs to this case and not to an earlier play.
        ASSERT_NE(Audio->PlayMusic(TEXT("town01"), 0.f, 0), 0);
        EXPECT_FLOAT_EQ(LastPlay().Volume, Case.Played) << Case.Override;
    }
}

TEST_F(AudioHooksTest, ASongAskedForInSilenceStartsWhenTheMusicIsTurnedUp)
{
    Audio->MusicVolume = 0.f;
    // The call returns 0 as a refused song does, but the name is kept in PendingSong for later.
    EXPECT_EQ(Audio->PlayMusic(TEXT("town01"), 0.f, 0), 0);
    EXPECT_EQ(Audio->PendingSong, FString(TEXT("town01")));
    Audio->PostEditChange(); // still silent: nothing starts
    EXPECT_EQ(PlayingSong("town01"), 0);

    Audio->MusicVolume = 0.5f;
    // With the volume above 0 the change notice starts the pending song and empties the name, so a
    // later notice cannot start it again.
    Audio->PostEditChange();
    EXPECT_EQ(PlayingSong("town01"), 1);
    EXPECT_TRUE(Audio->PendingSong.IsEmpty());
    // The environment music is started after it, always.
    EXPECT_EQ(LastPlayedFile(), SongPath("_wind"));
}

TEST_F(AudioHooksTest, TheEnvironmentSongReplacesItsOwnPlayingCopy)
{
    Audio->PlayEnvironMusic(0, 1.f);
    EXPECT_EQ(LastPlayedFile(), SongPath("_wind"));
    EXPECT_FLOAT_EQ(LastPlay().Volume, 0.5f); // sound volume x 5
    EXPECT_FLOAT_EQ(LastPlay().FadeInTime, 1.f);
    Audio->PlayMusic(TEXT("town01"), 0.f, 0);
    Audio->PlayEnvironMusic(0, 0.f);
    // The copies are counted after a short run, which gives the replaced one an update in which to
    // end.
    Run(0.1f);
    EXPECT_EQ(PlayingSong("_wind"), 1);
    EXPECT_EQ(PlayingSong("town01"), 1); // the map music plays beside it

    // 0.9 x 5 = 4.5 is cut to the full volume of 1.
    Audio->SoundVolume = 0.9f;
    Audio->PlayEnvironMusic(0, 0.f);
    EXPECT_FLOAT_EQ(LastPlay().Volume, 1.f);
}

TEST_F(AudioHooksTest, AnEnvironmentNameMustStartWithAnUnderscoreAndHaveAFile)
{
    for (const char* Name : {"wind", "_nofile", ""})
    {
        SetScene(NoSongs, Name, 0);
        const INT Plays = Audio->Played.Num();
        Audio->PlayEnvironMusic(0, 0.f);
        EXPECT_EQ(Audio->Played.Num(), Plays) << Name;
    }
    // Without scene data there is no environment name to read, and the call has to get by without
    // it. The count of 0 covers the whole test.
    Mgr->m_SceneAttr = nullptr;
    Audio->PlayEnvironMusic(0, 0.f);
    EXPECT_EQ(Audio->Played.Num(), 0);
}

TEST_F(AudioHooksTest, StoppingAllMusicFadesOnlyTheMusicOut)
{
    Audio->PlayMusic(TEXT("town01"), 0.f, 0);
    // Five seconds long, so the bell outlasts the 2.1 seconds run below and cannot merely have
    // ended by itself.
    WriteSoundFile("Music", "bell", 5.0);
    USound* Bell = USound::CreateFromFile(SongPath("bell"), 0);
    Audio->PlaySound(nullptr, 2, Bell, FVector(), 1.f, 0.f, 1.f, 0, 0.f);
    Audio->ZkStopAllMusic(2.f);
    Run(1.f);
    // Halfway through the two-second fade half of 0.8 is left.
    EXPECT_NEAR(Audio->Sources(0)->UsedVolume, 0.4f, 1e-3f);
    // Together 2.1 seconds, just past the end of the fade.
    Run(1.1f);
    EXPECT_EQ(PlayingSong("town01"), 0);
    EXPECT_EQ(Audio->CountPlaying(Bell), 1);

    Audio->PlayMusic(TEXT("town01"), 0.f, 0);
    // Even a fade of no length does not stop the song within the call: it still counts as playing
    // until the sources are updated.
    Audio->ZkStopAllMusic(0.f);
    EXPECT_EQ(PlayingSong("town01"), 1);
    Run(0.1f); // on its next update
    EXPECT_EQ(PlayingSong("town01"), 0);
}

TEST_F(AudioHooksTest, ASongThatGoesAwayLeavesTheCache)
{
    Audio->PlayMusic(TEXT("town01"), 0.f, 0);
    USound* Song = Mgr->MapSongs(0);
    // The song is put into the cache a second time, so its destruction has to remove every entry
    // and not just the first.
    Mgr->MapSongs.AddItem(Song);
    Song->ConditionalDestroy();
    EXPECT_EQ(Mgr->MapSongs.Num(), 0);
    EXPECT_EQ(PlayingSong("town01"), 0);
}

TEST_F(AudioHooksTest, HeardSoundsAreLouderOutsideTheWorld)
{
    const struct
    {
        INT Stage;
        FLOAT VolumeParameter;
        // The volume parameter is divided by 1000, multiplied by 0.75 in the world and cut at 1:
        // 1000 gives 0.75 there, 2000 gives 1.5 and so 1, and 400 in the lobby stays 0.4.
        FLOAT Played;
    } Cases[] = {
        {FZkGameMgr::STAGE_InWorld, 1000.f, 0.75f},
        {FZkGameMgr::STAGE_RoleLobby, 1000.f, 1.f},
        {FZkGameMgr::STAGE_RoleLobby, 400.f, 0.4f},
        {FZkGameMgr::STAGE_InWorld, 2000.f, 1.f},
    };
    WriteSoundFile("Music", "horn", 1.0);
    USound* Horn = USound::CreateFromFile(SongPath("horn"), 0);
    for (const auto& Case : Cases)
    {
        Mgr->m_eZkGameStage = Case.Stage;
        // The volume parameter travels in the X of the last vector.
        Controller->ClientHearSound(nullptr, 3, Horn, FVector(), FVector(Case.VolumeParameter, 0, 1000));
        EXPECT_FLOAT_EQ(LastPlay().Volume, Case.Played) << Case.Stage << " " << Case.VolumeParameter;
    }
}
} // namespace
