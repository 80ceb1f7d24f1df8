/*
 * Keeps the books on what is playing without producing sound. PlaySound records the request, logs
 * it and adds a source to Sources; Update then starts or stops ambient sounds, advances the
 * sources and deletes those that ended. Stopping a source merely clears bPlaying, so code walking
 * Sources can stop entries freely, and the memory goes in the next Update or in Destroy. Music
 * shares the same list, marked by SF_Music, and is started through PlayMusic.
 */
#include "Audio.h"

#include <algorithm>
#include "Client.h"
#include "Controller.h"
#include "InfoActors.h"
#include "Level.h"
#include "Sound.h"

IMPLEMENT_CLASS(UAudioSubsystem)

FLOAT GAudioDefaultRadius = 4096.f;

void FSoundSource::Stop()
{
    bPlaying = 0;
}

void FSoundSource::Update(FLOAT DeltaTime)
{
    if (!bPlaying)
        return;
    PlayTime += DeltaTime;
    // Starts again from the full volume each frame, so a finished fade leaves nothing behind.
    UsedVolume = Volume;
    if (FadeMode != 0)
    {
        FadeTime += DeltaTime;
        // A duration of 0 counts as a finished fade and avoids the division. At Volume 0.8, 0.5 s
        // into a 2 s fade, Alpha is 0.25: fading in gives 0.2, fading out 0.6.
        FLOAT Alpha = FadeDuration > 0.f ? Min(FadeTime / FadeDuration, 1.f) : 1.f;
        if (FadeMode == 1)
        {
            UsedVolume = Volume * Alpha;
            if (Alpha >= 1.f)
                FadeMode = 0;
        }
        else
        {
            UsedVolume = Volume * (1.f - Alpha);
            if (Alpha >= 1.f)
            {
                Stop();
                return;
            }
        }
    }
    // The null test must precede the read of Duration, and a source without a sound or a known
    // length runs until stopped. Otherwise pitch shortens the play: a 3 s sound at pitch 2 ends
    // after 1.5 s.
    UBOOL Endless = (Flags & (SF_Music | SF_Loop)) || !Sound || Sound->Duration <= 0.f;
    if (!Endless && PlayTime * Pitch >= Sound->Duration)
        Stop();
}

void UAudioSubsystem::Destroy()
{
    // The subsystem owns its sources through plain pointers, so they are deleted before the array
    // is emptied.
    for (FSoundSource* S : Sources)
        delete S;
    Sources.Empty();
    Super::Destroy();
}

void UAudioSubsystem::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Viewport);
    for (FSoundSource* S : Sources)
    {
        SerializeRef(Ar, S->Sound);
        SerializeRef(Ar, S->Actor);
    }
}

UBOOL UAudioSubsystem::Init()
{
    if (GConfig)
    {
        // The section follows the object's actual class, so a subclass reads its own volumes.
        FString Section = FString(GetClass()->GetPackageName()) + TEXT(".") + GetClass()->GetName();
        GConfig->GetFloat(*Section, TEXT("MusicVolume"), MusicVolume);
        GConfig->GetFloat(*Section, TEXT("SoundVolume"), SoundVolume);
        GConfig->GetFloat(*Section, TEXT("VoiceVolume"), VoiceVolume);
    }
    return 1;
}

UBOOL UAudioSubsystem::Exec(const TCHAR* Cmd, FOutputDevice&)
{
    const TCHAR* Str = Cmd;
    if (ParseCommand(&Str, TEXT("STOPSOUNDS")))
    {
        // Music stops too. Ambient sounds come back at the next Update, which finds their actors
        // without a playing source.
        for (FSoundSource* S : Sources)
            S->Stop();
        return 1;
    }
    return 0;
}

