// A world with sound for the music and voice tests: the engine's audio
// subsystem on a viewport whose controller stands in the level, the game
// manager with a current scene record, and song and voice files written
// into the scratch installation's Music/ and Speech/ folders.
#pragma once

#include "../GameRig.h"
#include "game/hooks/AudioHooks.h"
#include "world/SceneAttrRecord.h"

#include <cstring>
#include <string>

namespace AudioTest
{
// A small Ogg Vorbis stream: its identification header and a last page
// whose sample position gives Seconds at 22050 samples a second.
std::string OggBytes(double Seconds);
// Writes <root>/<Folder>/<Name>.ogg (Folder "Music" or "Speech").
void WriteSoundFile(const char* Folder, const std::string& Name, double Seconds = 60.0);
void RemoveSoundFile(const char* Folder, const std::string& Name);
} // namespace AudioTest

class AudioFixture : public GameRig
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The five map songs, the environment song and the fight song number of
    // the current scene.
    void SetScene(const char* const (&Songs)[5], const char* Environ, BYTE FightMusic);
    // Frames of the audio subsystem.
    void Run(FLOAT Seconds);
    // The sources playing the song file of the music folder (by song name).
    INT PlayingSong(const std::string& Song) const;
    // The last play's sound's file, and the play itself.
    FString LastPlayedFile() const;
    const UAudioSubsystem::FPlayRecord& LastPlay() const { return Audio->Played.Last(); }
    static FString SongPath(const std::string& Song);

    UAudioSubsystem* Audio = nullptr;
    SceneAttrRecord Scene{};
};
