#include "world/CI_ZKGameMapDataManager.h"

CI_ZKGameMapDataManager::CI_ZKGameMapDataManager() {}

CI_ZKGameMapDataManager::~CI_ZKGameMapDataManager()
{
    Clear();
}

void CI_ZKGameMapDataManager::Clear()
{
    SceneNo = 0;
    bLoaded = false;
}

bool CI_ZKGameMapDataManager::LineCheck(UViewport*, INT, INT, FCheckResult&)
{
    return false;
}
