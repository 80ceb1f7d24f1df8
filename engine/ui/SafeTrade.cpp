// The safe trade's block of the UI model: its reset at the start and end of
// each trade, and the pet records it owns.
#include "ui/FZkGUIDataMgr.h"

#include "pets/VORN_Pet_Data.h"

#include <cstdlib>
#include <cstring>

void FZkGUIDataMgr::FreeTradePets()
{
    for (VORN_Pet_Data*& Pet : MyTradePets)
    {
        std::free(Pet);
        Pet = nullptr;
    }
    for (VORN_Pet_Data*& Pet : PartnerTradePets)
    {
        std::free(Pet);
        Pet = nullptr;
    }
}

// Full 0 keeps the partner's role ID: the trade that opens is with the role
// that was asked or that asked.
void FZkGUIDataMgr::InitialSafeTrade(INT Full)
{
    guard(FZkGUIDataMgr::InitialSafeTrade);
    std::memset(MyTradeItems, 0, sizeof(MyTradeItems));
    std::memset(PartnerTradeItems, 0, sizeof(PartnerTradeItems));
    FreeTradePets();
    if (Full)
        TradePartnerID = 0;
    MyTradeMoney = 0;
    PartnerTradeMoney = 0;
    PartnerTradeWeight = 0;
    PartnerTradeWeightLimit = 0;
    PartnerTradeItemCount = 0;
    PartnerTradeFigureA = 0;
    PartnerTradeFigureB = 0;
    bMyTradeLocked = 0;
    bPartnerTradeLocked = 0;
    bMyTradeConfirmed = 0;
    bPartnerTradeConfirmed = 0;
    bSafeTrade = 0;
    bTradeRequestPending = 0;
    unguard;
}
