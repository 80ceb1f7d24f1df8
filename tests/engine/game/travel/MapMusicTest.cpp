// What the game manager plays: the map's song, the special music, fight
// music and back, the battle voices one at a time, and the camera shake.
#include "../AudioFixture.h"
#include "game/manager/FZkGameMgr.h"

using AudioTest::WriteSoundFile;

namespace
{
// Each name is six characters long. The tests that cut a song's name out of its path with Mid(9,
// 6) depend on that, so a longer name here would not match there.
const char* const TownSongs[5] = {"town01", "town02", "town03", "town04", "town05"};

class MapMusicTest : public AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        for (const char* Song : TownSongs)
            WriteSoundFile("Music", Song);
        for (const char* Song : {"citywall", "F3", "_rain"})
            WriteSoundFile("Music", Song);
        SetScene(TownSongs, "_rain", 3);
    }
    // Whether the last plays are these songs with these fade-in times.
    void ExpectLastPlays(std::initializer_list<std::pair<const char*, FLOAT>> Plays)
    {
        // Guards the index below, which would be negative with too few plays. An ASSERT leaves
        // this helper only, so the calling test runs on after the failure.
        ASSERT_GE(Audio->Played.Num(), static_cast<INT>(Plays.size()));
        // Aligns the expected list with the end of the log: with five plays and two expected, i
        // starts at 3 and entries 3 and 4 are compared. Earlier plays are ignored.
        INT i = Audio->Played.Num() - static_cast<INT>(Plays.size());
        for (const auto& [Song, Fade] : Plays)
        {
            EXPECT_EQ(Audio->Played(i).Sound->FileName, SongPath(Song)) << Song;
            EXPECT_FLOAT_EQ(Audio->Played(i).FadeInTime, Fade) << Song;
            i++;
        }
    }
    bool IsTownSong(const FString& Name) const
    {
        for (const char* Song : TownSongs)
            if (Name == FString(appFromUtf8(Song).c_str()))
                return true;
        return false;
    }
};

TEST_F(MapMusicTest, TheMapSongIsOneOfTheScenesFive)
{
    // The song is drawn anew on each call, so 200 draws are made to see all five. With an even
    // draw, the chance of missing one is about 5 * 0.8^200, which is negligible.
    bool Seen[5] = {};
    for (int i = 0; i < 200; i++)
    {
        const TCHAR* Music = Mgr->GetNowMapMusic();
        ASSERT_TRUE(Music);
        ASSERT_TRUE(IsTownSong(Music)) << appToUtf8(Music);
        for (int k = 0; k < 5; k++)
            Seen[k] |= FString(Music) == FString(appFromUtf8(TownSongs[k]).c_str());
    }
    for (bool S : Seen)
        EXPECT_TRUE(S);
    // Without a scene record there is no song to name, and the result is null rather than an empty
    // text.
    Mgr->m_SceneAttr = nullptr;
    EXPECT_EQ(Mgr->GetNowMapMusic(), nullptr);
}

TEST_F(MapMusicTest, TheSpecialMusicOverridesTheMapSongs)
{
    const struct
    {
        FZkGameMgr::XQ_SPECMUSIC_TYPE Type;
        const TCHAR* Music;
    } Cases[] = {{FZkGameMgr::SPECMUSIC_CityWall, TEXT("citywall")},
                 {static_cast<FZkGameMgr::XQ_SPECMUSIC_TYPE>(2), TEXT("")}};
    for (const auto& Case : Cases)
    {
        Mgr->PlaySpecialMusic(true, Case.Type);
        EXPECT_EQ(FString(Mgr->GetNowMapMusic()), FString(Case.Music));
    }
    EXPECT_EQ(Audio->Played.Num(), 0); // no map music yet: only stored

    // From here on the same request starts the music at once instead of just changing the stored
    // name.
    Mgr->bMapMusicReady = 1;
    Mgr->PlaySpecialMusic(true, FZkGameMgr::SPECMUSIC_CityWall);
    ExpectLastPlays({{"citywall", 2.f}});
    Mgr->PlaySpecialMusic(false, FZkGameMgr::SPECMUSIC_None);
    Run(1.1f); // the city-wall music fades out over a second
    EXPECT_EQ(PlayingSong("citywall"), 0);
    // Which town song returns is left to the draw, so the test checks membership. Mid skips the
    // nine characters of "../Music\" and takes the six of the name.
    EXPECT_TRUE(IsTownSong(LastPlayedFile().Mid(9, 6)));
}

