// The UI data model's operations that the receive messages call before the
// UI data code brings them; each does the least.
#include "ui/FZkGUIDataMgr.h"

#include "Font.h"

// The automatic use comes with its settings page: nothing is used or sold.
void FZkGUIDataMgr::CheckAutoUsePet(FLOAT) {}
void FZkGUIDataMgr::SendContinuousSellItem()
{
    bContinuousSell = 0;
}

// The automatic deletion comes with its settings page: nothing is deleted.
void FZkGUIDataMgr::CheckAutoDeleteItem() {}
