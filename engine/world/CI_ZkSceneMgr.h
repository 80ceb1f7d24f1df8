// The scene manager: the scene attribute table and every question about a
// scene number, the current map's name and the per-level lists rebuilt after
// each level load (matinee NPC pawns, transfer points, NPC map hints,
// organisation towers, the sky zones of the world scene), the sight-range
// factor, the speech-bubble backdrop, and the playing of the level's
// matinees (cut scenes) by name.
#pragma once

#include "Core.h"

#include "world/scene/SceneLightData.h"
#include "world/WorldTables.h"
#include "world/SceneMapRecords.h"

class AMover;
class FZkEventBlock;
struct R_MapJumpClient;
class ASceneManager;
class AZkMatineeNPCPawn;
class AZoneInfo;
class FZkDevice;
class UMaterial;
class UColorModifier;
class ULevel;

// The sight range of the user's setting plus one.
enum ZkViewRange : INT
{
    ZVR_Nearest = 1,
    ZVR_Near = 2,
    ZVR_Normal = 3,
    ZVR_Far = 4,
    ZVR_Farthest = 5,
};

// A world-map transfer point: the four corners of its area, its kind and
// its display name.
struct FI_ZkTransferPoint
{
    FVector Corners[4];
    BYTE Kind;
    TCHAR Name[11];
    INT NameWidth;
};

// A teleport area of the map, given by two corners.
struct FI_ZkTeleportPoint
{
    FVector Min;
    FVector Max;
};

class ENGINE_API CI_ZkSceneMgr
{
public:
    using FEndProc = void (*)();
    enum
    {
        MAP_NAME_LEN = 512,
        NAME_BUFFER_LEN = 1024,
        TRANSFER_NAME_CHARS = 10,
        HINT_NAME_CHARS = 27,
        WORLD_SCENE = 8018, // the world scene whose sky box changes
        FIRST_COPY_SCENE = 7115,
        LAST_COPY_SCENE = 7314,
        SCENE_KIND_COPY = 4,
        MAP_KIND_ALL = 0,
        MAP_KIND_TRANSFERS = 100,
        TRANSFER_KIND = 100,
        SERVER_FLAG_HINT_KIND = 55,
    };

    CI_ZkSceneMgr();
    ~CI_ZkSceneMgr();
    CI_ZkSceneMgr(const CI_ZkSceneMgr&) = delete;
    CI_ZkSceneMgr& operator=(const CI_ZkSceneMgr&) = delete;

    // Empties the per-level lists and the map name; the hint index, the
    // backdrop and the sky zones stay.
    void Clear();
    // After a level load: the per-level lists are rebuilt for MapName.
    void PostLoadMap(TCHAR* MapName);

    // Scene attributes (a missing table answers as a missing record).
    const SceneAttrRecord* GetSceneAttr(INT SceneNo) const;
    // The current scene's record kept by the game manager, or null.
    static const SceneAttrRecord* GetNowSceneAttr();
    // Names in a static buffer of NAME_BUFFER_LEN characters: copy them.
    const TCHAR* GetSceneName(INT SceneNo);
    const TCHAR* GetSceneName(INT SceneNo, INT Fallback);
    const TCHAR* GetNowSceneName();
    bool DoesSceneAttrExists(WORD SceneNo);
    bool HaveZkMapTexture(INT SceneNo);
    // Copies the map file name of the scene's record into Out (at least
    // MAP_NAME_LEN characters); without a record Out is empty and the
    // answer false.
    bool GetMapFilename(INT SceneNo, TCHAR* Out);
    INT GetOriginalPlaceSceneNo(INT SceneNo);
    void GetLoad_EventSceneNo(INT SceneNo, INT& RealSceneNo, INT& EventSceneNo);
    bool CheckCanBePupilInScene(INT) { return false; }
    bool HidePlayerScene();
    bool CheckCanInviteJoinGuildInScene();

