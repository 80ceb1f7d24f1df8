// The audio subsystem and its sound sources. Nothing is heard: a source
// keeps what it plays (sound, actor, slot, location, volume, radius, pitch,
// flags) and its fade, and the subsystem keeps every play it was asked for,
// so a test reads what plays, and writes what a player would hear to the
// log. A source fading out (FadeMode 2) lowers its volume by
// 1 - time/duration and stops at the end; a sound ends after its duration
// (pitch-scaled) unless it is music (SF_Music) or looping.
#pragma once

#include "EngineTypes.h"

class AActor;
class USound;
class UViewport;

// The radius a sound is heard in when its player gives none of its own.
extern ENGINE_API FLOAT GAudioDefaultRadius;

class ENGINE_API FSoundSource
{
public:
    USound* Sound = nullptr;
    AActor* Actor = nullptr;
    INT Id = 0;
    FVector Location;
    FLOAT Volume = 1.f;
    FLOAT Radius = 0.f;
    FLOAT Pitch = 1.f;
    DWORD Flags = 0;
    FLOAT PlayTime = 0.f;
    // Fading: mode 0 none, 1 fading in, 2 fading out.
    FLOAT FadeDuration = 0.f;
    FLOAT FadeTime = 0.f;
    BYTE FadeMode = 0;
    // The volume after the fade.
    FLOAT UsedVolume = 1.f;
    UBOOL bPlaying = 0;

    virtual ~FSoundSource() = default;
    virtual void Stop();
    // --- The game's virtual slots (right after Stop).
#if __has_include("widen/SoundSourceSlots.h")
#include "widen/SoundSourceSlots.h"
#endif
    // ---
    virtual void Pause()
    {
        bPlaying = 0;
    }
    // One frame of play: fade, and the end of a sound that has one.
    virtual void Update(FLOAT DeltaTime);
};

class ENGINE_API UAudioSubsystem : public UObject
{
    DECLARE_CLASS(UAudioSubsystem, UObject, Engine)
public:
    // One play the subsystem was asked for.
    struct FPlayRecord
    {
        USound* Sound;
        AActor* Actor;
        INT Id;
        FLOAT Volume;
        FLOAT Radius;
        FLOAT Pitch;
        DWORD Flags;
        FLOAT FadeInTime;
    };

    FLOAT MusicVolume = 0.8f;
    FLOAT SoundVolume = 0.9f;
    FLOAT VoiceVolume = 4.f;
    UBOOL bAllowMusicPlayback = 1;
    // The song asked for while the music was silent.
    FString PendingSong;
    UViewport* Viewport = nullptr;
    TArray<FSoundSource*> Sources;
    // Sounds waiting for a free source; whoever no longer wants one takes it
    // out again.
    TArray<USound*> SoundQueue;
    TArray<FPlayRecord> Played;
    // What a player would have heard, one line a play ("music ../Music\\a.ogg
    // ..."), oldest first; each line also goes to the log.
    TArray<FString> Heard;
    // --- The game's fields.
#if __has_include("widen/AudioFields.h")
#include "widen/AudioFields.h"
#endif
    // ---

    void Destroy() override;
    void Serialize(FArchive& Ar) override;
    // Reads the volumes of [<class's Package.Name>] of the main ini.
    virtual UBOOL Init();
    virtual void SetViewport(UViewport* InViewport)
    {
        Viewport = InViewport;
    }
    virtual UViewport* GetViewport()
    {
        return Viewport;
    }
    virtual UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar);
    // One frame of every source; ended sources are dropped. First the
    // ambient sounds: an actor of the hearer's level whose AmbientSound is
    // set plays it looping in the slot AmbientSlot until it changes or is
    // cleared.
    virtual void Update(FLOAT DeltaTime);
    enum
    {
        AmbientSlot = 0x7FFF,
    };
    void UpdateAmbientSounds();
    // Starts a source; a sound already playing for the same actor and slot
    // (Id > 0) is replaced, except music: songs share their slot and end
    // only when stopped or faded out. False without a sound.
    virtual UBOOL PlaySound(AActor* Actor, INT Id, USound* Sound, FVector Location, FLOAT Volume,
                            FLOAT Radius, FLOAT Pitch, INT Flags, FLOAT FadeInTime);
    virtual UBOOL StopSound(AActor* Actor, USound* Sound);
    // Stops every source with SF_Music at once.
    virtual void StopAllMusic();
    virtual void AllowMusicPlayback(UBOOL bAllow)
    {
        bAllowMusicPlayback = bAllow;
    }
    // Plays a song; the index of the sound started, 0 when nothing started.
    // Reload makes the song's sound again (the game's argument). The
    // engine's form plays the packaged sound of that name (ENGINE_GAME_HOOK:
    // the game's replaces it).
    virtual INT PlayMusic(const FString& Song, FLOAT FadeInTime, UBOOL Reload = 0);
    // The sound is going away: the game's part, then its sources are freed.
    virtual void NoteDestroy(USound* Sound);
    // After the settings were edited: volumes clamped, then the game's part.
    virtual void PostEditChange();

    // The sources that play Sound (all of them when null).
    INT CountPlaying(USound* Sound = nullptr) const;
    // The music volume of the viewport's level: its override when 0..1,
    // MusicVolume when below 0, 1 above.
    FLOAT LevelMusicVolume();

    // The game's parts (ENGINE_GAME_HOOK defaults: nothing).
    void GameNoteDestroy(USound* Sound);
    void GamePostEditChange();

protected:
    // The line of what the player hears of a play.
    void NoteHeard(USound* Sound, FLOAT Volume, DWORD Flags, FLOAT FadeInTime);
    virtual FSoundSource* NewSource()
    {
        return new FSoundSource();
    }
};
