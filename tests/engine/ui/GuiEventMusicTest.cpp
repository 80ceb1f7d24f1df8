// An event's own music: when its seconds are over, DelayTimeSet fades the
// music out and starts the map's song and the scene's environment song
// again.
#include "GameRig.h"
#include "OggStream.h"

#include "Audio.h"
#include "Sound.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace GuiEventMusicTestLocal
{
class GuiEventMusicTest : public GameRig
{
protected:
    void SetUp() override
    {
        // Each song is a minimal Ogg file: a Vorbis header page at 22050 Hz and a last page placed
        // at sample 60 * 22050, which makes it 60 s long without real audio.
        for (const char* Song : {"town01", "_rain"})
            ZkTest::WriteFile(ZkTest::InstallRoot() + "/Music/" + Song + ".ogg",
                              ZkTest::OggPage(2, 0, ZkTest::VorbisIdHeader(22050)) +
                                  ZkTest::OggPage(4, 60 * 22050, std::string(1, '\0')));
        GameRig::SetUp();
        AddMgr();
        AddViewport();
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        Audio->SetViewport(Viewport);
        Engine->Audio = Audio;
        // Every map music slot gets the same song, so the expected file does not depend on which
        // slot is picked.
        for (char(&Song)[sizeof(Scene.MapMusic[0])] : Scene.MapMusic)
            std::strcpy(Song, "town01");
        std::strcpy(Scene.EnvMusic, "_rain");
        Mgr->m_SceneAttr = &Scene;
    }
    void TearDown() override
    {
        // The manager points at Scene, a member of this fixture, and must let go of it first. The
        // manager and Engine->Audio are then dropped before the audio object is destroyed, so
        // neither is left to use it afterwards.
        Mgr->m_SceneAttr = nullptr;
        DropMgr();
        Engine->Audio = nullptr;
        Audio->ConditionalDestroy();
        GameRig::TearDown();
    }
    void Pass(FLOAT Seconds)
    {
        appAdvanceTestClock(Seconds);
        Mgr->m_FZkGUIDataMgr->DelayTimeSet(Seconds);
    }
    std::string PlayedFile(INT i) const { return appToUtf8(*Audio->Played(i).Sound->FileName); }

    UAudioSubsystem* Audio = nullptr;
    SceneAttrRecord Scene{};
};

TEST_F(GuiEventMusicTest, MapMusicReturnsWhenTheEventsSecondsAreOver)
{
    Mgr->m_FZkGUIDataMgr->SetPlayEventMusic(2);
    Pass(1.5f);
    EXPECT_EQ(Audio->Played.Num(), 0);
    // 1.5 + 0.5 reaches the 2 s exactly, and that already ends the event's music.
    Pass(0.5f);
    // An ASSERT, because the lines below index both entries. The map's song comes first with a 1 s
    // fade, then the environment song with 3 s.
    ASSERT_EQ(Audio->Played.Num(), 2);
    EXPECT_EQ(PlayedFile(0), "../Music\\town01.ogg");
    EXPECT_FLOAT_EQ(Audio->Played(0).FadeInTime, 1.f);
    EXPECT_EQ(PlayedFile(1), "../Music\\_rain.ogg");
    EXPECT_FLOAT_EQ(Audio->Played(1).FadeInTime, 3.f);
    Pass(5.f);
    EXPECT_EQ(Audio->Played.Num(), 2) << "once";
}
} // namespace GuiEventMusicTestLocal