    // The world-map texture and its sizes.
    UMaterial* GetZkMapTexture(INT SceneNo);
    bool GetZkMapTextureRealSize(INT SceneNo, INT& Width, INT& Height);
    bool GetZkMapWorldSize(INT SceneNo, INT& Width, INT& Height);
    // False when the scales were set, true without the table or the record.
    bool GetZkMapTextureScale(INT SceneNo, FLOAT& ScaleX, FLOAT& ScaleY);

    // Starts the level's matinee of that tag (letter case ignored) with its
    // player doubles, and stops the others; EndProc, when given, runs once
    // when it ends. A name no matinee has does nothing.
    void ExecuteMatinee(const TCHAR* MatineeName, FEndProc EndProc);
    // The end of a matinee: runs the stored end callback when it belongs to
    // Scene, once.
    void ExecuteMatineeEndProc(ASceneManager* Scene);
    // Skips the running skippable matinees.
    void InterruptMatinee();
    // The pawns that play roles in a scene (MatineePawns.cpp): the player's
    // doubles dressed in the player's looks and the scene's NPCs with their
    // names, weapons and material sets are shown when the scene starts; the
    // others are hidden, and all of them again when it ends.
    void ShowMatineePlayer(ASceneManager* Scene);
    void HideMatineePlayer();
    void ShowMatineeNPC(ASceneManager* Scene);
    void HideMatineeNPC();
    // Dressing an NPC pawn (MatineeNpcDress.cpp).
    void SpawnMatineeNPCWeapon(AZkMatineeNPCPawn* Pawn);
    void PutOnMatineeNPCMaterialSet(AZkMatineeNPCPawn* Pawn);
    // Raises "ZkInterpolateTo" on every mover of the level with that tag.
    void MovingMover(const TCHAR* MoverTag, FVector Location, FRotator Rotation);
    // The level's first mover of that tag (letter case counts), or null.
    AMover* FindMover(const TCHAR* MoverTag);
    TArray<AZkMatineeNPCPawn*>& GetMatineeNPCPawns() { return MatineeNPCPawns; }

    // The world scene's sky boxes: slot 1 "WORLDFAST3", 2 "WORLDFAST1",
    // 3 "WORLDFAST2".
    void CheckWorldFastSkyBox();
    void SetWorldFastSkyBox(INT Index);

    // NPC map hints of "..\Data\EventData\EventMark.dat".
    void LoadMapNpcHintIndices();
    void LoadMapNpcHints(INT SceneNo);
    TArray<_ZK_NPCMapHint>& GetNpcMapHints() { return NpcMapHints; }
    const TArray<_ZK_NPCMapHintIndex>& GetNpcMapHintIndices() const { return NpcMapHintIndices; }
    // The world-map page's five parallel lists for a hint kind (0: all, 100:
    // only the transfer points).
    void GetNPCByMode(BYTE Mode, TArray<FString>& Names, TArray<FVector>& Positions, TArray<INT>& NpcIDs,
                      TArray<BYTE>& Kinds, TArray<INT>& Indices);

    // Transfer points from the event data's map blocks: those of every map
    // entry of the scene.
    void LoadTransferPoints(INT SceneNo);
    void LoadTransferPoints(INT SceneNo, const FZkEventBlock& Blocks);
    TArray<FI_ZkTransferPoint>& GetTransferPoints() { return TransferPoints; }
    TArray<FI_ZkTeleportPoint>& GetTeleportPoints() { return TeleportPoints; }

    // Organisation towers (the device manager owns the devices).
    void AddOrgTower(FZkDevice* Device);
    void DeleteOrgTower(FZkDevice* Device);
    INT GetOrgTowerIndex(FZkDevice* Device);
    TArray<FZkDevice*>& GetOrgTowers() { return OrgTowers; }

    // 1 gives the factor 0.5, 2 0.75, 4 1.5, 5 2.0, anything else 1.0.
    void SetSightRange(ZkViewRange Range);
    FLOAT GetSightRangeCoeff() const { return SightRangeCoeff; }
    INT GetLightDataChange() const { return LightDataChange; }
    void SetLightDataChange(INT Value) { LightDataChange = Value; }
    const TCHAR* GetNowMapFileName() const { return NowMapFileName; }

