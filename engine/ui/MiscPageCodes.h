// The refresh codes the miscellaneous, event and life-skill messages pass to
// their pages (UpDateUI): what part of the page each number redraws.
#pragma once

#include "CoreTypes.h"

namespace ZkMiscPage
{
// "ZKGUI.ZK_NewSmallMap": the small map's flags and its social-link button.
constexpr INT SmallMapFlags = 3;
// "ZKGUI.ZK_MainMenu" and "ZKGUI.JQ_Treasure": the item shop's flags.
constexpr INT MainMenuShop = 320;
constexpr INT TreasureShopFlags = 30;
// "ZKGUI.XQ_AddWDPoint": the shop flag's bit set or cleared, and the bag
// slot the page enhances next (this base plus the slot's index).
constexpr INT AddPointShopBitOn = 98;
constexpr INT AddPointShopBitOff = 99;
constexpr INT AddPointSlotBase = 100;
// "ZKGUI.XQ_Mission_Seller": a hunting order went out.
constexpr INT MissionSellerHunted = 255;
// "ZKGUI.XQ_SkillShop": a martial art was deleted.
constexpr INT SkillShopArtDeleted = 1;
// "ZKGUI.XQ_SystemAsk": a wrong answer, asked again.
constexpr INT SystemAskRetry = 1;
// The inlay page: the inlay failed.
constexpr INT InlayFailed = 1;
} // namespace ZkMiscPage
