// The store-card market of the system family: the cards on sale, the results
// of buying, selling and cancelling, the card value and the top-up result.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/TradeResultCodes.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvSystemMiscParts.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/PageParts.h"
#include "ui/UiRequests.h"

#include <cstring>
#include <vector>

using namespace ZkRcvShow;

namespace
{
// Reads the store-card market's messages, keeps the sale list and card value in the game manager
// and shows the outcome in pages and text boxes. Each handler reads its whole message before
// changing anything. A finished purchase, sale or cancellation closes the sale page and requests a
// refresh from the server; the handler for cards on sale then replaces the list and opens the
// page.
const TCHAR* const SellCardPage = TEXT("ZKGUI.ZK_MySellCard");
const INT MaxSellerName = 10;

// A result with a text box: the text of each result from 1 on, null where
// a result shows nothing.
void ShowResult(BYTE R, std::initializer_list<const char*> Texts)
{
    // Results count from 1 and the list from 0, so result 2 shows Texts.begin()[1]. Result 0 and
    // results beyond the list show nothing.
    if (R >= 1 && R <= Texts.size())
        if (const char* Text = Texts.begin()[R - 1])
            ZkUi::MessageBox(Text);
}

// After a card was bought, sold or taken off sale the sale list closes and
// the server is asked for the new one.
void SaleListChanged()
{
    ClosePage(SellCardPage);
    if (UZKNet* N = ZkGame::Net())
        N->Send_StoreCardCommand(ZkUiRequest::StoreCardRefresh, 0, 0, 0, 0);
}

} // namespace

bool ZkRcvStoreCardsOnSale(FZkGameMgr& Mgr, FPacketReader& In)
{
    // Cards are gathered here first, so a message that fails to parse leaves the stored list as it
    // was.
    std::vector<FZkGameMgr::FZkStoreCard> Cards;
    // The message has no card count; records follow one another until its bytes run out. The Ok()
    // test ends the loop after a failed read.
    while (In.Ok() && In.Remaining() > 0)
    {
        FZkGameMgr::FZkStoreCard Card{};
        Card.SellerID = In.Dword();
        Card.Values16[0] = In.Word();
        Card.Value = In.Dword();
        Card.Values16[1] = In.Word();
        const BYTE Len = In.Byte();
        // Names of 1 to 10 bytes are copied. Length 0 also takes the other branch, where it skips
        // nothing, and is then filled in by the lookup below.
        if (Len >= 1 && Len <= MaxSellerName)
            In.Bytes(Card.SellerName, sizeof(Card.SellerName), Len);
        else
            In.Skip(Len); // a longer name leaves the record's name empty
        if (Len == 0 && ZkGame::Roles())
        {
            const char* Name = ZkGame::Roles()->GetNamebyRoleID(Card.SellerID);
            // At most 10 bytes are copied and no terminator is written; the bytes after the name
            // are zero because the record was zeroed when created.
            std::memcpy(Card.SellerName, Name, strnlen(Name, MaxSellerName));
        }
        Cards.push_back(Card);
    }
    if (!In.Ok())
        return false;
    Mgr.StoreCards.Empty();
    for (const FZkGameMgr::FZkStoreCard& Card : Cards)
        Mgr.StoreCards.AddItem(Card);
    // The page receives the number of cards as text, "3" for three, and opens even for an empty
    // list with "0".
    OpenPage(SellCardPage, FString::Printf(TEXT("%d"), Mgr.StoreCards.Num()));
    return true;
}

bool ZkRcvCardPurchase(FZkGameMgr&, FPacketReader& In)
{
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    ShowResult(R, {"購買成功", "卡已用過", "購買失敗"});
    if (R == ZkStoreCard::ResultDone)
        SaleListChanged();
    return true;
}

bool ZkRcvCardSale(FZkGameMgr&, FPacketReader& In)
{
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    ShowResult(R, {"販賣成功", "卡號或密碼錯誤", "卡已用過", "販賣失敗"});
    if (R == ZkStoreCard::ResultDone)
        SaleListChanged();
    return true;
}

bool ZkRcvCardSaleEnded(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    // The cancel text appears only while a cancellation is pending, and clearing the flag keeps a
    // repeated message from showing it again. The list is refreshed below in either case.
    if (R == ZkStoreCard::SaleCancelled && Mgr.ServerUIValues.bStoreCardCancelPending)
    {
        Mgr.ServerUIValues.bStoreCardCancelPending = 0;
        ZkUi::MessageBox("取消販賣成功");
    }
    else if (R == ZkStoreCard::SaleSold)
        ZkUi::MessageBox("販賣成功");
    if (R == ZkStoreCard::SaleCancelled || R == ZkStoreCard::SaleSold)
        SaleListChanged();
    return true;
}

bool ZkRcvStoreCardValue(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    // The value is stored before the pages update, so a page that reads it then gets the new one.
    Mgr.StoreCardValue = Value;
    UpdatePage(TEXT("ZKGUI.XQ_NewTreasure"), 0);
    UpdatePage(TEXT("ZKGUI.ZK_StoreCard"), ZkStoreCardPage::Value);
    UpdatePage(TEXT("ZKGUI.XQ_StoreCardSuccess"), ZkStoreCardPage::Value);
    return true;
}

bool ZkRcvTopUpResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE R = In.Byte();
    if (!In.Ok())
        return false;
    // The two named codes are tested first and never reach the list; any other result from 1 to 10
    // picks its text by position.
    if (R == ZkStoreCard::TopUpDone)
        UpdatePage(TEXT("ZKGUI.ZK_StoreCard"), 0);
    else if (R == ZkStoreCard::TopUpWrongServer)
        ZkUi::MessageBox("此服務器非您的儲值限定服務器");
    else
        ShowResult(R, {"卡片帳號或種類錯誤!", "失敗,密碼錯誤!", "失敗,卡號已經用過!", "已經儲過開卡點!",
                       "此種卡號只能儲一次!", "保帳卡還有效用,不能再儲!", "請先清出身上負重空間再進行儲值",
                       "送的寶物已存寶庫!", "送的寶物已存鏢局!", "此種卡號只能儲一次!"});
    return true;
}
