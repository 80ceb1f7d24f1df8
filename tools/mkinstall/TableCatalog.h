// Every data table of the client in one list: its file under ..\Data,
// its record and ID type, the record size, the type its owner holds it
// through, how it is indexed and who owns it. The owners create the tables;
// the list keeps the sizes checked and lets one test load them all.
#pragma once

#include "combat/CombatTables.h"
#include "combat/MartialTreeTables.h"
#include "items/ItemTables.h"
#include "pets/PetTables.h"
#include "society/SocietyTables.h"
#include "ui/UiTables.h"
#include "world/WorldTables.h"

#include <type_traits>

// The class column of a table held as the template's instance itself.
struct FPlainTable;

// Picks the type an owner holds a table through. FPlainTable is only a tag: it is declared and
// never defined here, which is enough for is_same_v to compare it. With the tag in the class
// column the result is the template's own instance, so "LifeExp.dat" gives
// CExternalTable<LifeExpRecord, WORD>. Any other class is returned unchanged, so "Totem.dat" gives
// TotemTable. The record and key are not used in that second case, so nothing here checks that a
// named class really is built on the record and key of its row.
template <class TClass, class TRecord, class TKey>
using TTableType =
    std::conditional_t<std::is_same_v<TClass, FPlainTable>, CExternalTable<TRecord, TKey>, TClass>;

