// What the treasure shop's messages share: the shop's pages, and the two
// lucky messages kept in a file of their own (the draw and the lucky buyer).
#pragma once

#include "Core.h"

#include "data/PacketReader.h"

class FZkGameMgr;

namespace ZkTreasureRcv
{
inline const TCHAR* const ShopPage = TEXT("ZKGUI.JQ_Treasure");
inline const TCHAR* const BuyPage = TEXT("ZKGUI.JQ_BuyTreasure");
inline const TCHAR* const BagPage = TEXT("ZKGUI.JQ_Bag");
inline const TCHAR* const MainMenu = TEXT("ZKGUI.ZK_MainMenu");
inline const TCHAR* const ProfitPage = TEXT("ZKGUI.XQ_ProfitReserved");

// The parts of the shop page that the messages name.
enum : INT
{
    ShopBought = 1,
    ShopGoods = 10,
    ShopFirework = 21,
    ShopBigFirework = 22,
    ShopFeedback = 31,
    ShopProfit = 10000,
};

// A lucky draw's result (action 10) and a lucky buyer's announcement
// (action 19).
bool LuckyDraw(FZkGameMgr& Mgr, FPacketReader& In);
bool LuckyBuyer(FZkGameMgr& Mgr, FPacketReader& In);
} // namespace ZkTreasureRcv
