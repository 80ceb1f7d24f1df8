// The parts of the GUI pages that the own role's messages refresh (the
// second argument of UpDateUI): which of a page's views the GUI package
// draws again. The numbers are the package's; the names say what changed.
#pragma once

#include "CoreTypes.h"

namespace ZkRolePagePart
{
// "ZKGUI.XQ_Item": the bag's size, its contents, the money (and the
// item-shop values beside it).
constexpr INT ItemBagSize = 1;
constexpr INT ItemContents = 2;
constexpr INT ItemMoney = 3;
// "ZKGUI.XQ_SkillShop": the item-shop values and the cast level it shows.
constexpr INT SkillShopValues = 3;
// "ZKGUI.JQ_RoleAttr": the points to allocate, the page's value, the page's
// table and pairs.
constexpr INT RoleAttrPoints = 2;
constexpr INT RoleAttrPageValue = 5;
constexpr INT RoleAttrPageTable = 7;
// "ZKGUI.JQ_Synthesize": the death menu opened over it.
constexpr INT SynthesizeDeathMenu = 2;
// "ZKGUI.JQ_Society": the sect; the society page as a whole.
constexpr INT SocietySect = 101;
constexpr INT SocietyPage = 1001;
// "ZKGUI.ZK_MainMenu": the level, the learned arts, the sect, level 20
// reached, the item shop's quest.
constexpr INT MainMenuLevel = 9;
constexpr INT MainMenuLearnedArts = 100;
constexpr INT MainMenuSect = 203;
constexpr INT MainMenuLevel20 = 307;
constexpr INT MainMenuShopQuest = 320;
// "ZKGUI.UI_ParagonLevels": the points to spend, the attributes.
constexpr INT ParagonPoints = 1;
constexpr INT ParagonAttributes = 2;
// "ZKGUI.XQ_ActionInfoUI": the page just opened at level 10.
constexpr INT ActionInfoOpened = 3;
// "ZKGUI.ZK_TeamMemberStatus": the own level.
constexpr INT TeamMemberLevel = 2;
// "ZKGUI.VORN_QuestBook": a quest taken, changed or dropped; a quest's step.
constexpr INT QuestBookQuests = 1;
constexpr INT QuestBookStep = 2;
// "ZKGUI.XQ_ScenarioTree": the quest marks and event flags.
constexpr INT ScenarioTreeMarks = 1;
// "ZKGUI.JQ_Activity": the view of the activity of a scene is refreshed by
// the scene's number (the page opens with it as its text in that scene).
constexpr INT ActivityScene1017 = 1017;
constexpr INT ActivitySceneGetaway = 1020;
constexpr INT ActivityScene1021 = 1021;
// "ZKGUI.VORN_WugonBook" and "ZKGUI.VORN_PetWugonBook": the books changed;
// an art upgraded from the books.
constexpr INT BooksChanged = 1;
constexpr INT BooksUpgraded = 2;

// The two updates of the GUI package as a whole (ZKGUI_UpDate) that the
// world entry asks for after the bag.
constexpr INT PackageWorldEntryA = 3;
constexpr INT PackageWorldEntryB = 4;
} // namespace ZkRolePagePart