TEST_F(MapMusicTest, FightingSwitchesToTheFightSongAndBack)
{
    // Started directly on the audio device, so that the fight has a running song to fade out.
    Audio->PlayMusic(TEXT("town01"), 0.f, 0);
    Mgr->PerformFightingMusic(true);
    ExpectLastPlays({{"F3", 4.f}, {"_rain", 2.f}});
    // Long enough for the old song to be gone, while F3 is still inside its four-second fade-in
    // and already counts as playing.
    Run(2.1f);
    EXPECT_EQ(PlayingSong("town01"), 0);
    EXPECT_EQ(PlayingSong("F3"), 1);

    Mgr->PerformFightingMusic(false);
    // Last(1) below is the play before the last one, so at least two must exist.
    ASSERT_GE(Audio->Played.Num(), 2);
    EXPECT_TRUE(IsTownSong(Audio->Played.Last(1).Sound->FileName.Mid(9, 6)));
    EXPECT_FLOAT_EQ(Audio->Played.Last(1).FadeInTime, 6.f);
    ExpectLastPlays({{"_rain", 3.f}});
    Run(3.1f);
    EXPECT_EQ(PlayingSong("F3"), 0);
}

TEST_F(MapMusicTest, FightingInASceneWithoutFightMusicChangesNothing)
{
    Scene.FightMusic = 0;
    Audio->PlayMusic(TEXT("town01"), 0.f, 0);
    // Counted after town01 starts, so any play added by the fight request shows as a difference.
    const INT Plays = Audio->Played.Num();
    Mgr->PerformFightingMusic(true);
    Run(3.f);
    EXPECT_EQ(Audio->Played.Num(), Plays);
    EXPECT_EQ(PlayingSong("town01"), 1);
}

TEST_F(MapMusicTest, ASongFileIsCachedAndMadeAgainOnReload)
{
    FString File = SongPath("town02");
    USound* Song = Mgr->ZkGetMapSong(&File, false);
    ASSERT_TRUE(Song);
    EXPECT_EQ(Mgr->ZkGetMapSong(&File, false), Song);
    // A reload puts the new sound in the old one's entry, so the cache still holds one song for
    // this file.
    USound* Again = Mgr->ZkGetMapSong(&File, true);
    ASSERT_TRUE(Again);
    EXPECT_NE(Again, Song);
    ASSERT_EQ(Mgr->MapSongs.Num(), 1);
    EXPECT_EQ(Mgr->MapSongs(0), Again);
    // A failed load returns null and leaves no entry behind.
    FString Missing = SongPath("nosuchsong");
    EXPECT_EQ(Mgr->ZkGetMapSong(&Missing, false), nullptr);
    EXPECT_EQ(Mgr->MapSongs.Num(), 1);
}

class BattleVoiceTest : public AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        WriteSoundFile("Speech", "hit", 0.5);
        WriteSoundFile("Speech", "cry", 0.5);
    }
    // The buffer is gone when this returns, so a name that has to wait must be copied into the
    // queue, not pointed to.
    void Voice(const TCHAR* Name)
    {
        TCHAR Buffer[128];
        appStrncpy(Buffer, Name, 128);
        Mgr->PlayBattleVoice(Buffer);
    }
    INT Queued() const
    {
        INT N = 0;
        // A slot whose first character is zero is free.
        for (const TCHAR* Slot : Mgr->VoiceQueue)
            N += Slot[0] != 0;
        return N;
    }
    // Audio frames and voice ticks together.
    void Frames(FLOAT Seconds)
    {
        // The small tolerance keeps rounding in the repeated 0.1 steps from adding a frame: 0.6
        // seconds gives six steps.
        for (FLOAT T = 0.f; T < Seconds - 1e-4f; T += 0.1f)
        {
            // Audio runs first, so a voice that ends in this step can be noticed by the voice tick
            // of the same step.
            Audio->Update(0.1f);
            Mgr->BattleVoiceTick(0.1f);
        }
    }
};

