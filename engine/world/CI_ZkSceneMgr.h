// The scene manager: the scene attribute table, the current map's name and
// per-map lists, the sight-range factor, and the playing of the level's
// matinees (cut scenes) by name.
#pragma once

#include "Core.h"

#include "data/WorldTables.h"

class AMover;
class ASceneManager;
class FZkDevice;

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
    };

    CI_ZkSceneMgr();
    ~CI_ZkSceneMgr();
    CI_ZkSceneMgr(const CI_ZkSceneMgr&) = delete;
    CI_ZkSceneMgr& operator=(const CI_ZkSceneMgr&) = delete;

    // Empties the per-map lists and the map name.
    void Clear();
    // After a level load: the per-map state is rebuilt for MapName.
    void PostLoadMap(TCHAR* MapName);

    // Copies the map file name of the scene's record into Out (at least
    // MAP_NAME_LEN characters); without a record Out is empty and the
    // answer false.
    bool GetMapFilename(INT SceneNo, TCHAR* Out);
    const SceneAttrRecord* GetSceneAttr(INT SceneNo) const;

    // Starts the level's matinee of that name (letter case ignored); EndProc,
    // when given, runs once when it ends. A name no matinee has does nothing.
    void ExecuteMatinee(const TCHAR* MatineeName, FEndProc EndProc);
    // The end of a matinee: runs the stored end callback when it belongs to
    // Scene, once.
    void ExecuteMatineeEndProc(ASceneManager* Scene);
    // Skips the running skippable matinees.
    void InterruptMatinee();
    // Raises "ZkInterpolateTo" on every mover of the level with that tag.
    void MovingMover(const TCHAR* MoverTag, FVector Location, FRotator Rotation);

    void LoadMapNpcHints(INT SceneNo);
    void LoadTransferPoints(INT SceneNo);
    TArray<FI_ZkTransferPoint>& GetTransferPoints() { return TransferPoints; }
    TArray<FI_ZkTeleportPoint>& GetTeleportPoints() { return TeleportPoints; }

    // 1 gives the factor 0.5, 2 0.75, 4 1.5, 5 2.0, anything else 1.0.
    void SetSightRange(ZkViewRange Range);
    FLOAT GetSightRangeCoeff() const { return SightRangeCoeff; }
    INT GetLightDataChange() const { return LightDataChange; }
    void SetLightDataChange(INT Value) { LightDataChange = Value; }
    const TCHAR* GetNowMapFileName() const { return NowMapFileName; }
    TArray<FZkDevice*>& GetOrgTowers() { return OrgTowers; }

    SceneAttrTable* m_SceneAttrTable{};
    TCHAR NowMapFileName[MAP_NAME_LEN]{};
    INT LightDataChange{};
    FLOAT SightRangeCoeff{1.f};
    FEndProc MatineeEndProc{};
    ASceneManager* MatineeEndScene{};
    TArray<FI_ZkTransferPoint> TransferPoints;
    TArray<FI_ZkTeleportPoint> TeleportPoints;
    // Tower devices of the organisations (the device manager owns them).
    TArray<FZkDevice*> OrgTowers;
};
