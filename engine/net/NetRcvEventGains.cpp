// The event family's gains of a quest: experience, points, money, reputation
// and contribution, each one number in a chat line of kind 0, and the
// reward rate with its money, also shown on the HUD.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvEventParts.h"

namespace ZkEventRcv
{
namespace
{
// How a gain's number is put into its text.
enum class EGainForm : BYTE
{
    Unsigned, // "%u"
    Signed,   // "%d"
    Money,    // "%s" with the money text
};
struct FGain
{
    EEventMiscSub Sub;
    INT Width; // bytes of the number
    EGainForm Form;
    const char* Format;
};
const FGain Gains[] = {
    {EEventMiscSub::GainExp, 4, EGainForm::Unsigned, "任務獲得經驗值%u。"},
    {EEventMiscSub::GainPoints, 4, EGainForm::Unsigned, "任務獲得武點%u。"},
    {EEventMiscSub::GainMoney, 4, EGainForm::Money, "任務獲得金錢%s。"},
    {EEventMiscSub::SpendMoney, 4, EGainForm::Money, "任務扣除金錢%s。"},
    // Left to us: the sect reputation's line, in the style of its neighbours.
    {EEventMiscSub::GainSectReputation, 2, EGainForm::Signed, "任務獲得門派聲望%d。"},
    {EEventMiscSub::GainMasterPoints, 1, EGainForm::Signed, "師父獲得師道值%d。"},
    {EEventMiscSub::GainGuildReputation, 4, EGainForm::Signed, "幫會聲望提升%d。"},
    {EEventMiscSub::GainContribution, 2, EGainForm::Signed, "聲望貢獻增加%d。"},
};
const BYTE SupplementBonus = 1;

FString MoneyText(DWORD Money)
{
    return FString(ZkGame::FormatMoney(Money, true));
}

DWORD ReadNumber(FPacketReader& In, INT Width)
{
    return Width == 1 ? In.Byte() : Width == 2 ? In.Word() : In.Dword();
}

FString GainText(const FGain& Gain, DWORD Number)
{
    const FString Format = appBig5ToString(Gain.Format);
    switch (Gain.Form)
    {
    case EGainForm::Unsigned:
        return FString::Printf(*Format, Number);
    case EGainForm::Signed:
        return FString::Printf(*Format, static_cast<INT>(Number));
    case EGainForm::Money:
        return FString::Printf(*Format, *MoneyText(Number));
    }
    return FString();
}

bool BonusMoney(FPacketReader& In)
{
    const DWORD Money = In.Dword();
    const BYTE Supplement = In.Byte();
    if (!In.Ok())
        return false;
    const FString Amount = MoneyText(Money);
    ChatLine(Supplement == SupplementBonus
                 ? FString::Printf(*appBig5ToString("%s獲得%s。"), *appBig5ToString("補單"), *Amount)
                 : FString::Printf(*appBig5ToString("獲得 %s"), *Amount),
             0);
    return true;
}
} // namespace

bool Gain(FZkGameMgr&, FPacketReader& In)
{
    if (In.SubID() == BYTE(EEventMiscSub::GainBonusMoney))
        return BonusMoney(In);
    for (const FGain& Gain : Gains)
        if (BYTE(Gain.Sub) == In.SubID())
        {
            const DWORD Number = ReadNumber(In, Gain.Width);
            if (!In.Ok())
                return false;
            ChatLine(GainText(Gain, Number), 0);
            return true;
        }
    return true;
}

bool RewardRate(FZkGameMgr&, FPacketReader& In)
{
    const WORD Rate = In.Word();
    const DWORD Money = In.Dword();
    if (!In.Ok())
        return false;
    const FString RateText = FString::Printf(*appBig5ToString("取得倍率:%.1f倍"), Rate * 0.1);
    const FString Amount = FString::Printf(*appBig5ToString("獲得 %s"), *MoneyText(Money));
    ChatLine(RateText, 0);
    if (!ZkUi::Present())
        return true;
    ZkUi::NoticeHud(5.f, RateText);
    ZkUi::NoticeHud(5.f, Amount);
    return true;
}
} // namespace ZkEventRcv
