// The slot machine: its prize lists and the state of a game.
#pragma once

#include "Core.h"

#include "society/SocietyTables.h"

class ENGINE_API CZkSlotMgr
{
public:
    CZkSlotMgr();
    ~CZkSlotMgr();
    CZkSlotMgr(const CZkSlotMgr&) = delete;
    CZkSlotMgr& operator=(const CZkSlotMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // A new session's fresh start of the slot machine.
    void Reset();
    // The prize text the server announces (Big5), shown by the slot page.
    void ResetPrizeMsg(const char* Text);
    // Makes the prize lists of "LaBalist2.dat" and then of "LaBalist.dat".
    void Load_Top_Prize_TableData();
    // The prize list of "LaBalist.dat".
    VORN_Top_Prize_Table* GetTPTable() const { return m_TopPrizeTable; }

    VORN_Top_Prize_Table* m_TopPrizeTable2{}; // "LaBalist2.dat"
    VORN_Top_Prize_Table* m_TopPrizeTable{};  // "LaBalist.dat"
};
