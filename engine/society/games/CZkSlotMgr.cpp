#include "society/games/CZkSlotMgr.h"

CZkSlotMgr::CZkSlotMgr()
{
    guard(CZkSlotMgr::CZkSlotMgr);
    Load_Top_Prize_TableData();
    unguard;
}

CZkSlotMgr::~CZkSlotMgr()
{
    guard(CZkSlotMgr::~CZkSlotMgr);
    delete m_TopPrizeTable2;
    delete m_TopPrizeTable;
    m_TopPrizeTable2 = nullptr;
    m_TopPrizeTable = nullptr;
    unguard;
}

void CZkSlotMgr::Tick(FLOAT)
{
    // The spinning of the reels comes with the slot machine code.
}

void CZkSlotMgr::Load_Top_Prize_TableData()
{
    m_TopPrizeTable2 = new VORN_Top_Prize_Table("LaBalist2.dat", DataFolder);
    m_TopPrizeTable = new VORN_Top_Prize_Table("LaBalist.dat", DataFolder);
}
