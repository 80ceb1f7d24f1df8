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
    // Ambient lighting of the zone.
    FVector AmbientVector;
    BYTE AmbientBrightness = 0;
    BYTE AmbientHue = 0;
    BYTE AmbientSaturation = 0;
    // Distance fog: the renderer reads the colour, the start, the end and the
    // blend time; the two further distances are kept beside them.
    FColor DistanceFogColor;
    FLOAT DistanceFogStart = 0.f;
    FLOAT DistanceFogEnd = 0.f;
    FLOAT DistanceFogThird = 0.f;
    FLOAT DistanceFogFourth = 0.f;
    FLOAT DistanceFogBlendTime = 0.f;
    // --- The level render: the zone's distance fog is on.
    UBOOL bDistanceFog = 0;
    // ---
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
    BYTE PhysicsDetailLevel = PDL_Medium;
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

// A height-map vertex that a terrain brush works on.
struct FSelectedTerrainVertex
{
    INT HeightmapX = 0, HeightmapY = 0;
    FLOAT Weight = 1.f;
};

class UTerrainSector;

// The terrain's vertex stream: its sectors' vertices one after the other,
// each with its colour; the renderer rebuilds it when the revision changes.
struct FTerrainVertexStream
{
    TArray<FColor> Colors;
    INT Revision = 0;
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
    // --- lighting ---
    // The terrain's sectors, the colour of each height-map vertex (row by
    // row) and the vertex stream the sectors draw from.
    TArray<UTerrainSector*> Sectors;
    TArray<FColor> VertexColors;
    FTerrainVertexStream VertexStream;
    // --- terrain editing ---
    // One bit a quad, bit X + Y x HeightmapX; a quad the bitmap does not
    // reach (a terrain made without one) is visible.
    TArray<DWORD> QuadVisibilityBitmap;
    UBOOL GetQuadVisibilityBitmap(INT X, INT Y) const;
    void SetQuadVisibilityBitmap(INT X, INT Y, UBOOL Visible);
    // The height-map vertices the terrain brushes work on.
    TArray<FSelectedTerrainVertex> SelectedVertices;
    // How often Update ran (the stand-in keeps its vertices as they are set).
    INT UpdateCount = 0;

    void Destroy() override;
    // After an edit of the height-map rectangle StartX, StartY - EndX, EndY
    // (all 0: the whole terrain): the vertices and triangles are rebuilt.
    void Update(FLOAT Time, INT StartX = 0, INT StartY = 0, INT EndX = 0, INT EndY = 0,
                UBOOL UpdateLighting = 0);
    // The game's parts (ENGINE_GAME_HOOK defaults: nothing): at the end of
    // Update with its arguments, and in Destroy before the actor's.
    void GameUpdate(INT StartX, INT StartY, INT EndX, INT EndY, UBOOL UpdateLighting);
    void GameTerrainDestroy();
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
