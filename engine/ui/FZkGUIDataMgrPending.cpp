// The UI data model's operations that the receive messages call before the
// UI data code brings them; each does the least.
#include "ui/FZkGUIDataMgr.h"

#include "Font.h"

// The count-down gift's steps come with the UI data code: no count yet.
bool FZkGUIDataMgr::bIsCountDownByC()
{
    return false;
}

// Nothing counts the on-line time yet.
void FZkGUIDataMgr::AddInLineTime() {}

// The enchant tables come with the UI data code: no points yet.
BYTE FZkGUIDataMgr::GetWDPoint(WORD, WORD)
{
    return 0;
}

// The scenario tree, the ranks and the titles come with their pages: none
// is loaded.
void FZkGUIDataMgr::f_LoadScnerioFile() {}
void FZkGUIDataMgr::LoadTopRankData() {}
void FZkGUIDataMgr::LoadHangTopRankInfo() {}
void FZkGUIDataMgr::ResetTopRank() {}

// The skill shops come with their pages: no teachers.
void FZkGUIDataMgr::ReadPetSkillShop() {}
void FZkGUIDataMgr::XorPetTeacherData() {}
void FZkGUIDataMgr::ReadSkillShop() {}

// The safe trade's offers come with the item checks: only the open flag.
void FZkGUIDataMgr::InitialSafeTrade(INT)
{
    bSafeTrade = 0;
}

// The continuous uses come with the item checks: nothing to clear.
void FZkGUIDataMgr::ExchangeCardClear() {}

// The online-time gift comes with the item checks: nothing to reset.
void FZkGUIDataMgr::ResetCountDownGift() {}

// The alliance experience claims come with the item checks: none is sent.
void FZkGUIDataMgr::CheckExpAdd(FLOAT) {}

// The equipment checks come with the automatic play: the step ends at once.
void FZkGUIDataMgr::BeginCheckAllEquipPre()
{
    bCheckAllEquipPre = 1;
}
void FZkGUIDataMgr::CheckAllEquipPre(FLOAT)
{
    bCheckAllEquipPre = 0;
}

// The bag sort and the item clocks come with the bag page: they stop.
void FZkGUIDataMgr::ClearFreshDelay()
{
    bFreshDelay = 0;
}
void FZkGUIDataMgr::SetFreshTime(FLOAT)
{
    bFreshDelay = 0;
}
void FZkGUIDataMgr::SetItemTime(FLOAT)
{
    bItemDelay = 0;
}
void FZkGUIDataMgr::SetItemTimeII(FLOAT)
{
    bItemDelayII = 0;
}

// The digit caches of the role values come with the bag page: none.
void FZkGUIDataMgr::ClearRoleBlood() {}
void FZkGUIDataMgr::ClearRoleMartialPt() {}

// Kept for the skill trigger until the role values page brings the rest.
void FZkGUIDataMgr::SetFightingPoint(BYTE Current, BYTE Maximum)
{
    FightingPoint[0] = Current;
    FightingPoint[1] = Maximum;
}

// The automatic use comes with its settings page: nothing is used or sold.
void FZkGUIDataMgr::CheckAutoUseItem(FLOAT) {}
void FZkGUIDataMgr::CheckAutoUsePet(FLOAT) {}
void FZkGUIDataMgr::SendContinuousSellItem()
{
    bContinuousSell = 0;
}

// The TrueType HUD text comes with its drawing: only its timer.
void FZkGUIDataMgr::ClearTTFontHUD()
{
    TTFontHUDTime = 0.f;
}

// The continuous item uses come with their sequences: the return scroll's
// timer stops, no card or bag is used.
void FZkGUIDataMgr::TickReturnScroll(FLOAT)
{
    ReturnScrollTime = 0.f;
}
void FZkGUIDataMgr::TickExchangeCards() {}
void FZkGUIDataMgr::TickLuckyBags() {}

// The used-item counts come with the bag values: none is used yet.
DWORD FZkGUIDataMgr::GetItemSpentByID(WORD) const
{
    return 0;
}
