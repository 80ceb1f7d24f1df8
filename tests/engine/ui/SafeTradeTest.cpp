// The UI model's safe-trade block: its reset keeps the partner unless full
// and frees the pet records it owns (the sanitizer build sees a leak, the
// model's own destruction included).
#include "../GameRig.h"

#include "pets/VORN_Pet_Data.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace SafeTradeTestLocal
{
// Fills the trade block with nonzero values, resets or destroys the model, and checks that nothing
// is left. Fill() hands the model heap-allocated pet records, which it then owns and must free.
// ExpectCleared() leaves out the partner's ID, because the two kinds of reset differ in exactly
// that, and each test checks it separately.
class SafeTradeBlock : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
        G = Mgr->m_FZkGUIDataMgr;
    }
    // Every field of the block set, both sides holding pets.
    void Fill()
    {
        // IDs start at 100, so no slot is 0 before the reset and a skipped one shows up.
        for (INT i = 0; i < FZkGUIDataMgr::SAFE_TRADE_SLOTS; i++)
            G->MyTradeItems[i].ItemID = G->PartnerTradeItems[i].ItemID = static_cast<WORD>(100 + i);
        for (INT i = 0; i < FZkGUIDataMgr::SAFE_TRADE_PETS; i++)
        {
            // Allocated with calloc and owned by the model from here on; the test must not free
            // them itself.
            G->MyTradePets[i] = static_cast<VORN_Pet_Data*>(std::calloc(1, sizeof(VORN_Pet_Data)));
            G->PartnerTradePets[i] = static_cast<VORN_Pet_Data*>(std::calloc(1, sizeof(VORN_Pet_Data)));
        }
        G->TradePartnerID = 8;
        G->MyTradeMoney = G->PartnerTradeMoney = 9;
        G->PartnerTradeWeight = G->PartnerTradeWeightLimit = 9;
        G->PartnerTradeItemCount = 9;
        G->PartnerTradeFigureA = G->PartnerTradeFigureB = 9;
        G->bMyTradeLocked = G->bPartnerTradeLocked = G->bMyTradeConfirmed = G->bPartnerTradeConfirmed = 1;
        G->bSafeTrade = G->bTradeRequestPending = 1;
    }
    void ExpectCleared() const
    {
        for (INT i = 0; i < FZkGUIDataMgr::SAFE_TRADE_SLOTS; i++)
        {
            EXPECT_EQ(G->MyTradeItems[i].ItemID, 0) << i;
            EXPECT_EQ(G->PartnerTradeItems[i].ItemID, 0) << i;
        }
        for (INT i = 0; i < FZkGUIDataMgr::SAFE_TRADE_PETS; i++)
        {
            EXPECT_EQ(G->MyTradePets[i], nullptr) << i;
            EXPECT_EQ(G->PartnerTradePets[i], nullptr) << i;
        }
        // Fill put 9 in each of these, so a single field left over already makes the sum nonzero.
        EXPECT_EQ(G->MyTradeMoney + G->PartnerTradeMoney + G->PartnerTradeFigureA, 0u);
        EXPECT_EQ(G->PartnerTradeWeight + G->PartnerTradeWeightLimit + G->PartnerTradeFigureB, 0);
        EXPECT_EQ(G->PartnerTradeItemCount, 0);
        EXPECT_EQ(G->bMyTradeLocked + G->bPartnerTradeLocked + G->bMyTradeConfirmed +
                      G->bPartnerTradeConfirmed,
                  0u);
        EXPECT_EQ(G->bSafeTrade, 0);
        EXPECT_EQ(G->bTradeRequestPending, 0);
    }

    FZkGUIDataMgr* G = nullptr;
};

TEST_F(SafeTradeBlock, AResetKeepsThePartnerUnlessFull)
{
    Fill();
    G->InitialSafeTrade(0);
    ExpectCleared();
    EXPECT_EQ(G->TradePartnerID, 8u);

    // Filling again overwrites the pet pointers. That loses no record only because the reset has
    // just set them to null.
    Fill();
    G->InitialSafeTrade(1);
    ExpectCleared();
    EXPECT_EQ(G->TradePartnerID, 0u);
}

TEST_F(SafeTradeBlock, TheModelFreesThePetsItHoldsAtItsEnd)
{
    Fill();
    // There is nothing to compare here: the model goes with the manager, and pets it failed to
    // free show up only as a leak.
    DropMgr();
}
} // namespace SafeTradeTestLocal
