// The parts of the pages a refresh names after items came into the bag
// from outside (the team's distribution): the bag's slots, the synthesis
// pages, the main menu's quick bar and equipment marks and the quest book's
// items.
#pragma once

#include "CoreTypes.h"

namespace ZkGivenItemPage
{
// "ZKGUI.JQ_Synthesize" while the first or the second synthesis is open.
constexpr INT SynthesisFirst = 98;
constexpr INT SynthesisSecond = 99;
// "ZKGUI.XQ_Item": the bag's slots.
constexpr INT BagSlots = 2;
// "ZKGUI.ZK_Synthesize": the bag's items it offers.
constexpr INT SynthesizeBag = 9;
// "ZKGUI.ZK_MainMenu": the quick bar's item counts (as after a bag sort) and
// the equipment's marks (as after a repair).
constexpr INT MainMenuQuickBar = 8;
constexpr INT MainMenuEquipment = 15;
// "ZKGUI.VORN_QuestBook": the quest items.
constexpr INT QuestBookItems = 2;
// The drop flag after the entries: the items fell from an NPC.
constexpr BYTE DroppedByNpc = 1;
} // namespace ZkGivenItemPage
