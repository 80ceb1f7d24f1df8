// The parts of the item, trade and shop pages that the bag's and the trade
// family's messages refresh (UpDateUI's second argument), the GUI update
// code of worn-out gear, and the continuous use's waiting state.
#pragma once

#include "CoreTypes.h"

namespace ZkItemPage
{
// "ZKGUI.JQ_Synthesize": the first or the second synthesis page is open.
constexpr INT SynthesizeFirst = 98;
constexpr INT SynthesizeSecond = 99;

// "ZKGUI.JQ_TransItem": a bag slot's durability changed.
constexpr INT TransItemDurability = 7;

// "ZKGUI.ZK_MainMenu": the summoned pet's bag slot, a new mail, and the
// treasure shop's two limited goods.
constexpr INT MainMenuSummonedPet = 608;
constexpr INT MainMenuMail = 300;
constexpr INT MainMenuFirstLimit = 310;
constexpr INT MainMenuSecondLimit = 311;

// "ZKGUI.ZK_StoreCard" and "ZKGUI.XQ_StoreCardSuccess": the store card's
// value.
constexpr INT StoreCardValue = 1;

// ZKGUI_UpDate's code when a bag item's durability reached 0.
constexpr INT GuiUpdateWornOut = 1;

// FZkGUIDataMgr::FContinuousWait::State from which a continuous use waits
// for its item.
constexpr BYTE ContinuousWaiting = 2;
} // namespace ZkItemPage