TEST_F(BattleVoiceTest, AVoiceIsHeldWhileItPlaysAndTheNextWaits)
{
    Voice(TEXT("hit"));
    ASSERT_TRUE(Mgr->HeldVoice);
    EXPECT_EQ(LastPlay().Sound, Mgr->HeldVoice);
    EXPECT_FLOAT_EQ(LastPlay().Volume, 0.6f);
    EXPECT_EQ(LastPlay().Flags, 532u);
    EXPECT_EQ(Mgr->HeldVoice->FileName, FString(TEXT("../Speech\\hit.ogg")));
    // The first voice is still held, so these three wait in the order cry, hit, cry.
    Voice(TEXT("cry"));
    Voice(TEXT("hit"));
    Voice(TEXT("cry"));
    EXPECT_EQ(Queued(), 3);
    EXPECT_EQ(Audio->Played.Num(), 1);

    Frames(0.6f); // the first voice ends; the next one starts in its place
    ASSERT_TRUE(Mgr->HeldVoice);
    EXPECT_EQ(Mgr->HeldVoice->FileName, FString(TEXT("../Speech\\cry.ogg")));
    EXPECT_EQ(Queued(), 2);
    EXPECT_EQ(FString(Mgr->VoiceQueue[0]), FString(TEXT("hit")));
    EXPECT_EQ(FString(Mgr->VoiceQueue[1]), FString(TEXT("cry")));
    // The remaining three voices last half a second each, about 1.5 seconds together, so two
    // seconds empty the queue and release the last one.
    Frames(2.f);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(Mgr->HeldVoice, nullptr);
    EXPECT_EQ(Audio->Played.Num(), 4);
}

TEST_F(BattleVoiceTest, TheQueueHoldsTenNamesAndDropsTheRest)
{
    Voice(TEXT("hit"));
    // The held voice takes no slot, so v0 to v9 fill the ten places and v10 to v13 are lost. These
    // names have no files, which shows that a name is queued without looking for its file.
    for (int i = 0; i < 14; i++)
        Voice(*FString::Printf(TEXT("v%d"), i));
    EXPECT_EQ(Queued(), FZkGameMgr::MAX_VOICE_QUEUE);
    EXPECT_EQ(FString(Mgr->VoiceQueue[9]), FString(TEXT("v9")));
}

TEST_F(BattleVoiceTest, AMissingVoiceFilePlaysNothingAndHoldsNothing)
{
    Voice(TEXT("silence"));
    EXPECT_EQ(Mgr->HeldVoice, nullptr);
    EXPECT_EQ(Audio->Played.Num(), 0);
    // Had the missing voice been held, this one would have been queued instead of starting.
    Voice(TEXT("hit"));
    EXPECT_TRUE(Mgr->HeldVoice);
}

TEST_F(BattleVoiceTest, AHeldVoiceThatGoesAwayIsNotFreedAgain)
{
    Voice(TEXT("hit"));
    Voice(TEXT("cry"));
    Mgr->HeldVoice->ConditionalDestroy(); // as a garbage collection would
    EXPECT_EQ(Mgr->HeldVoice, nullptr);
    // No time needs to pass: with nothing held, one tick starts the waiting voice.
    Mgr->BattleVoiceTick(0.f);
    ASSERT_TRUE(Mgr->HeldVoice);
    EXPECT_EQ(Mgr->HeldVoice->FileName, FString(TEXT("../Speech\\cry.ogg")));
}

TEST_F(AudioFixture, TheShakeCountIsSetOnlyWithVibrationOn)
{
    Mgr->UserSetting.Vibrate = 0;
    Mgr->ZkSetShake();
    EXPECT_EQ(Controller->ShakeCount, 0);
    Mgr->UserSetting.Vibrate = 1;
    Mgr->ZkSetShake();
    EXPECT_EQ(Controller->ShakeCount, 20);
    Viewport->Actor = nullptr;
    // Cleared because the 20 from the previous call would hide whether the call without a viewport
    // actor wrote anything.
    Controller->ShakeCount = 0;
    Mgr->ZkSetShake();
    EXPECT_EQ(Controller->ShakeCount, 0);
}
} // namespace