void UAudioSubsystem::UpdateAmbientSounds()
{
    APlayerController* Hearer = Viewport ? Viewport->Actor : nullptr;
    // Without a live hearer there is no level, and the loop below stops every ambient source. That
    // loop looks the actor up in the level's list before reading its fields, since the pointer of
    // one that left may no longer be valid.
    ULevel* Level = Hearer && !Hearer->bDeleteMe ? Hearer->XLevel : nullptr;
    // A source goes when its actor left the level or gives off another sound.
    for (FSoundSource* S : Sources)
        if (S->bPlaying && S->Id == AmbientSlot &&
            (!Level || !Level->Actors.ContainsItem(S->Actor) || S->Actor->bDeleteMe ||
             S->Actor->AmbientSound != S->Sound))
            S->Stop();
    if (!Level)
        return;
    // Passing radius 0 lets PlaySound use the sound's BaseRadius. The check for a playing source
    // keeps the loop from being restarted each frame.
    for (AActor* A : Level->Actors)
        if (A && !A->bDeleteMe && A->AmbientSound &&
            std::none_of(Sources.begin(), Sources.end(),
                         [A](const FSoundSource* S)
                         { return S->bPlaying && S->Id == AmbientSlot && S->Actor == A; }))
            PlaySound(A, AmbientSlot, A->AmbientSound, A->Location, 1.f, 0.f, 1.f, SF_Loop, 0.f);
}

void UAudioSubsystem::Update(FLOAT DeltaTime)
{
    UpdateAmbientSounds();
    // Goes backwards so that removing an entry does not shift those still to be visited.
    for (INT i = Sources.Num() - 1; i >= 0; i--)
    {
        FSoundSource* S = Sources(i);
        S->Update(DeltaTime);
        if (!S->bPlaying)
        {
            delete S;
            Sources.Remove(i);
        }
    }
}

UBOOL UAudioSubsystem::PlaySound(AActor* Actor, INT Id, USound* Sound, FVector Location, FLOAT Volume,
                                 FLOAT Radius, FLOAT Pitch, INT Flags, FLOAT FadeInTime)
{
    if (!Sound)
        return 0;
    // Records the arguments as given: a radius of 0 stays 0 here, while the source gets the
    // sound's BaseRadius.
    Played.AddItem(
        FPlayRecord{Sound, Actor, Id, Volume, Radius, Pitch, static_cast<DWORD>(Flags), FadeInTime});
    NoteHeard(Sound, Volume, static_cast<DWORD>(Flags), FadeInTime);
    // Id 0 replaces nothing, so such sounds overlap. A null actor matches other null actors, so
    // two plays in slot 3 without an actor replace each other.
    if (Id > 0 && !(Flags & SF_Music))
        for (FSoundSource* S : Sources)
            if (S->bPlaying && S->Actor == Actor && S->Id == Id && !(S->Flags & SF_Music))
                S->Stop();
    FSoundSource* S = NewSource();
    S->Sound = Sound;
    S->Actor = Actor;
    S->Id = Id;
    S->Location = Location;
    S->Volume = S->UsedVolume = Volume;
    S->Radius = Radius > 0.f ? Radius : Sound->BaseRadius;
    S->Pitch = Pitch > 0.f ? Pitch : 1.f;
    S->Flags = static_cast<DWORD>(Flags);
    if (FadeInTime > 0.f)
    {
        S->FadeMode = 1;
        S->FadeDuration = FadeInTime;
        // Keeps a fading source silent until its first Update computes the real volume.
        S->UsedVolume = 0.f;
    }
    S->bPlaying = 1;
    Sources.AddItem(S);
    return 1;
}

void UAudioSubsystem::NoteHeard(USound* Sound, FLOAT Volume, DWORD Flags, FLOAT FadeInTime)
{
    // A sound without a file name is listed by its object path. A line reads like "music X (volume
    // 0.80, fading in over 2.0 s)".
    const FString What = Sound->FileName.IsEmpty() ? Sound->GetPathName() : Sound->FileName;
    FString Line = FString::Printf(TEXT("%s %s (volume %.2f"),
                                   (Flags & SF_Music) ? TEXT("music") : TEXT("sound"), *What, Volume);
    if (FadeInTime > 0.f)
        Line += FString::Printf(TEXT(", fading in over %.1f s"), FadeInTime);
    Line += TEXT(")");
    Heard.AddItem(Line);
    GLog->Logf(TEXT("Audio: %s"), *Line);
}

