/*
 * Sets up a world with sound, lets a test advance it in steps of a tenth of a second, and reads
 * back what the audio subsystem plays. SetUp ties the subsystem to the viewport and the engine,
 * and points the game manager at the fixture's own Scene, so a later SetScene changes what the
 * manager sees without another call. Run then drives the updates, and PlayingSong and
 * LastPlayedFile look at the subsystem's sources and play records.
 */
#include "AudioFixture.h"

#include "OggStream.h"

#include <algorithm>
#include <filesystem>

namespace AudioTest
{
std::string OggBytes(double Seconds)
{
    // The last page's position is the length in samples: 60 seconds give 60 * 22050 = 1323000. The
    // cast drops a fraction of a sample.
    return ZkTest::OggPage(2, 0, ZkTest::VorbisIdHeader(22050)) +
           ZkTest::OggPage(4, static_cast<unsigned long long>(Seconds * 22050), std::string(1, '\0'));
}

void WriteSoundFile(const char* Folder, const std::string& Name, double Seconds)
{
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/" + Folder + "/" + Name + ".ogg", OggBytes(Seconds));
}

void RemoveSoundFile(const char* Folder, const std::string& Name)
{
    std::filesystem::remove(ZkTest::InstallRoot() + "/" + Folder + "/" + Name + ".ogg");
}
} // namespace AudioTest

void AudioFixture::SetUp()
{
    GameRig::SetUp();
    AddMgr();
    AddViewport();
    Audio = ConstructObject<UAudioSubsystem>();
    Audio->Init();
    Audio->MusicVolume = 0.8f;
    Audio->SoundVolume = 0.1f;
    Audio->SetViewport(Viewport);
    Engine->Audio = Audio;
    Mgr->m_SceneAttr = &Scene;
    Mgr->m_SceneNo = 7;
}

void AudioFixture::TearDown()
{
    // The manager points into this fixture, so the link is cut before the manager is dropped.
    Mgr->m_SceneAttr = nullptr;
    DropMgr();
    Engine->Audio = nullptr;
    Audio->ConditionalDestroy();
    GameRig::TearDown();
}

void AudioFixture::SetScene(const char* const (&Songs)[5], const char* Environ, BYTE FightMusic)
{
    // Zeroing the whole record ends each name, since the copies below stop one byte short of the
    // field and write no terminator.
    Scene = SceneAttrRecord{};
    // Fields of 12 bytes hold names of up to 11 (the record pads with zeros).
    for (int i = 0; i < 5; i++)
        std::memcpy(Scene.MapMusic[i], Songs[i],
                    std::min(std::strlen(Songs[i]), sizeof(Scene.MapMusic[i]) - 1));
    std::memcpy(Scene.EnvMusic, Environ, std::min(std::strlen(Environ), sizeof(Scene.EnvMusic) - 1));
    Scene.FightMusic = FightMusic;
}

void AudioFixture::Run(FLOAT Seconds)
{
    // The small margin keeps rounding in the summed T from adding a step: Run(0.3f) updates at 0,
    // 0.1 and 0.2, three times.
    for (FLOAT T = 0.f; T < Seconds - 1e-4f; T += 0.1f)
        Audio->Update(0.1f);
}

FString AudioFixture::SongPath(const std::string& Song)
{
    return FString(TEXT("../Music\\")) + FString(appFromUtf8(Song.c_str()).c_str()) + TEXT(".ogg");
}

INT AudioFixture::PlayingSong(const std::string& Song) const
{
    INT Count = 0;
    // A source counts only while it plays, so one that has stopped but still holds the song is
    // left out.
    for (FSoundSource* S : Audio->Sources)
        Count += S->bPlaying && S->Sound && S->Sound->FileName == SongPath(Song);
    return Count;
}

FString AudioFixture::LastPlayedFile() const
{
    // Gives an empty name when nothing was played or the last play had no sound. LastPlay() makes
    // no such check and needs at least one play.
    return Audio->Played.Num() && Audio->Played.Last().Sound ? Audio->Played.Last().Sound->FileName
                                                             : FString();
}
