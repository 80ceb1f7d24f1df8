// The stored medicine bought with gold leaves, which the automatic use can
// drink instead of the bag's.
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

void FZkGUIDataMgr::ClearAuto_Gold()
{
    GoldHPDrugID = 0;
    GoldMPDrugID = 0;
    GoldHPStock = 0;
    GoldMPStock = 0;
    bAutoGoldHP = 0;
    bAutoGoldMP = 0;
    std::memset(AutoGoldRebuy, 0, sizeof(AutoGoldRebuy));
}