    // The light lists' elements, found by the actor's object name (exact);
    // null when none.
    FI_ZKTerrainLightData* FindTerrain(const TCHAR* Name);
    FI_ZKFluidSurfaceLightData* FindFluidSurface(const TCHAR* Name);
    FI_ZKPlanetLightData* FindPlanet(const TCHAR* Name);
    FI_ZKZoneLightData* FindZone(const TCHAR* Name);
    // Moves every sky body to its place at that time of day.
    void UpdatePlanetLocation(INT Hour, INT Minute, INT Second);
    TArray<FI_ZKPlanetLightData>& GetPlanets() { return Planets; }
    TArray<FI_ZKTerrainLightData>& GetTerrains() { return Terrains; }
    TArray<FI_ZKFluidSurfaceLightData>& GetFluidSurfaces() { return FluidSurfaces; }
    TArray<FI_ZKZoneLightData>& GetZones() { return Zones; }
    TArray<UColorModifier*>& GetSkyModifiers() { return SkyModifiers; }
    const FColor* GetSkyColours() const { return SkyColours; }
    // Relights the level for that time when the light-data-changed flag is
    // set (and clears it).
    void ChangeLevelLightData(INT Hour, INT Minute);
    // In the world scene, applies its level light file 1 to 3.
    void SetWorldFastLightData(INT Index);
    // After a level load: one light element for each terrain, fluid surface,
    // sky body and zone of the level, then their slot files and the sky.
    void LoadLevelLights(ULevel* Level);
    // Each game minute: asks for the level's and the meshes' relighting and
    // relights the level at that time.
    void OnGameMinute(INT Hour, INT Minute);
    UMaterial* GetSpeechBackdrop() const { return SpeechBackdrop; }

    SceneAttrTable* m_SceneAttrTable{};
    TCHAR NowMapFileName[MAP_NAME_LEN]{};
    UMaterial* SpeechBackdrop{};
    INT LightDataChange{};
    FLOAT SightRangeCoeff{1.f};
    FEndProc MatineeEndProc{};
    ASceneManager* MatineeEndScene{};
    TArray<AZkMatineeNPCPawn*> MatineeNPCPawns;
    // Role copies the scenes play with (owned; HideMatineePlayer deletes them).
    TArray<class FZkBaseRole*> MatineeRoles;
    TArray<_ZK_NPCMapHintIndex> NpcMapHintIndices;
    TArray<_ZK_NPCMapHint> NpcMapHints;
    SWORD MatchedHintIndex{-1};
    TArray<FI_ZkTransferPoint> TransferPoints;
    TArray<FI_ZkTeleportPoint> TeleportPoints;
    TArray<FZkDevice*> OrgTowers;
    TArray<FI_ZKTerrainLightData> Terrains;
    TArray<FI_ZKFluidSurfaceLightData> FluidSurfaces;
    TArray<FI_ZKPlanetLightData> Planets;
    TArray<FI_ZKZoneLightData> Zones;
    // The six sky colour modifiers (null when missing) and their colours:
    // four rows (background, cloud, sky top, stars) of six slots.
    TArray<UColorModifier*> SkyModifiers;
    FColor SkyColours[4 * DAY_SLOTS];
    AZoneInfo* WorldFastZone{};
    AZoneInfo* SkyZones[3]{};

private:
    // The time-of-day light (scene/): the sky, the six slot files, one
    // vertex light map into one slot, and emptying the light lists.
    void Load_1800VLM();
    void LoadMapVertexLightMap(const char* Path, INT Slot);
    void LoadSkyModifiers();
    void ClearLightLists();
    // The matinees' script event and end hand-over (SceneMatinees.cpp).
    void RegisterMatineeEvents();
    void UnregisterMatineeEvents();
    const TCHAR* NameOf(const SceneAttrRecord* Record);
    // Whether a hint is shown for Mode, measuring its name the first time.
    bool ListHint(_ZK_NPCMapHint& Hint, BYTE Mode);
    void AddTransferPoint(const R_MapJumpClient& Jump);

    TCHAR NameBuffer[NAME_BUFFER_LEN]{};
};
