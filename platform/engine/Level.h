// A level: its actors (the first is its level info), spawning, destroying
// and far moves, a single line check against its ground (a flat plane at
// GroundZ) and its colliding actors, the tick that runs them, and pause.
// A test can make spawns fail (SpawnFailures).
#pragma once

#include "Url.h"

class AActor;
class ALevelInfo;
class APawn;
class APlayerController;
class UEngine;
class UPlayer;

class ENGINE_API ULevel : public UObject
{
    DECLARE_CLASS(ULevel, UObject, Engine)
public:
    // Null entries are actors destroyed since the last compaction.
    TArray<AActor*> Actors;
    // The first actor after the static ones (sorted so by SortActorList).
    INT iFirstDynamicActor = 0;
    FURL URL;
    UEngine* Engine = nullptr;
    FLOAT GroundZ = 0.f;
    UBOOL bHasGround = 1;
    // Which actors are drawn by their detail: 0 low, 1 high, 2 super high.
    INT DetailMode = 2;
    // While above 0, each spawn fails and counts it down.
    INT SpawnFailures = 0;

    // Makes an empty level with its level info.
    static ULevel* Create(UEngine* InEngine, const FURL& InURL, UObject* Outer = nullptr);
    // Makes the level of a map from the content catalogue ("Level <Map>.MyLevel"
    // and the map's actor lines); null when the map is not listed. Each actor
    // read is serialised, as reading a package does.
    static ULevel* LoadMap(UEngine* InEngine, const FURL& InURL);
    // Whether LoadMap would find the map.
    static UBOOL MapExists(const FURL& InURL);

    void Serialize(FArchive& Ar) override;
    ALevelInfo* GetLevelInfo();

    // A new actor of InClass (a child of AActor), placed and begun ("Spawned",
    // "BeginPlay", "PostBeginPlay"); null when the class can't be spawned or
    // a failure was asked for.
    AActor* SpawnActor(UClass* InClass, FName InName = NAME_None, FVector Location = FVector(),
                       FRotator Rotation = FRotator(), AActor* Template = nullptr, UBOOL bNoCollisionFail = 0,
                       UBOOL bRemoteOwned = 0, AActor* Owner = nullptr, APawn* Instigator = nullptr,
                       UBOOL bNoFail = 0);
    // Takes the actor out of the level ("Destroyed" event, detached, its
    // slot emptied) and destroys it; static and no-delete actors stay.
    UBOOL DestroyActor(AActor* Actor, UBOOL bNetForce = 0);
    // Moves the actor and its attachments; without NoCheck a destination
    // inside another blocking actor fails; with Test nothing moves.
    UBOOL FarMoveActor(AActor* Actor, FVector DestLocation, UBOOL Test = 0, UBOOL NoCheck = 0,
                       UBOOL AttachMove = 0);
    // Brings the actor's touching list up to date where it stands: the
    // colliding actors whose boxes it overlaps start touching it ("Touch" on
    // both, the other as the parameter), those it left stop ("UnTouch").
    void UpdateTouching(AActor* Actor);
    // Sorts the actor into the level's static render filtering again after
    // its visibility changed; this renderer filters nothing ahead, so only
    // its render data is rebuilt.
    void ResetStaticFilterState(AActor* Actor);
    // Traces from Start to End: 1 when nothing was hit, else 0 with Hit
    // filled with the nearest hit (the ground hits as the level info).
    UBOOL SingleLineCheck(FCheckResult& Hit, AActor* SourceActor, const FVector& End, const FVector& Start,
                          DWORD TraceFlags, FVector Extent = FVector());

    // The detail mode changes (this renderer draws every actor alike).
    void DetailChange(INT NewDetailMode) { DetailMode = NewDetailMode; }

    // One frame: time, then every actor unless paused.
    virtual void Tick(ELevelTick TickType, FLOAT DeltaSeconds);
    // Paused while the level info has a pauser.
    virtual UBOOL IsPaused();
    // Spawns the player's controller for a viewport through the game info
    // and ties them together.
    virtual APlayerController* SpawnPlayActor(UPlayer* Player, const FURL& InURL, FString& Error);
    // The begin-play events of every actor read with the level.
    void BeginPlay();
    // Static actors first, the level info staying first.
    void SortActorList();
    // Drops the empty slots of destroyed actors.
    void CompactActors();

    // The game's parts of SpawnPlayActor (ENGINE_GAME_HOOK defaults:
    // nothing): before the login, and after the post-login.
    void GameBeforeLogin(const FURL& InURL);
    void GameAfterPostLogin(APlayerController* PC);

private:
    // Makes and places an actor without its begin-play events.
    AActor* CreateActor(UClass* InClass, FName InName, const FVector& Location, const FRotator& Rotation);
    UBOOL Encroaches(AActor* Actor, const FVector& At);
};
