// The treasure shop's luck: the result of the player's own lucky draw
// (action 10), a box with the discount won and the feedback points, and the
// announcement of a lucky buyer (action 19), a yellow HUD line that also
// goes to the chat list.
#include "game/manager/ZkUi.h"
#include "items/FWTreasureMgr.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvShow.h"
#include "net/NetRcvTreasureParts.h"
#include "society/FXqSocietyMgr.h"

#include <iterator>

namespace ZkTreasureRcv
{
namespace
{
enum : BYTE
{
    DiscountFirework = 1,
    DiscountBigFirework = 10,
};

enum : BYTE
{
    LuckMissed = 0,
    LuckSilver = 1,
    LuckItems = 2,
};

// The longest role name an announcement uses, in bytes.
const INT RoleNameBytes = 14;
const FLOAT LuckySeconds = 3.f;

// The praise and the closing line of an announcement, drawn together.
const char* const Praises[] = {"好運降臨", "人品爆發", "福星高照", "鴻運當頭", "時來運轉", "財運亨通"};
const char* const ClosingLines[] = {
    "快密他沾沾喜氣吧！",     "怎麼這麼好運^-^", "記得跟大家分享喔！",
    "只能說你好運旺旺來啦！", "真是太好運了！",  "只能說你有財神爺的加持！",
};
static_assert(std::size(Praises) == std::size(ClosingLines));

FString Bracketed(const FString& Name)
{
    return FString(TEXT("<")) + Name + TEXT(">");
}

// The praise, the filled deed and the closing line after the names.
FString Luck(const FString& Deed)
{
    const INT R = appRand() % INT(std::size(Praises));
    const FString Comma = appBig5ToString("，");
    return appBig5ToString(Praises[R]) + Comma + Deed + Comma + appBig5ToString(ClosingLines[R]);
}

void Announce(const FString& Text)
{
    if (Text.Len() == 0 || !ZkUi::Present())
        return;
    ZkUi::HudAndChat(ZkRcvShow::Yellow, LuckySeconds, Text);
}
} // namespace

bool LuckyDraw(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Discount = In.Byte();
    const INT Points = static_cast<INT>(In.Dword());
    if (!In.Ok())
        return false;
    FWTreasureMgr& Shop = *ZkGame::Treasure();
    ZkRcvShow::ClosePage(ProfitPage);
    const INT Feedback = Shop.CalTreasureReserveProfit(Points);
    if (ZkUi::PageOpen(ShopPage))
        ZkRcvShow::UpdatePage(ShopPage, ShopProfit);
    const FString Text =
        FString::Printf(*appBig5ToString("恭喜你抽中|商品折價〔%s〕優惠|大洋|消費點數：%d|紅利|回饋點數：%d"),
                        *Shop.GetGoodLuckDiscountString(Discount), Points, Feedback);
    ZkUi::MessageBox(Text, TEXT("TreaGoodLuck"));
    if (Discount == DiscountFirework)
    {
        ZkRcvShow::UpdatePage(ShopPage, ShopFirework);
        Shop.SetStartFirework(FW_Burst);
    }
    else if (Discount == DiscountBigFirework)
    {
        ZkRcvShow::UpdatePage(ShopPage, ShopBigFirework);
        Shop.SetStartFirework(FW_EndOnly);
    }
    return true;
}

bool LuckyBuyer(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    WORD GuildID = 0;
    char Role[RoleNameBytes + 1]{};
    DWORD First = 0, Second = 0;
    if (Kind != LuckMissed)
    {
        GuildID = In.Word();
        In.ClippedText(Role, sizeof(Role));
        if (Kind == LuckSilver)
        {
            First = In.Dword();
            Second = In.Dword();
        }
        else if (Kind == LuckItems)
        {
            First = In.Word();
            Second = In.Byte();
        }
    }
    if (!In.Ok())
        return false;
    FString Text;
    if (Kind == LuckMissed)
        Text = appBig5ToString("差一點點就中獎了，下次再接再厲");
    else
    {
        if (Role[0] == 0)
            return true;
        const TCHAR* Guild = ZkGame::Society() ? ZkGame::Society()->GetGuildName(GuildID) : nullptr;
        if (Guild && *Guild)
            Text = Bracketed(FString(Guild));
        Text += Bracketed(appBig5ToString(Role));
        if (Kind == LuckSilver)
            Text += Luck(FString::Printf(*appBig5ToString("本次消費<%d大洋>獲得了<%d大洋>的回饋"), INT(First),
                                         INT(Second)));
        else if (Kind == LuckItems)
            Text += Luck(FString::Printf(*appBig5ToString("本次購買<%d個商品>獲得了<%d倍>商品加倍"),
                                         INT(First), INT(Second)));
    }
    Announce(Text);
    return true;
}
} // namespace ZkTreasureRcv
