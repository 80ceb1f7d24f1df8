// Travel along a scene path: the player asked to walk to a place in another
// scene, and the client walks and travels scene by scene along the path of
// "ScenePath.dat".
#pragma once

#include "Core.h"

#include "data/WorldTables.h"

class ENGINE_API VORN_ScenePathMgr
{
public:
    VORN_ScenePathMgr();
    ~VORN_ScenePathMgr();
    VORN_ScenePathMgr(const VORN_ScenePathMgr&) = delete;
    VORN_ScenePathMgr& operator=(const VORN_ScenePathMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Continues a scene-path travel after a map arrival.
    void ResumeScenePathMove();
    // Whether the travel asked for a click (and clearing that request).
    bool IsScenePathDoClick() const { return bDoClick != 0; }
    void ResetIsScenePathDoClick() { bDoClick = 0; }
    bool IsScenePathMoving() const { return bRunning != 0; }
    void StopScenePathMove();

    ScenePathTable* m_ScenePathTable{};
    BYTE bDoClick{};
    BYTE bRunning{};
};
