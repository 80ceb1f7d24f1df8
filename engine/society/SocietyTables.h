// The tables of activities, arenas, achievements and the slot machine, all
// read from "..\Data\". "ActData.dat" (ActData, BYTE, sized by the largest
// ID) and "ActSkill.dat" (ActSkillRecord, WORD) are plain instances of the
// template made by FTzActivity.
#pragma once

#include "data/TableClass.h"

#include "society/achievements/AchieveChannelType.h"
#include "society/achievements/AchievementDataType.h"
#include "society/achievements/AchievementDataType_Two.h"
#include "society/achievements/AchievementTitleType.h"
#include "society/activity/ActData.h"
#include "society/activity/ActSkillRecord.h"
#include "society/activity/ArenaRankRecord.h"
#include "society/activity/ArenaRecord.h"
#include "society/activity/ArenaRuleRecord.h"
#include "society/activity/DevilArenaRecord.h"
#include "society/games/TopPrizeRecord.h"

// FTzActivity
DECLARE_TABLE_CLASS(ArenaRecordTable, ArenaRecord, BYTE)           // "Arena.dat"
DECLARE_TABLE_CLASS(ArenaRuleTable, ArenaRuleRecord, BYTE)         // "ArenaRule.dat"
DECLARE_TABLE_CLASS(ArenaRankTable, ArenaRankRecord, BYTE)         // "ArenaRank.dat"
DECLARE_TABLE_CLASS(DevilArenaRecordTable, DevilArenaRecord, BYTE) // "DevilArena.dat"
// FVORN_AchievementMgr
DECLARE_TABLE_CLASS(AchievementDataTable, AchievementDataType, WORD)         // "Achieve.dat"
DECLARE_TABLE_CLASS(AchievementDataTable_Two, AchievementDataType_Two, WORD) // "Achieve2.dat"
DECLARE_TABLE_CLASS(AchievementTitle, AchievementTitleType, BYTE)            // "AchieveTitle.dat"
DECLARE_TABLE_CLASS(AchievementChannel, AchieveChannelType, BYTE)            // "Achieve_Channel.dat"
// CZkSlotMgr: two objects, of "LaBalist2.dat" and "LaBalist.dat"
DECLARE_TABLE_CLASS(VORN_Top_Prize_Table, TopPrizeRecord, BYTE)
