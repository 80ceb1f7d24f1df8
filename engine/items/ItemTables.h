// The tables of items, attributes, equipment, the wardrobe and the item
// shop, all read from "..\Data\". "litems.dat" (LegendReductionData, WORD,
// FZkItemMgr) and "limit.dat" (ParagonLevelsData, BYTE, FJqRoleAttrMgr) are
// plain instances of the template made by their owners.
#pragma once

#include "data/TableClass.h"

#include "items/AttrEffectDataType.h"
#include "items/ClosetEffectRecord.h"
#include "items/EquipAddPointAtkDefType.h"
#include "items/EquipAddPointEffType.h"
#include "items/EquipAddPointForceValType.h"
#include "items/EquipDigEffType.h"
#include "items/EquipEffLimit.h"
#include "items/EquipEffMainType.h"
#include "items/ItemDataType.h"
#include "items/ItemEffRecord.h"
#include "items/LegendReductionData.h"
#include "items/ParagonLevelsData.h"
#include "items/TransformDataSet.h"
#include "items/TreasureHokn.h"
#include "items/TreasureItem.h"
#include "items/TreasureNews.h"
#include "items/ItemTransformTables.h"
#include "items/YouHuiRecord.h"

// FZkItemMgr: "Object.dat" and the two text files are read by the manager
// itself (ItemData.cpp, ItemTextFiles.cpp); the transform tables have look-ups
// of their own (ItemTransformTables.h).
DECLARE_TABLE_CLASS(ItemEffTable, ItemEffRecord, WORD) // "ItemEff.dat"
// FJqRoleAttrMgr
DECLARE_TABLE_CLASS(AttrEffectTable, AttrEffectDataType, BYTE) // "AttrEffect.dat"
// The six equipment tables of FZkGameMgr
DECLARE_TABLE_CLASS(VORN_EquipEffMainTable, EquipEffMainType, WORD)                // "Effect_All.dat"
DECLARE_TABLE_CLASS(VORN_EquipDigTable, EquipDigEffType, WORD)                     // "Effect_Dig.dat"
DECLARE_TABLE_CLASS(VORN_EquipAddPointAtkDefTable, EquipAddPointAtkDefType, WORD)  // "AtkRank_Val.dat"
DECLARE_TABLE_CLASS(VORN_EquipAddPointForceTable, EquipAddPointForceValType, WORD) // "AtkRank_Val_2.dat"
DECLARE_TABLE_CLASS(VORN_EquipAddPointEffTable, EquipAddPointEffType, WORD)        // "Effect_Add.dat"
DECLARE_TABLE_CLASS(VORN_EquipEffLimitTable, EquipEffLimit, WORD)                  // "Effect_Obj.dat"
// FJqClosetMgr
DECLARE_TABLE_CLASS_SIZED(ClosetEffectTable, ClosetEffectRecord, WORD) // "Closet.dat"
DECLARE_TABLE_CLASS_SIZED(TransformRideTable, TransformDataSet, BYTE)  // "Closet_Trans.dat"
// FWTreasureMgr
DECLARE_TABLE_CLASS_SIZED(TreasureItemTable, TreasureItem, WORD) // "JQ_Treasure.dat"
DECLARE_TABLE_CLASS_SIZED(YouHuiTable, YouHuiRecord, WORD)       // "YouHui.dat"
DECLARE_TABLE_CLASS_SIZED(TreasureHoknTable, TreasureHokn, BYTE) // "TreaHokng.dat"
DECLARE_TABLE_CLASS(TreasureNewsTable, TreasureNews, BYTE)       // "Hang.dat", made only when it has records
