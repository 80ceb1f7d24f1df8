// The treasure shop's messages (trade family, main id 28, sub 6): the goods
// on sale, purchases and their failures, gifts, limited goods, lucky draws,
// the feedback period and lucky buyers. They feed the treasure shop manager
// and refresh the shop's pages. Payload byte 0 is the shop action; numbers
// are little-endian; a message whose fields pass its payload is dropped with
// a log line before anything is applied.
//
// The messages as the server sends them (payload bytes):
//   2  goods     [2] WORD N at 1, then N x {WORD server index, WORD shop item ID}
//   5  bought    [5] WORD item ID at 1, BYTE count at 3
//   7  failed    [7] BYTE reason at 1 (1-15)
//   8  gift      [8] BYTE L at 1, L Big5 bytes of the giver's name from 2,
//                WORD item ID at 2+L, WORD count at 4+L
//                e.g. giver "阿福" (4 bytes), item 41001, 3 of it:
//                08 04 AA FC BA D6 29 A0 03 00
//                The gift's box reads "%s 買虛寶送您|商品：%s|數量：%d(置物櫃)";
//                the item itself lands in the treasure bag through the bag's
//                change list that follows (sub 5, action 4).
//   9  limited   [9] BYTE N at 1, then N x WORD shop item ID
//   10 draw      [10] BYTE discount kind at 1, DWORD consumption points at 2
//   18 feedback  [18] BYTE state at 1; state 1: start {WORD year, BYTE month,
//                BYTE day} at 2, end {WORD, BYTE, BYTE} at 6
//   19 lucky     [19] BYTE kind at 1; kind 0 ends there; other kinds:
//                WORD guild ID at 2 (0: none), BYTE L at 4 (14 used), L Big5
//                bytes of the role name from 5, then kind 1: DWORD silver
//                spent, DWORD silver returned at 5+L; kind 2: WORD item count,
//                BYTE multiplier at 5+L
//                e.g. kind 1, no guild, "阿福", 100 spent, 10 returned:
//                13 01 00 00 04 AA FC BA D6 64 00 00 00 0A 00 00 00
//                shows "<阿福>" + praise + "，本次消費<100大洋>獲得了<10大洋>的回饋，"
//                + closing line, yellow on the HUD and in chat.
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "items/FZkItemMgr.h"
#include "items/TreasureHokn.h"
#include "items/TreasureItem.h"
#include "items/TradeResultCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvTreasureParts.h"
#include "ui/PageParts.h"

#include <iterator>

using namespace ZkTreasureRcv;

namespace
{
enum class EShopAction : BYTE
{
    Goods = 2,
    Bought = 5,
    Failed = 7,
    Gift = 8,
    Limited = 9,
    LuckyDraw = 10,
    Feedback = 18,
    LuckyBuyer = 19,
};

const INT GoodBytes = 4;
// The gift set whose item a purchase may bring.
const BYTE PromotionRecord = 1;
const BYTE FeedbackOpen = 1;

FWTreasureMgr& Shop()
{
    return *ZkGame::Treasure();
}

bool HasShop(const FZkGameMgr&)
{
    return ZkGame::Treasure() != nullptr;
}

// The item's name, null when the item has no definition.
const char* ItemName(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    if (!Items || !Items->GetItemData(ItemID))
        return nullptr;
    const char* Name = Items->GetItemName(ItemID);
    return Name ? Name : "";
}

void RefreshIfOpen(const TCHAR* Page, INT Part)
{
    if (ZkPageOpen(Page))
        ZkRcvShow::UpdatePage(Page, Part);
}

bool Goods(FZkGameMgr&, FPacketReader& In)
{
    const WORD Count = In.Word();
    if (In.Ok() && In.Remaining() < Count * GoodBytes)
        In.Fail();
    if (!In.Ok())
        return false;
    FWTreasureMgr& S = Shop();
    S.ClearServerTreasureData();
    for (INT i = 0; i < Count; i++)
    {
        _Treasure_ItemS Good;
        Good.ServerIndex = In.Word();
        Good.ShopItemID = In.Word();
        S.AddOneServerTreasureData(Good);
    }
    S.UpdateData();
    S.DoOpenTreaByType();
    RefreshIfOpen(ShopPage, ShopGoods);
    return true;
}

// The item of the shop's promotion, 0 when there is none.
WORD PromotedItem(const FWTreasureMgr& S)
{
    const TreasureHokn* Promotion = S.GetTreaHokngDataByID(PromotionRecord);
    return Promotion ? Promotion->ItemID : 0;
}

bool Bought(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    FWTreasureMgr& S = Shop();
    if (S.GetOpenTreaType() == OT_Shop)
        RefreshIfOpen(ShopPage, ShopBought);
    else if (S.GetOpenTreaType() == OT_Buy)
        RefreshIfOpen(BuyPage, ShopBought);
    const WORD Promoted = PromotedItem(S);
    const char* Name = Promoted != 0 && Promoted == ItemID ? ItemName(ItemID) : nullptr;
    if (Name && *Name)
        ZkUi::MessageBox(FString::Printf(*appBig5ToString("已獲得%s%d個"), *appBig5ToString(Name), Count));
    return true;
}

// The purchase failures by reason 1 to 15.
const char* const FailureTexts[] = {
    "超過物品堆疊上限",
    "身上大洋不足",
    "商店未販賣此寶物",
    "此寶物已售完",
    "置物櫃空間不足，請清出空間",
    "點數不足",
    "其他原因失敗",
    "對方置物櫃已滿",
    "對方必須在線上",
    "此伺服器非您的消費限定伺服器，如需轉換，請洽客服專員",
    "限時商品,要在限時時間內才能購買",
    "大洋值不足",
    "紅利不足",
    "小紅利不足",
    "物品關閉中，購買物品失敗",
};

bool Failed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    if (Reason < 1 || Reason > std::size(FailureTexts))
        return true;
    ZkUi::NoticeHud(3.f, FailureTexts[Reason - 1]);
    return true;
}

