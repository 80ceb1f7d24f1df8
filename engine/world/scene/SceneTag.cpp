/*
 * Pairs pawns with their cut scene by tag or, untagged, by object name; a null scene matches
 * nothing.
 */
#include "world/scene/SceneTag.h"

#include "SceneManager.h"

const TCHAR* ZkSceneTag(ASceneManager* Scene)
{
    return Scene->Tag != NAME_None ? *Scene->Tag : Scene->GetName();
}

bool ZkIsSceneOf(const FString& SceneName, ASceneManager* Scene)
{
    return Scene && appStricmp(*SceneName, ZkSceneTag(Scene)) == 0;
}
