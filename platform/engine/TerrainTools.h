// The editor's terrain editing state (one global instance) and its terrain
// brushes, which work on the selected vertices of the current terrain.
#pragma once

#include "InfoActors.h"

class ULevel;
class UViewport;

// --- The game's types of the terrain tools.
#if __has_include("widen/TerrainToolsTypes.h")
#include "widen/TerrainToolsTypes.h"
#endif
// ---

class ENGINE_API UTerrainBrush
{
public:
    virtual ~UTerrainBrush() = default;
    // Applies the brush to the selected vertices of the tools' current
    // terrain; bAdditive is the brush's positive direction.
    virtual void Execute(UBOOL /*bAdditive*/) {}
};

class ENGINE_API UTerrainBrushVisibility : public UTerrainBrush
{
public:
    // Shows (bAdditive) or hides the quad of every selected vertex, then
    // updates the terrain over the selection.
    void Execute(UBOOL bAdditive) override;
    // The game's part (ENGINE_GAME_HOOK default: nothing): a quad was hidden.
    void GameQuadHidden(ATerrainInfo* Terrain, INT X, INT Y);
};

class ENGINE_API FTerrainTools
{
public:
    ATerrainInfo* CurrentTerrain = nullptr;
    UTerrainBrush* CurrentBrush = nullptr;

    // Sets the tools up for an editing session.
    void Init();
    // The game's part of Init (ENGINE_GAME_HOOK default: nothing).
    void GameInit();

    // --- The game's fields and members.
#if __has_include("widen/TerrainToolsFields.h")
#include "widen/TerrainToolsFields.h"
#endif
    // ---
};

extern ENGINE_API FTerrainTools GTerrainTools;
