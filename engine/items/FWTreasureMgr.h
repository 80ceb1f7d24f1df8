// The item shop: its goods, offers, gift sets and news, and the shop state
// of the session.
#pragma once

#include "Core.h"

#include "items/ItemTables.h"

class ENGINE_API FWTreasureMgr
{
public:
    enum
    {
        SHOP_STATE_BYTES = 11,
        PRASE_OUT_LEN = 1024, // characters f_PraseString writes at most, the terminator included
    };

    FWTreasureMgr();
    ~FWTreasureMgr();
    FWTreasureMgr(const FWTreasureMgr&) = delete;
    FWTreasureMgr& operator=(const FWTreasureMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    void LoadTreasureData();
    void LoadYouHuiData();
    // Zeroes the shop state of the session (as the constructor does).
    void ClearShopState();
    void SetbFirstOpenTreasure(bool bFirst) { bFirstOpenTreasure = bFirst; }
    // Converts a Big5 text with colour markers ("%r", "%w") into a wide text
    // of at most PRASE_OUT_LEN characters.
    void f_PraseString(const char* Text, TCHAR* Out, bool bColour, bool bLink);

    // The shop state of the session, first in the object.
    BYTE ShopState[SHOP_STATE_BYTES]{};
    bool bFirstOpenTreasure{};
    TreasureItemTable* m_TreasureItemTable{};
    YouHuiTable* m_YouHuiTable{};
    TreasureHoknTable* m_TreasureHoknTable{};
    // Made only when "Hang.dat" holds records.
    TreasureNewsTable* m_TreasureNewsTable{};
};
