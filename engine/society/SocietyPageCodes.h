// The codes the society pages are refreshed with, by the society code and by
// the society messages' handlers: each tells a page which of its parts to
// read again from the society manager.
#pragma once

#include "CoreTypes.h"

namespace SocietyPageCode
{
// "ZKGUI.JQ_Society". The own guild's and the own alliance's records are
// each refreshed twice after a change: the record, then the rest of its tab.
constexpr INT GuildRecord = 0;
constexpr INT OwnWorn = 19;      // the own worn items changed
constexpr INT GuildSalary = 100; // the salary's state or its claim
constexpr INT Sect = 101;        // the own sect
constexpr INT GuildDetails = 200;
constexpr INT GuildApplications = 300; // the applications to the own guild
constexpr INT GuildList = 400;         // a guild founded
constexpr INT AllyRecord = 500;        // the own alliance's record or flag
constexpr INT AllyDetails = 700;
constexpr INT AllyChange = 800; // with 500, 700 and 1301 after a change
constexpr INT AllyList = 1300;  // an alliance founded or gone
constexpr INT AllyApplications = 1301;
constexpr INT GuildBoard = 1400;
// The lists of friends and enemies (refreshed under the page name
// "ZKGUI.JQ_SOCIETY") and of the fated ones.
constexpr INT FriendList = 900;
constexpr INT FateList = 1000;
constexpr INT Whole = 1001; // the society page as a whole
constexpr INT EnemyList = 1200;

// The one refresh the society code gives "ZKGUI.XQ_Top" (the guild and
// alliance names) and "ZKGUI.XQ_ScenarioTree" (the guild's flags).
constexpr INT TopNames = 1;
constexpr INT ScenarioFlags = 1;

// "ZKGUI.JQ_Guild_ModifyBrief": the guild's introduction.
constexpr INT ModifyBriefIntro = 0;

// "ZKGUI.JQ_Ally_Warehouse" and, beside it, "ZKGUI.XQ_Item".
constexpr INT WarehouseMoney = 2;
constexpr INT WarehouseItems = 3;
constexpr INT WarehouseRights = 5;
constexpr INT ItemWarehouse = 3;
} // namespace SocietyPageCode