bool Gift(FZkGameMgr&, FPacketReader& In)
{
    char Giver[256 + 1];
    In.Text(Giver, sizeof(Giver));
    const WORD ItemID = In.Word();
    const WORD Count = In.Word();
    if (!In.Ok())
        return false;
    const char* Name = ItemName(ItemID);
    if (Giver[0] == 0 || !Name)
        return true;
    const FString Text = *Name ? FString::Printf(*appBig5ToString("%s 買虛寶送您|商品：%s|數量：%d(置物櫃)"),
                                                 *appBig5ToString(Giver), *appBig5ToString(Name), Count)
                               : FString();
    ZkUi::MessageBox(Text, TEXT("RevTrea"));
    ZkRcvShow::UpdatePage(BagPage, 0);
    return true;
}

bool Limited(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (In.Ok() && In.Remaining() < Count * INT(sizeof(WORD)))
        In.Fail();
    if (!In.Ok())
        return false;
    FWTreasureMgr& S = Shop();
    S.SetTreaLimitID(ZkTreasureLimit::First, 0);
    S.SetTreaLimitID(ZkTreasureLimit::Second, 0);
    for (INT i = 0; i < Count; i++)
    {
        const TreasureItem* Good = S.GetTreasureData(In.Word(), 0);
        if (!Good)
            continue;
        // The category byte is the good's limit kind here.
        if (Good->Category == ZkTreasureLimit::First || Good->Category == ZkTreasureLimit::Second)
            S.SetTreaLimitID(Good->Category, Good->ID);
    }
    ZkRcvShow::UpdatePage(MainMenu, ZkMainMenuPage::FirstLimit);
    ZkRcvShow::UpdatePage(MainMenu, ZkMainMenuPage::SecondLimit);
    return true;
}

// A date of the feedback period: year, month and day, the rest zero.
_XQ_ServerTime ReadDate(FPacketReader& In)
{
    _XQ_ServerTime Date{};
    Date.Year = In.Word();
    Date.Month = In.Byte();
    Date.Day = In.Byte();
    return Date;
}

bool Feedback(FZkGameMgr&, FPacketReader& In)
{
    const BYTE State = In.Byte();
    _XQ_ServerTime Start{}, End{};
    if (State == FeedbackOpen)
    {
        Start = ReadDate(In);
        End = ReadDate(In);
    }
    if (!In.Ok())
        return false;
    FWTreasureMgr& S = Shop();
    if (State == FeedbackOpen)
    {
        S.SetbOpenFeedbackState(true);
        S.SetFeedbackStartEndTime(Start, End);
    }
    else
        S.ClearAllFeedbackData();
    ZkRcvShow::UpdatePage(ShopPage, ShopFeedback);
    return true;
}

const FZkRcvCase ShopCases[] = {
    {EShopAction::Goods, &Goods},       {EShopAction::Bought, &Bought},
    {EShopAction::Failed, &Failed},     {EShopAction::Gift, &Gift},
    {EShopAction::Limited, &Limited},   {EShopAction::LuckyDraw, &LuckyDraw},
    {EShopAction::Feedback, &Feedback}, {EShopAction::LuckyBuyer, &LuckyBuyer},
};
const FZkRcvFamily ShopFamily{TEXT("FZKNetRcv::RCV_Trade_Treasure"), ShopCases, &HasShop, 0};
} // namespace

void FZKNetRcv::RCV_Trade_Treasure(FSMessagePacket& Packet)
{
    ZkRcvDispatch(ShopFamily, Packet);
}
