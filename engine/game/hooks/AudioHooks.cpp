// The game's changes to the engine's audio: songs are Ogg files found in the
// music folders and cached by the game manager, an environment-music layer
// bound to the scene, a fading stop of all music, the pending song played
// once the music volume is raised, the game manager's songs forgotten when
// their sounds go away, and the volume of the sounds a player is made to
// hear.
#include "game/hooks/AudioHooks.h"

#include "Audio.h"
#include "BaseEngine.h"
#include "Controller.h"
#include "Sound.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "world/SceneAttrRecord.h"

namespace
{
// What both music operations pass to PlaySound.
const INT MusicSlot = 1;
const FLOAT MusicRadius = 1000.f;
const INT MusicPlayFlags = 540;
const DWORD MusicSourceFlag = SF_Music;
const DWORD EnvironSourceFlag = SF_No3D;

// The file of the environment song started last; kept for the process.
FString& LastEnvironSong()
{
    static FString Song;
    return Song;
}

FString ConfiguredPath(const TCHAR* Key, const TCHAR* Default)
{
    FString Value;
    if (!GConfig || !GConfig->GetString(TEXT("Core.System"), Key, Value) || Value.IsEmpty())
        return FString(Default);
    return Value;
}
} // namespace

TArray<FString> ZkMusicFolders()
{
    TArray<FString> Folders;
    TArray<FString> Lines;
    if (GConfig && GConfig->GetSection(TEXT("Core.System"), Lines))
        for (const FString& Line : Lines)
        {
            const INT Eq = Line.InStr(TEXT("="));
            if (Eq > 0 && Line.Left(Eq) == TEXT("MusicPath") && Eq + 1 < Line.Len())
                Folders.AddItem(Line.Mid(Eq + 1));
        }
    if (!Folders.Num())
        Folders.AddItem(FString(TEXT("../Music")));
    return Folders;
}

FString ZkFindSongFile(const FString& Song)
{
    for (const FString& Folder : ZkMusicFolders())
    {
        FString File = Folder + TEXT("\\") + Song + TEXT(".ogg");
        if (GFileManager->FileSize(*File) > 0)
            return File;
    }
    return FString();
}

// Battle voices are speech: the engine's speech folder holds them.
FString ZkVoiceFolder()
{
    return ConfiguredPath(TEXT("SpeechPath"), TEXT("../Speech"));
}

void FSoundSource::ZkStop(FLOAT FadeOutTime)
{
    FadeTime = 0.f;
    FadeDuration = FadeOutTime;
    FadeMode = 2;
}

INT UAudioSubsystem::PlayMusic(const FString& Song, FLOAT FadeInTime, UBOOL Reload)
{
    guard(UAudioSubsystem::PlayMusic);
    if (Song.IsEmpty() || !bAllowMusicPlayback || !Viewport)
    {
        PendingSong.Empty();
        return 0;
    }
    const FLOAT Volume = LevelMusicVolume();
    if (Volume == 0.f)
    {
        PendingSong = Song;
        return 0;
    }
    PendingSong.Empty();
    for (const FString& Folder : ZkMusicFolders())
    {
        FString File = Folder + TEXT("\\") + Song + TEXT(".ogg");
        if (GFileManager->FileSize(*File) <= 0)
            continue;
        USound* Sound = GZkGameMgr ? GZkGameMgr->ZkGetMapSong(&File, Reload != 0) : nullptr;
        if (!Sound)
            continue;
        PlaySound(nullptr, MusicSlot, Sound, FVector(0, 0, 0), Clamp(Volume, 0.f, 1.f), MusicRadius, 1.f,
                  MusicPlayFlags, FadeInTime);
        return Sound->GetIndex();
    }
    return 0;
    unguard;
}

void UAudioSubsystem::PlayEnvironMusic(WORD, FLOAT FadeInTime)
{
    guard(UAudioSubsystem::PlayEnvironMusic);
    const SceneAttrRecord* Scene = ZkGame::SceneAttr();
    if (!Scene || Scene->EnvMusic[0] != '_')
        return;
    FString File = ZkFindSongFile(appBig5ToString(Scene->EnvMusic, sizeof(Scene->EnvMusic)));
    if (File.IsEmpty())
        return;
    // The same song started again replaces its playing copy.
    for (FSoundSource* Source : Sources)
        if ((Source->Flags & EnvironSourceFlag) && Source->Sound &&
            Source->Sound->FileName == LastEnvironSong())
            Source->Stop();
    USound* Sound = GZkGameMgr->ZkGetMapSong(&File, false);
    if (!Sound)
        return;
    if (GEngine && GEngine->Audio)
        GEngine->Audio->PlaySound(nullptr, MusicSlot, Sound, FVector(0, 0, 0),
                                  Clamp(SoundVolume * 5.f, 0.f, 1.f), MusicRadius, 1.f, MusicPlayFlags,
                                  FadeInTime);
    LastEnvironSong() = Sound->FileName;
    unguard;
}

void UAudioSubsystem::ZkStopAllMusic(FLOAT FadeOutTime)
{
    guard(UAudioSubsystem::ZkStopAllMusic);
    for (FSoundSource* Source : Sources)
        if (Source->Flags & MusicSourceFlag)
            Source->ZkStop(FadeOutTime);
    unguard;
}

void UAudioSubsystem::GameNoteDestroy(USound* Sound)
{
    if (GIsRequestingExit || GIsEditor || !GZkGameMgr)
        return;
    GZkGameMgr->MapSongs.RemoveItem(Sound);
    // A held voice that goes away is no longer held: the next voice tick
    // goes on with the queue instead of freeing it again.
    if (GZkGameMgr->HeldVoice == Sound)
    {
        GZkGameMgr->HeldVoice = nullptr;
        GZkGameMgr->bVoiceFinished = 1;
    }
}

void UAudioSubsystem::GamePostEditChange()
{
    if (!PendingSong.IsEmpty() && MusicVolume > 0.f)
    {
        // PlayMusic clears the pending song: it gets a copy.
        const FString Song = PendingSong;
        PlayMusic(Song, 0.f, 1);
    }
    PlayEnvironMusic(ZkGame::SceneNo(), 0.f);
}

FLOAT APlayerController::GameHeardSoundVolume(FLOAT Volume)
{
    const bool bInWorld = ZkGame::InWorld();
    return Min(Volume * (bInWorld ? 1.5f : 2.f), 1.f);
}
