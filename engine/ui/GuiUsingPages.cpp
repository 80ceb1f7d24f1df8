// The exclusive pages in use: each has a bit; opening one closes the others
// that are still up, except the one opened last.
#include "ui/FZkGUIDataMgr.h"

#include "game/manager/ZkUi.h"

namespace
{
struct FUsingPage
{
    DWORD Bit;
    const TCHAR* Page;
};

// In the order they are closed. Bits 0x2 and 0x4 close nothing.
const FUsingPage UsingPages[] = {
    {FZkGUIDataMgr::UIUSING_AllyWarehouse, TEXT("ZKGUI.JQ_Ally_Warehouse")},
    {FZkGUIDataMgr::UIUSING_Synthesize, TEXT("ZKGUI.ZK_Synthesize")},
    {FZkGUIDataMgr::UIUSING_AddWDPoint, TEXT("ZKGUI.XQ_AddWDPoint")},
    {FZkGUIDataMgr::UIUSING_AllyDonate, TEXT("ZKGUI.XQ_Ally_Donate")},
    {FZkGUIDataMgr::UIUSING_Extract, TEXT("ZKGUI.XQ_Extract")},
    {FZkGUIDataMgr::UIUSING_Closet, TEXT("ZKGUI.JQ_Closet")},
    {FZkGUIDataMgr::UIUSING_FateSkillSell, TEXT("ZKGUI.JQ_Fate_Skill_Sell")},
    {FZkGUIDataMgr::UIUSING_Auction, TEXT("ZKGUI.VORN_Auction")},
    {FZkGUIDataMgr::UIUSING_ItemLock, TEXT("ZKGUI.VORN_ItemLock")},
};

const TCHAR* const ExtractListPage = TEXT("ZKGUI.XQ_Extract_List");

void ClosePageOf(const FUsingPage& Using)
{
    if (Using.Bit == FZkGUIDataMgr::UIUSING_FateSkillSell)
        ZkUi::HudMsg(FColor(255, 255, 0, 255), 5.f, appBig5ToString("忙碌中，無法使用緣定商道"));
    ZkUi::CloseMenu(Using.Page);
    if (Using.Bit == FZkGUIDataMgr::UIUSING_Extract && ZkUi::PageOpen(ExtractListPage))
        ZkUi::CloseMenu(ExtractListPage);
}
} // namespace

void FZkGUIDataMgr::SetUIUsingState(INT Bits)
{
    const DWORD B = static_cast<DWORD>(Bits);
    if ((UIUsingFlags & B) == B)
        return;
    UIUsingFlags |= B;
    UIUsingLast = B;
}

void FZkGUIDataMgr::CloseUIUsingState(INT Bits)
{
    const DWORD B = static_cast<DWORD>(Bits);
    if ((UIUsingFlags & B) != B)
        return;
    UIUsingFlags ^= B;
    if (UIUsingLast == B)
        UIUsingLast = 0;
}

// The flags stay until the pages themselves clear them.
void FZkGUIDataMgr::CheckUIUsingState()
{
    guard(FZkGUIDataMgr::CheckUIUsingState);
    if (!ZkUi::Present())
        return;
    for (const FUsingPage& Using : UsingPages)
        if ((UIUsingFlags & Using.Bit) && Using.Bit != UIUsingLast)
            ClosePageOf(Using);
    unguard;
}

void FZkGUIDataMgr::ClearUIUsingState()
{
    UIUsingFlags = 0;
    UIUsingLast = 0;
}
