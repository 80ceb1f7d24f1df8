// Info actors: the level's own info (time, pause, game, music override), the
// game info that logs players in, terrain, and the loading-screen vignette.
#pragma once

#include "Actor.h"

class AGameInfo;
class APlayerController;
class UCanvas;

class ENGINE_API AInfo : public AActor
{
    DECLARE_CLASS(AInfo, AActor, Engine)
public:
    AInfo()
    {
        bHidden = 1;
        DrawType = DT_None;
    }
};

class ENGINE_API AZoneInfo : public AInfo
{
    DECLARE_CLASS(AZoneInfo, AInfo, Engine)
public:
    // --- The game's fields and members.
#if __has_include("widen/ZoneInfoFields.h")
#include "widen/ZoneInfoFields.h"
#endif
    // ---
};

class ENGINE_API ALevelInfo : public AZoneInfo
{
    DECLARE_CLASS(ALevelInfo, AZoneInfo, Engine)
public:
    FLOAT TimeSeconds = 0.f;
    FLOAT TimeDilation = 1.f;
    // Who paused the level; null while it runs.
    AActor* Pauser = nullptr;
    AGameInfo* Game = nullptr;
    FString DefaultGameType;
    FString Title;
    BYTE NetMode = NM_Standalone;
    // The level's music volume: below 0 means the audio setting's.
    FLOAT MusicVolumeOverride = -1.f;

    ALevelInfo() { bStatic = 1; }
    void Serialize(FArchive& Ar) override;
    // --- travel ---
    // The level's own music; empty leaves the choice to the game.
    FString Song;
    // The level events fired through the script event "TriggerEvent", in
    // order: the stand-in keeps them in place of playing the level's
    // sequences.
    TArray<FName> TriggeredEvents;
};

class ENGINE_API AGameInfo : public AInfo
{
    DECLARE_CLASS(AGameInfo, AInfo, Engine)
public:
    FString PlayerControllerClassName = TEXT("Engine.PlayerController");

    // Spawns the player's controller at the first player start (the origin
    // without one); null with Error set when it can't.
    virtual APlayerController* Login(const TCHAR* Portal, const TCHAR* Options, FString& Error);
    // After the controller has its player ("PostLogin" event).
    virtual void PostLogin(APlayerController* NewPlayer);
};

class ENGINE_API ATerrainInfo : public AInfo
{
    DECLARE_CLASS(ATerrainInfo, AInfo, Engine)
public:
    // --- The game's fields.
#if __has_include("widen/TerrainInfoFields.h")
#include "widen/TerrainInfoFields.h"
#endif
    // ---
    // --- audio ---
    // The height map: one texel a vertex of the terrain.
    class UTexture* TerrainMap = nullptr;
    // --- editor map grids ---
    // The terrain's vertices in world space, HeightmapX x HeightmapY row by
    // row, and the transform from world to height-map coordinates (one unit
    // a vertex).
    TArray<FVector> Vertices;
    INT HeightmapX = 0;
    INT HeightmapY = 0;
    FMatrix ToHeightmap;
};

// The loading screen shown while a level loads: drawn by its script event
// "DrawVignette" with the progress.
class ENGINE_API AVignette : public AActor
{
    DECLARE_CLASS(AVignette, AActor, Engine)
public:
    FString MapName;
    UClass* GameClass = nullptr;
    // The progress, in whole per cent, that the screen showed last.
    INT LastPercent = 0;
    // The progress it was last drawn with (0..1).
    FLOAT LastProgress = 0.f;
    INT DrawCount = 0;

    AVignette() { bHidden = 1; }
    void Serialize(FArchive& Ar) override;
    // Draws the screen at Progress.
    virtual void DrawVignette(UCanvas* Canvas, FLOAT Progress);
};
