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
// "Arena.dat"
class ArenaRecordTable : public CExternalTable<ArenaRecord, BYTE>
{
public:
    ArenaRecordTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<ArenaRecord, BYTE>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    // The first record, in table order, of that arena; null for arena 0 and
    // when there is none.
    const ArenaRecord* GetRecordByArenaID(BYTE ArenaID) const;
};
// "ArenaRule.dat"
class ArenaRuleTable : public CExternalTable<ArenaRuleRecord, BYTE>
{
public:
    ArenaRuleTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<ArenaRuleRecord, BYTE>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    // The first rule record of that arena's tab; null when either is 0 or
    // there is none.
    const ArenaRuleRecord* GetRecordByTabID(BYTE ArenaID, BYTE TabID) const;
};
DECLARE_TABLE_CLASS(ArenaRankTable, ArenaRankRecord, BYTE)         // "ArenaRank.dat"
DECLARE_TABLE_CLASS(DevilArenaRecordTable, DevilArenaRecord, BYTE) // "DevilArena.dat"
// FVORN_AchievementMgr
DECLARE_TABLE_CLASS(AchievementDataTable, AchievementDataType, WORD)         // "Achieve.dat"
DECLARE_TABLE_CLASS(AchievementDataTable_Two, AchievementDataType_Two, WORD) // "Achieve2.dat"
// "AchieveTitle.dat"
class AchievementTitle : public CExternalTable<AchievementTitleType, BYTE>
{
public:
    AchievementTitle(const char* InTableName, const char* InFilePath)
        : CExternalTable<AchievementTitleType, BYTE>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    // The first title, in table order, of level 0 under that parent; 0 for
    // parent 0 and when there is none.
    BYTE FindParentByParentID(BYTE ParentID) const;
};
DECLARE_TABLE_CLASS(AchievementChannel, AchieveChannelType, BYTE) // "Achieve_Channel.dat"
// CZkSlotMgr: two objects, of "LaBalist2.dat" and "LaBalist.dat"
DECLARE_TABLE_CLASS(VORN_Top_Prize_Table, TopPrizeRecord, BYTE)
