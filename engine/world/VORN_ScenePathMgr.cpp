#include "world/VORN_ScenePathMgr.h"

VORN_ScenePathMgr::VORN_ScenePathMgr()
{
    guard(VORN_ScenePathMgr::VORN_ScenePathMgr);
    m_ScenePathTable = new ScenePathTable("ScenePath.dat", DataFolder);
    unguard;
}

VORN_ScenePathMgr::~VORN_ScenePathMgr()
{
    guard(VORN_ScenePathMgr::~VORN_ScenePathMgr);
    delete m_ScenePathTable;
    m_ScenePathTable = nullptr;
    unguard;
}

void VORN_ScenePathMgr::Tick(FLOAT)
{
    // The walk along the path comes with the scene travel code.
}

void VORN_ScenePathMgr::ResumeScenePathMove()
{
    // The next leg of the path comes with the scene travel code.
}

void VORN_ScenePathMgr::StopScenePathMove()
{
    bRunning = 0;
    bDoClick = 0;
}
