// The results of the player's bank requests: a refusal in the message box
// (some end the NPC's talk first), and the outcome of the bank page's sort,
// which the client applies to its own copy of the area the page showed.
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/TradeResultCodes.h"
#include "net/NetRcvTradeBankParts.h"
#include "ui/FZkGUIDataMgr.h"
#include "GameEngine.h"

#include <algorithm>

namespace
{
using namespace ZkBankRcv;

using ZkGame::Net;

void EndNpcTalk()
{
    if (UZKNet* N = Net())
        N->Send_EventClose();
}

const BYTE WrongPassword = 12;
// What Send_XItemPasswordFail reports: the bank password was wrong.
const BYTE XItemBankPassword = 2;

// A result shown in the message box; bEndTalk ends the NPC's talk before.
struct FBankResult
{
    BYTE Result;
    const char* Text;
    bool bEndTalk;
};
const FBankResult BoxResults[] = {
    {1, "目前狀態無法使用寶庫", true},
    {2, "金錢不足。", true},
    {3, "金錢不足。", true},
    {4, "物品不足。", false},
    {5, "物品不足。", false},
    {6, "金錢已達上限。", false},
    {8, "金錢已達上限。", false},
    {7, "物品已達上限。", false},
    {11, "物品已達上限。", false},
    {9, "無此物品。", false},
    {10, "無此物品。", false},
    {WrongPassword, "寶庫密碼錯誤。", true},
    {13, "無效的寶庫物品索引。", false},
    {14, "不同的物品無法堆疊。", false},
    {15, "該格已有物品。", false},
    {16, "角色空間或負重不足。", false},
    {17, "無效的物品索引。", false},
    {18, "租用已到期，此格無法使用。", false},
    {19, "寶庫租用已滿。", false},
};

// The outcomes of the pending page sort.
bool IsSortDone(BYTE Result)
{
    return Result == ZkBankResult::SortDone || Result == ZkBankResult::SortDoneToo;
}

bool IsSortFailed(BYTE Result)
{
    return Result == ZkBankResult::SortFailed || Result == ZkBankResult::SortFailedToo;
}

// The bank's sort pages: 7 the role bank, 8 to 13 the rented bank.
const BYTE FirstBankPage = 7, RoleBankPage = 7, LastBankPage = 13;
static_assert(INT(_ZK_BankType::RENTED_SLOTS) <= INT(FZkGUIDataMgr::FRESH_PLACES));

void SortHud(const FZkGUIDataMgr& GUI, const char* Big5)
{
    ZkUi::HudMsg(GUI.HUDNoticeColor, 3.f, Big5);
}

// Applies the pending sort to its area: position i of [first, end) takes
// the slot its order entry names (0-based), or turns empty when the entry
// holds no item. The positions come from the page, so an entry whose target
// or source lies outside the area is passed over and its position kept.
void ApplySort(FZkGUIDataMgr& GUI)
{
    _ZK_BankType& Bank = *ZkGame::MyBankData();
    const bool bRole = GUI.FreshPage == RoleBankPage;
    _ZK_ObjType* const Slots = bRole ? Bank.RoleBank : Bank.RentedBank;
    const INT Size = bRole ? _ZK_BankType::ROLE_SLOTS : _ZK_BankType::RENTED_SLOTS;
    const INT First = GUI.FreshFirst, End = std::min<INT>(GUI.FreshEnd, Size);
    _ZK_ObjType Sorted[_ZK_BankType::RENTED_SLOTS]{};
    for (INT i = First; i < End; i++)
    {
        const FZkGUIDataMgr::FFreshSlot& Entry = GUI.FreshSlots[i];
        if (!Entry.ItemID)
            continue;
        Sorted[i] = Entry.OldPlace < Size ? Slots[Entry.OldPlace] : Slots[i];
    }
    std::copy(Sorted + First, Sorted + std::max(First, End), Slots + First);
    SortHud(GUI, "重整成功。");
    if (GGUIController)
    {
        GGUIController->ZKGUI_UpDateBank(&Bank, BANK_Items);
        ZkUi::UpdatePage(FString(BankPage), 0);
    }
}

void ClearPendingSort(FZkGUIDataMgr& GUI)
{
    GUI.FreshFirst = 0;
    GUI.FreshEnd = 0;
    GUI.FreshPage = 0;
}

void ShowBoxResult(FZkGUIDataMgr& GUI, const FBankResult& Row)
{
    if (Row.Result == WrongPassword && GUI.XItemFlag())
    {
        if (UZKNet* N = Net())
            N->Send_XItemPasswordFail(XItemBankPassword);
        GUI.XItemFlag() = 0;
    }
    if (Row.bEndTalk)
        EndNpcTalk();
    ZkUi::MessageBox(Row.Text);
}
} // namespace

namespace ZkBankRcv
{
bool Result(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr& GUI = *ZkGame::Ui();
    if (IsSortDone(Code) || IsSortFailed(Code))
    {
        if (IsSortFailed(Code))
            SortHud(GUI, "重整失敗！");
        else if (GUI.FreshPage >= FirstBankPage && GUI.FreshPage <= LastBankPage)
            ApplySort(GUI);
        ClearPendingSort(GUI);
        return true;
    }
    for (const FBankResult& Row : BoxResults)
        if (Row.Result == Code)
            ShowBoxResult(GUI, Row);
    return true;
}
} // namespace ZkBankRcv
