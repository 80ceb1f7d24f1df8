// The NPC shop messages of the trade family: the shop opens with its goods,
// which the shop page reads from the UI data model, purchases and sales are
// confirmed by refreshing the page, and a failed one is told in a message
// box that replaces any box on screen.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstring>

namespace
{
const TCHAR* const ShopPage = TEXT("ZKGUI.XQ_NPCShop");
const TCHAR* const MessageBoxPage = TEXT("ZKGUI.ZK_MessageBox");

enum class EShopAction : BYTE
{
    Open = 1,
    Bought = 2,
    BuyFailed = 3,
    Sold = 4,
    SellFailed = 5,
};

// The display the bag and money are redrawn with after a purchase or sale,
// and the shop page's parts.
enum : INT
{
    TRADED_DISPLAY = 101,
    PAGE_AfterPurchase = 0,
    PAGE_AfterSale = 100,
};

// Why a purchase (3) or a sale (5) failed; reason 0 is any reason not
// listed.
struct FShopFailure
{
    EShopAction Action;
    BYTE Reason;
    const char* Text;
};
const FShopFailure Failures[] = {
    {EShopAction::BuyFailed, 1, "失敗"},          {EShopAction::BuyFailed, 2, "存貨數量不足"},
    {EShopAction::BuyFailed, 3, "身上金錢不足"},  {EShopAction::BuyFailed, 4, "身上空間已滿或負重已滿"},
    {EShopAction::BuyFailed, 5, "身上古錢不足"},  {EShopAction::BuyFailed, 0, "Quorvel: Error in 7-3-3 "},
    {EShopAction::SellFailed, 1, "失敗"},         {EShopAction::SellFailed, 2, "身上物品數量不足"},
    {EShopAction::SellFailed, 3, "商店空間不足"}, {EShopAction::SellFailed, 4, "已超過金錢上限"},
    {EShopAction::SellFailed, 5, "失敗"},         {EShopAction::SellFailed, 0, "Quorvel: Error in 7-3-6 "},
};

const char* FailureText(EShopAction Action, BYTE Reason)
{
    const char* Other = "";
    for (const FShopFailure& F : Failures)
    {
        if (F.Action != Action)
            continue;
        if (F.Reason == 0)
            Other = F.Text;
        else if (F.Reason == Reason)
            return F.Text;
    }
    return Other;
}

// The goods are kept as they came; the list holds 20, so the rest of a
// longer list is passed over and the page is told the count kept.
bool Open(FZkGameMgr&, FPacketReader& In)
{
    const BYTE ShopValue = In.Byte();
    const BYTE Count = In.Byte();
    const INT Kept = std::min<INT>(Count, FZkGUIDataMgr::NPC_SHOP_GOODS);
    BYTE Goods[FZkGUIDataMgr::NPC_SHOP_GOODS][FZkGUIDataMgr::NPC_SHOP_ENTRY_BYTES]{};
    In.Bytes(Goods, sizeof(Goods), Kept * FZkGUIDataMgr::NPC_SHOP_ENTRY_BYTES);
    In.Skip((Count - Kept) * FZkGUIDataMgr::NPC_SHOP_ENTRY_BYTES);
    if (!In.Ok())
        return false;
    if (!ZkGame::Ui())
        return true;
    std::memcpy(ZkGame::Ui()->NpcShopGoods, Goods, sizeof(Goods));
    ZkRcvShow::OpenPage(ShopPage, FString::Printf(TEXT("%d"), ShopValue), FString::Printf(TEXT("%d"), Kept));
    return true;
}

// The two 16-bit values of a purchase or sale are not used.
bool Traded(FPacketReader& In, INT PagePart)
{
    (void)In.Word();
    (void)In.Word();
    if (!In.Ok())
        return false;
    if (!GGUIController)
        return true;
    GGUIController->ZKGUI_UpDate(TRADED_DISPLAY);
    ZkUi::UpdatePage(ShopPage, PagePart);
    return true;
}

bool Failed(FPacketReader& In, EShopAction Action)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    ZkClosePageIfOpen(MessageBoxPage);
    ZkUi::MessageBox(FailureText(Action, Reason));
    return true;
}

bool Bought(FZkGameMgr&, FPacketReader& In)
{
    return Traded(In, PAGE_AfterPurchase);
}

bool Sold(FZkGameMgr&, FPacketReader& In)
{
    return Traded(In, PAGE_AfterSale);
}

bool BuyFailed(FZkGameMgr&, FPacketReader& In)
{
    return Failed(In, EShopAction::BuyFailed);
}

bool SellFailed(FZkGameMgr&, FPacketReader& In)
{
    return Failed(In, EShopAction::SellFailed);
}

const FZkRcvCase ShopCases[] = {
    {EShopAction::Open, &Open}, {EShopAction::Bought, &Bought},         {EShopAction::BuyFailed, &BuyFailed},
    {EShopAction::Sold, &Sold}, {EShopAction::SellFailed, &SellFailed},
};
// The action is payload byte 0.
const FZkRcvFamily ShopFamily{TEXT("FZKNetRcv::RCV_Trade_NpcShop"), ShopCases, nullptr, 0};
} // namespace

void FZKNetRcv::RCV_Trade_NpcShop(FSMessagePacket& Packet)
{
    ZkRcvDispatch(ShopFamily, Packet);
}
