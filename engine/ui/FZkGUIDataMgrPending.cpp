// The UI data model's operations that the receive messages call before the
// UI data code brings them; each does the least.
#include "ui/FZkGUIDataMgr.h"

#include "Font.h"

// The skill shops come with their pages: no teachers.
void FZkGUIDataMgr::ReadPetSkillShop() {}
void FZkGUIDataMgr::XorPetTeacherData() {}
void FZkGUIDataMgr::ReadSkillShop() {}

// The continuous uses come with the item checks: nothing to clear.
void FZkGUIDataMgr::ExchangeCardClear() {}

// The automatic use comes with its settings page: nothing is used or sold.
void FZkGUIDataMgr::CheckAutoUseItem(FLOAT) {}
void FZkGUIDataMgr::CheckAutoUsePet(FLOAT) {}
void FZkGUIDataMgr::SendContinuousSellItem()
{
    bContinuousSell = 0;
}

// The continuous item uses come with their sequences: the return scroll's
// timer stops, no card or bag is used.
void FZkGUIDataMgr::TickReturnScroll(FLOAT)
{
    ReturnScrollTime = 0.f;
}
void FZkGUIDataMgr::TickExchangeCards() {}
void FZkGUIDataMgr::TickLuckyBags() {}

// The items' gold-leaf functions come with the automatic use: no price.
INT FZkGUIDataMgr::GetAutoUseItemGold(WORD)
{
    return -1;
}

// The automatic deletion comes with its settings page: nothing is deleted.
void FZkGUIDataMgr::CheckAutoDeleteItem() {}

// The automatic use comes with its settings page: nothing to reset.
void FZkGUIDataMgr::ResetAutoUse() {}
