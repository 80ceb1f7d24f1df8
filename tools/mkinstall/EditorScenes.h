// The sample scenes' ground as the map editor makes it (EditorScenes.cpp).
#pragma once

#include "MapPackWriter.h"
#include "SampleScenes.h"

#include <filesystem>

// The pack entry of the scene numbered SceneNo whose ground Plan describes:
// its level built in the editor, rebuilt and saved by the terrain tools,
// read back from the editor's files and converted. The editor works in
// Scratch (made and emptied here). Throws std::filesystem::filesystem_error
// when the editor's files cannot be written or read back.
ZkMapPack::FMapSceneSpec BuildGroundInEditor(WORD SceneNo, const char* MapFile,
                                             const ZkSampleScenes::FSampleGround& Plan,
                                             const std::filesystem::path& Scratch);
