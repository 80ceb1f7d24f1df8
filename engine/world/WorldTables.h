// The scene tables, read from "..\Data\".
#pragma once

#include "data/TableClass.h"

#include "world/SceneAttrRecord.h"
#include "world/ScenePathRecord.h"
#include "world/WorldMapRecord.h"

DECLARE_TABLE_CLASS(SceneAttrTable, SceneAttrRecord, WORD) // "SceneAttr.dat", CI_ZkSceneMgr
DECLARE_TABLE_CLASS(ScenePathTable, ScenePathRecord, WORD) // "ScenePath.dat", VORN_ScenePathMgr
// No code creates it, so it has no file name.
DECLARE_TABLE_CLASS(WorldMapTable, WorldMapRecord, WORD)
