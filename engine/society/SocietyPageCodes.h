// The codes the society code refreshes its pages with: each tells a page
// which of its parts to read again from the society manager.
#pragma once

#include "CoreTypes.h"

namespace SocietyPageCode
{
// "ZKGUI.JQ_Society". The own guild's and the own alliance's records are
// each refreshed twice after a change: the record, then the rest of its tab.
constexpr INT GuildRecord = 0;
constexpr INT GuildDetails = 200;
constexpr INT GuildApplicants = 300;
constexpr INT AllyRecord = 500;
constexpr INT AllyDetails = 700;
constexpr INT AllyList = 1300;
constexpr INT GuildBoard = 1400;

// "ZKGUI.ZK_MainMenu": the own guild or alliance was joined or left.
constexpr INT MainMenuMembership = 203;

// The one refresh the society code gives "ZKGUI.XQ_Top" (the guild and
// alliance names), "ZKGUI.XQ_ScenarioTree" (the guild's flags) and
// "ZKGUI.ZK_NewSmallMap" (the convening orders).
constexpr INT TopNames = 1;
constexpr INT ScenarioFlags = 1;
constexpr INT SmallMapOrders = 1;

// "ZKGUI.JQ_Guild_ModifyBrief": the guild's introduction.
constexpr INT ModifyBriefIntro = 0;

// "ZKGUI.JQ_Ally_Warehouse" and, beside it, "ZKGUI.XQ_Item".
constexpr INT WarehouseMoney = 2;
constexpr INT WarehouseItems = 3;
constexpr INT WarehouseRights = 5;
constexpr INT ItemWarehouse = 3;
} // namespace SocietyPageCode