// X(File, Record, Key, RecordBytes, Class, IndexType, MaxIDSource, Owner).
// No code creates WorldMapTable; "WorldMap.dat" is the name it would read.
// "Object.dat" is not a table of the template: the item manager reads it.
#define ZK_DATA_TABLES(X)                                                                                    \
    X("emotion.dat", _EMOTION_INFO, BYTE, 347, VORN_EmotionStrDataTable, ETI_Index, EMS_LastRecord,          \
      "FZkChatMgr")                                                                                          \
    X("Wogon3.dat", TriggerLimitRecord, BYTE, 66, TriggerLimitTable, ETI_Index, EMS_LastRecord,              \
      "FZkFightMgr")                                                                                         \
    X("Totem.dat", TotemRecord, WORD, 30, TotemTable, ETI_Index, EMS_LastRecord, "FZkFightMgr")              \
    X("UltraAttack.dat", UltraAttackRecord, BYTE, 259, UltraAttackTable, ETI_Index, EMS_LastRecord,          \
      "FZkFightMgr")                                                                                         \
    X("StatusValue.dat", StatusValueRecord, WORD, 21, StatusValueTable, ETI_Index, EMS_LastRecord,           \
      "FZkFightMgr")                                                                                         \
    X("MartialTree.dat", MartialTreeRecord, WORD, 26, MartialTreeTable, ETI_Index, EMS_LastRecord,           \
      "FZkFightMgr")                                                                                         \
    X("PetMartialTree.dat", PetMartialTreeRecord, WORD, 62, PetMartialTreeTable, ETI_Index, EMS_LastRecord,  \
      "FZkFightMgr")                                                                                         \
    X("Wogon2.dat", FuncFactorRecord, WORD, 11, FuncFactorTable, ETI_Index, EMS_LastRecord, "FZkFightMgr")   \
    X("Status.dat", StatusDataType, WORD, 207, StatusDataTable, ETI_Index, EMS_LastRecord, "FZkFightMgr")    \
    X("wogon1.DAT", WogonDataType, WORD, 417, WogonDataTable, ETI_Index, EMS_LargestID, "FZkFightMgr")       \
    X("StrengthenRibbon.dat", StrengthenRibbonDataType, BYTE, 25, StrengthenRibbonTable, ETI_Search,         \
      EMS_LastRecord, "FZkFightMgr")                                                                         \
    X("FixTable.dat", FixPriceTable, BYTE, 6, StoreFixPriceTable, ETI_Index, EMS_LastRecord,                 \
      "FZkGUIDataMgr")                                                                                       \
    X("FTime.dat", Soccer_WorldCupTime, BYTE, 5, SoccerWorldCupTime, ETI_Index, EMS_LastRecord,              \
      "FZkGUIDataMgr")                                                                                       \
    X("takemedicine.dat", TakeMedicineRecord, WORD, 6, TakeMedicineTable, ETI_Index, EMS_LastRecord,         \
      "FZkGUIDataMgr")                                                                                       \
    X("petsoul.dat", PetSoulRecord, WORD, 6, PetSoulTable, ETI_Index, EMS_LastRecord, "FZkGUIDataMgr")       \
    X("Transmit.dat", SendMapRecord, WORD, 27, SendMapTable, ETI_Index, EMS_LastRecord, "FZkGUIDataMgr")     \
    X("LifeExp.dat", LifeExpRecord, WORD, 6, FPlainTable, ETI_Index, EMS_LastRecord, "FZkGUIDataMgr")        \
    X("SuitTheme1.dat", SuitThemeRecord, BYTE, 235, FPlainTable, ETI_Search, EMS_LastRecord,                 \
      "FZkGUIDataMgr")                                                                                       \
    X("SuitTheme2.dat", SuitThemeItemType, BYTE, 4, FPlainTable, ETI_Search, EMS_LastRecord,                 \
      "FZkGUIDataMgr")                                                                                       \
    X("ItemEff.dat", ItemEffRecord, WORD, 70, ItemEffTable, ETI_Index, EMS_LastRecord, "FZkItemMgr")         \
    X("skillTrans.dat", _SKILLTRANS, WORD, 7, VORN_SkillTransDataTable, ETI_Index, EMS_LastRecord,           \
      "FZkItemMgr")                                                                                          \
    X("Tips.dat", _BOOKTRANS, WORD, 8, VORN_BookTransDataTable, ETI_Index, EMS_LastRecord, "FZkItemMgr")     \
    X("litems.dat", LegendReductionData, WORD, 8, FPlainTable, ETI_Index, EMS_LargestID, "FZkItemMgr")       \
    X("SceneAttr.dat", SceneAttrRecord, WORD, 226, SceneAttrTable, ETI_Index, EMS_LastRecord,                \
      "CI_ZkSceneMgr")                                                                                       \
    X("ScenePath.dat", ScenePathRecord, WORD, 334, ScenePathTable, ETI_Index, EMS_LastRecord,                \
      "VORN_ScenePathMgr")                                                                                   \
    X("WorldMap.dat", WorldMapRecord, WORD, 26, WorldMapTable, ETI_Index, EMS_LastRecord, "none")            \
    X("Arena.dat", ArenaRecord, BYTE, 25, ArenaRecordTable, ETI_Index, EMS_LastRecord, "FTzActivity")        \
    X("ArenaRule.dat", ArenaRuleRecord, BYTE, 1068, ArenaRuleTable, ETI_Index, EMS_LastRecord,               \
      "FTzActivity")                                                                                         \
    X("ArenaRank.dat", ArenaRankRecord, BYTE, 17, ArenaRankTable, ETI_Index, EMS_LastRecord, "FTzActivity")  \
    X("DevilArena.dat", DevilArenaRecord, BYTE, 45, DevilArenaRecordTable, ETI_Index, EMS_LastRecord,        \
      "FTzActivity")                                                                                         \
    X("ActData.dat", ActData, BYTE, 31, FPlainTable, ETI_Index, EMS_LargestID, "FTzActivity")                \
    X("ActSkill.dat", ActSkillRecord, WORD, 15, FPlainTable, ETI_Index, EMS_LastRecord, "FTzActivity")       \
    X("AttrEffect.dat", AttrEffectDataType, BYTE, 43, AttrEffectTable, ETI_Index, EMS_LastRecord,            \
      "FJqRoleAttrMgr")                                                                                      \
    X("limit.dat", ParagonLevelsData, BYTE, 16, FPlainTable, ETI_Index, EMS_LastRecord, "FJqRoleAttrMgr")    \
    X("Pim_PetEffect.dat", PetLookEffRecord, WORD, 8, PetLookEffTable, ETI_Index, EMS_LastRecord,            \
      "FVornPetAttrMgr")                                                                                     \
    X("Effect_All.dat", EquipEffMainType, WORD, 5, VORN_EquipEffMainTable, ETI_Index, EMS_LastRecord,        \
      "FZkGameMgr")                                                                                          \
    X("Effect_Dig.dat", EquipDigEffType, WORD, 9, VORN_EquipDigTable, ETI_Index, EMS_LastRecord,             \
      "FZkGameMgr")                                                                                          \
    X("AtkRank_Val.dat", EquipAddPointAtkDefType, WORD, 26, VORN_EquipAddPointAtkDefTable, ETI_Index,        \
      EMS_LastRecord, "FZkGameMgr")                                                                          \
    X("AtkRank_Val_2.dat", EquipAddPointForceValType, WORD, 24, VORN_EquipAddPointForceTable, ETI_Index,     \
      EMS_LastRecord, "FZkGameMgr")                                                                          \
    X("Effect_Add.dat", EquipAddPointEffType, WORD, 26, VORN_EquipAddPointEffTable, ETI_Index,               \
      EMS_LastRecord, "FZkGameMgr")                                                                          \
    X("Effect_Obj.dat", EquipEffLimit, WORD, 22, VORN_EquipEffLimitTable, ETI_Index, EMS_LastRecord,         \
      "FZkGameMgr")                                                                                          \
    X("Achieve.dat", AchievementDataType, WORD, 339, AchievementDataTable, ETI_Index, EMS_LastRecord,        \
      "FVORN_AchievementMgr")                                                                                \
    X("Achieve2.dat", AchievementDataType_Two, WORD, 273, AchievementDataTable_Two, ETI_Index,               \
      EMS_LastRecord, "FVORN_AchievementMgr")                                                                \
    X("AchieveTitle.dat", AchievementTitleType, BYTE, 24, AchievementTitle, ETI_Index, EMS_LastRecord,       \
      "FVORN_AchievementMgr")                                                                                \
    X("Achieve_Channel.dat", AchieveChannelType, BYTE, 101, AchievementChannel, ETI_Index, EMS_LastRecord,   \
      "FVORN_AchievementMgr")                                                                                \
    X("Closet.dat", ClosetEffectRecord, WORD, 50, ClosetEffectTable, ETI_Index, EMS_LargestID,               \
      "FJqClosetMgr")                                                                                        \
    X("Closet_Trans.dat", TransformDataSet, BYTE, 96, TransformRideTable, ETI_Index, EMS_LargestID,          \
      "FJqClosetMgr")                                                                                        \
    X("LaBalist2.dat", TopPrizeRecord, BYTE, 5, VORN_Top_Prize_Table, ETI_Index, EMS_LastRecord,             \
      "CZkSlotMgr")                                                                                          \
    X("LaBalist.dat", TopPrizeRecord, BYTE, 5, VORN_Top_Prize_Table, ETI_Index, EMS_LastRecord,              \
      "CZkSlotMgr")                                                                                          \
    X("Pets_Ext.dat", VORN_Pet_Look_Table, WORD, 83, PetLookTable, ETI_Index, EMS_LastRecord, "FTzPetMgr")   \
    X("Pets_Val.dat", VORN_Pet_Val_Table, WORD, 39, PetValTable, ETI_Index, EMS_LastRecord, "FTzPetMgr")     \
    X("Pets_Exp.dat", VORN_Pet_Exp_Table, WORD, 10, PetExpTable, ETI_Index, EMS_LastRecord, "FTzPetMgr")     \
    X("Pet_AssWogon.dat", VORN_Pet_AssWogon_Table, WORD, 21, PetAssWogonTable, ETI_Index, EMS_LastRecord,    \
      "FTzPetMgr")                                                                                           \
    X("JQ_Treasure.dat", TreasureItem, WORD, 3096, TreasureItemTable, ETI_Index, EMS_LargestID,              \
      "FWTreasureMgr")                                                                                       \
    X("YouHui.dat", YouHuiRecord, WORD, 56, YouHuiTable, ETI_Index, EMS_LargestID, "FWTreasureMgr")          \
    X("TreaHokng.dat", TreasureHokn, BYTE, 6079, TreasureHoknTable, ETI_Index, EMS_LargestID,                \
      "FWTreasureMgr")                                                                                       \
    X("Hang.dat", TreasureNews, BYTE, 1217, TreasureNewsTable, ETI_Index, EMS_LastRecord, "FWTreasureMgr")

// Takes all eight columns because the list passes eight to whatever macro it is given, but uses
// only the file, the record and the size. The "Totem.dat" row becomes
// static_assert(sizeof(TotemRecord) == 30, "Totem.dat"), so the file column has to stay a string
// literal. The semicolon belongs to the macro, since the rows of the list follow one another with
// no separator.
#define ZK_CHECK_RECORD_SIZE(File, Record, Key, Bytes, Class, Index, Source, Owner)                          \
    static_assert(sizeof(Record) == (Bytes), File);
// Expands to one compile-time check for each row, in every source that includes this header, and a
// mismatch stops the build with the file's name as the message. sizeof needs complete types, which
// is why the table headers are included above. Padding counts too: a record of 21 bytes such as
// StatusValueRecord would grow to 22 if a member needed two-byte alignment. The check sees only
// the total, so two swapped fields of equal width pass. TopPrizeRecord is checked twice because
// two files share it. Only the checking macro is undefined afterwards; the list stays available
// for other expansions.
ZK_DATA_TABLES(ZK_CHECK_RECORD_SIZE)
#undef ZK_CHECK_RECORD_SIZE