UBOOL UAudioSubsystem::StopSound(AActor* Actor, USound* Sound)
{
    UBOOL Stopped = 0;
    // A null Sound matches whatever the actor plays. Songs are played with a null actor, so
    // passing null for both stops them as well.
    for (FSoundSource* S : Sources)
        if (S->bPlaying && S->Actor == Actor && (!Sound || S->Sound == Sound))
        {
            S->Stop();
            Stopped = 1;
        }
    return Stopped;
}

void UAudioSubsystem::StopAllMusic()
{
    for (FSoundSource* S : Sources)
        if (S->Flags & SF_Music)
            S->Stop();
}

FLOAT UAudioSubsystem::LevelMusicVolume()
{
    APlayerController* PC = Viewport ? Viewport->Actor : nullptr;
    // Having no controller or level counts as -1, which selects MusicVolume. An override of 0 is a
    // real value and means silence.
    FLOAT Override = PC && PC->Level ? PC->Level->MusicVolumeOverride : -1.f;
    if (Override > 1.f)
        return 1.f;
    return Override < 0.f ? MusicVolume : Override;
}

ENGINE_GAME_HOOK INT UAudioSubsystem::PlayMusic(const FString& Song, FLOAT FadeInTime, UBOOL)
{
    if (Song.IsEmpty() || !bAllowMusicPlayback || !Viewport)
    {
        PendingSong.Empty();
        return 0;
    }
    FLOAT Volume = LevelMusicVolume();
    // At zero volume the song is remembered in PendingSong instead of started, and music already
    // playing is left alone.
    if (Volume == 0.f)
    {
        PendingSong = Song;
        return 0;
    }
    PendingSong.Empty();
    USound* Sound =
        Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr, *Song, nullptr, LOAD_NoWarn));
    if (!Sound)
        return 0;
    // Done only once the new song has loaded, so a failed load leaves the old one playing. It is
    // needed because PlaySound does not replace music in a shared slot.
    StopAllMusic();
    PlaySound(nullptr, 1, Sound, FVector(), Clamp(Volume, 0.f, 1.f), 1000.f, 1.f, SF_Music | SF_No3D,
              FadeInTime);
    return Sound->GetIndex();
}

void UAudioSubsystem::NoteDestroy(USound* Sound)
{
    // The game's part runs while the sources still point to the sound.
    GameNoteDestroy(Sound);
    for (FSoundSource* S : Sources)
        if (S->Sound == Sound)
        {
            S->Stop();
            // Clears the pointer because the stopped source stays listed until the next Update.
            // Play records lose their pointer too but keep their place in the history.
            S->Sound = nullptr;
        }
    for (FPlayRecord& R : Played)
        if (R.Sound == Sound)
            R.Sound = nullptr;
}

void UAudioSubsystem::PostEditChange()
{
    SoundVolume = Clamp(SoundVolume, 0.f, 1.f);
    MusicVolume = Clamp(MusicVolume, 0.f, 1.f);
    // Voice has a range of its own, 1 to 10, so 0.5 becomes 1. Clamping comes before the game's
    // part, which then sees values in range.
    VoiceVolume = Clamp(VoiceVolume, 1.f, 10.f);
    GamePostEditChange();
}

INT UAudioSubsystem::CountPlaying(USound* Sound) const
{
    INT Count = 0;
    // Tests bPlaying because stopped sources linger in the list until Update removes them.
    for (FSoundSource* S : Sources)
        Count += S->bPlaying && (!Sound || S->Sound == Sound);
    return Count;
}
