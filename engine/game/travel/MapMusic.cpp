// The music of the current map: one of the scene's five songs, the special
// music that overrides them, fight music and back, and the cache of the
// sounds made for song files.
#include "Audio.h"
#include "BaseEngine.h"
#include "Sound.h"
#include "game/manager/FZkGameMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
namespace MapMusicLocal
{
// Chooses and switches the map's music and caches the sounds made from song files. GetNowMapMusic
// makes the choice for PlaySpecialMusic, for the end of a fight, and for the travel and arrival
// code. The special music flags and bMapMusicReady are shared state that outlives a single call.
UAudioSubsystem* Audio()
{
    return GEngine ? GEngine->Audio : nullptr;
}
} // namespace MapMusicLocal
} // namespace

TCHAR* FZkGameMgr::GetNowMapMusic()
{
    guard(FZkGameMgr::GetNowMapMusic);
    // One static buffer serves all calls, so the returned name lasts only until the next call; use
    // or copy it at once.
    static TCHAR Music[16];
    if (bSpecialMusic)
    {
        appStrcpy(Music, SpecialMusicType == SPECMUSIC_CityWall ? TEXT("citywall") : TEXT(""));
        return Music;
    }
    if (!m_SceneAttr)
        return nullptr;
    // The remainder is 0 to 4, one of five names. Each call draws anew, so the song after a fight
    // may differ from the one before it.
    const char* Name = m_SceneAttr->MapMusic[appRand() % 5];
    appStrncpy(Music, *appBig5ToString(Name, sizeof(m_SceneAttr->MapMusic[0])), 16);
    return Music;
    unguard;
}

void FZkGameMgr::PlaySpecialMusic(bool bOn, XQ_SPECMUSIC_TYPE Type)
{
    guard(FZkGameMgr::PlaySpecialMusic);
    // Stored before the readiness test, so a request made during a load still decides what
    // GetNowMapMusic returns on arrival.
    bSpecialMusic = bOn;
    SpecialMusicType = Type;
    if (!bMapMusicReady || !MapMusicLocal::Audio())
        return;
    MapMusicLocal::Audio()->ZkStopAllMusic(1.f);
    const TCHAR* Music = GetNowMapMusic();
    MapMusicLocal::Audio()->PlayMusic(FString(Music ? Music : TEXT("")), 2.f, 1);
    unguard;
}

void FZkGameMgr::PerformFightingMusic(bool bFighting)
{
    guard(FZkGameMgr::PerformFightingMusic);
    UAudioSubsystem* Sound = MapMusicLocal::Audio();
    if (!Sound)
        return;
    if (bFighting)
    {
        // Leaves before anything is stopped: in a scene without fight music the map's song simply
        // plays on. A FightMusic of 3 gives the name F3.
        if (!m_SceneAttr || m_SceneAttr->FightMusic == 0)
            return;
        Sound->ZkStopAllMusic(2.f);
        Sound->PlayMusic(FString::Printf(TEXT("F%d"), m_SceneAttr->FightMusic), 4.f, 0);
        Sound->PlayEnvironMusic(m_SceneNo, 2.f);
        return;
    }
    Sound->ZkStopAllMusic(3.f);
    if (const TCHAR* Music = GetNowMapMusic())
        Sound->PlayMusic(FString(Music), 6.f, 0);
    Sound->PlayEnvironMusic(m_SceneNo, 3.f);
    unguard;
}

USound* FZkGameMgr::ZkGetMapSong(FString* FileName, bool bReload)
{
    guard(FZkGameMgr::ZkGetMapSong);
    if (!FileName)
        return nullptr;
    for (INT i = 0; i < MapSongs.Num(); i++)
    {
        USound* Song = MapSongs(i);
        // The comparison is case-sensitive, so two spellings of one file name get separate
        // entries.
        if (!Song || appStrcmp(*Song->FileName, **FileName) != 0)
            continue;
        if (!bReload)
            return Song;
        // Destroying it takes it out of the list too (the audio's NoteDestroy).
        MapSongs.Remove(i);
        Song->ConditionalDestroy();
        break;
    }
    const DWORD SongFlags = 12;
    USound* Song = USound::CreateFromFile(*FileName, SongFlags);
    // A failed load is not stored, so the next request for that file tries again.
    if (Song)
        MapSongs.AddItem(Song);
    return Song;
    unguard;
}
