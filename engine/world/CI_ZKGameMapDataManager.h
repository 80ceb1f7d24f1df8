// The run-time map data of the loaded scene (heights, obstacles, floors and
// path turns), owned by the engine object. Its loading from the packed map
// files and its queries come with the map code; this holds the object's
// life and the queries the frame already asks.
#pragma once

#include "Core.h"

#include "EngineTypes.h"

class UViewport;

class ENGINE_API CI_ZKGameMapDataManager
{
public:
    CI_ZKGameMapDataManager();
    ~CI_ZKGameMapDataManager();
    CI_ZKGameMapDataManager(const CI_ZKGameMapDataManager&) = delete;
    CI_ZKGameMapDataManager& operator=(const CI_ZKGameMapDataManager&) = delete;

    // Frees the loaded map data; the object stays usable.
    void Clear();
    // Whether the mouse ray meets the ground or a floor; true with the hit
    // point. Without loaded map data nothing is hit.
    bool LineCheck(UViewport* Viewport, INT MouseX, INT MouseY, FCheckResult& Hit);

    INT SceneNo{};
    bool bLoaded{};
};
