// Travel along scene paths: the player asked to walk to a place in another
// scene. The client walks to the exit of the current scene that leads there
// ("ScenePath.dat"), remembers the request and repeats it after every scene
// change until the player stands in the target scene.
#pragma once

#include "Core.h"

#include "world/WorldTables.h"

// A travel request as it is repeated after each scene change.
struct ScenePathMoveData
{
    WORD TargetScene = 0;
    INT X = 0;
    INT Y = 0;
    FVector Location;
    INT Value = 0;
    BYTE FlagA = 0;
    BYTE FlagB = 0;
    FString Name;
};

class ENGINE_API VORN_ScenePathMgr
{
public:
    VORN_ScenePathMgr();
    ~VORN_ScenePathMgr();
    VORN_ScenePathMgr(const VORN_ScenePathMgr&) = delete;
    VORN_ScenePathMgr& operator=(const VORN_ScenePathMgr&) = delete;

    // Back to idle: no request, no exit point (every login).
    void Reset();
    void Tick(FLOAT DeltaSeconds);
    // Walks towards (X, Y) of the target scene: a click on the target in the
    // current scene, else on the exit towards it. False when there is no way.
    bool PerformScenePathMove(WORD TargetScene, INT X, INT Y, FVector Location, INT Value, bool FlagA,
                              bool FlagB, FString Name);
    // Repeats the saved request after a scene has been loaded.
    void ResumeScenePathMove();
    // The scene path ID of a scene number; 0 for none.
    static WORD GetScenePathIDBySceneID(WORD Scene);
    // Whether the table knows a way from one scene to the other; the exit
    // point is remembered.
    bool bHaveStaticPath(WORD FromScene, WORD ToScene, INT, INT);

    // Whether the last click was the manager's own (and clearing that).
    bool IsScenePathDoClick() const { return bDoClick != 0; }
    void ResetIsScenePathDoClick() { bDoClick = 0; }
    bool IsScenePathMoving() const { return bRunning != 0; }
    void StopScenePathMove();
    const ScenePathMoveData& GetSavedMove() const { return Saved; }
    SWORD GetExitX() const { return ExitX; }
    SWORD GetExitY() const { return ExitY; }

    void ClickAsOwn(INT X, INT Y, FVector Location, INT Value, bool FlagA, bool FlagB);

    ScenePathTable* m_ScenePathTable{};
    BYTE bDoClick{}; // the own-click flag
    BYTE bRunning{}; // the travelling flag
    ScenePathMoveData Saved;
    SWORD ExitX{};
    SWORD ExitY{};
};
