// The results of the player's guild requests: founding, disbanding,
// inviting, expelling, leaving, the bulletin, levelling up, titles, ranks,
// abdication, the coffer and the convening orders. Each code has its text;
// codes without one show nothing.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvGuildAllyTexts.h"
#include "society/FXqSocietyMgr.h"
#include "society/GuildAllyCodes.h"
#include "ui/PageParts.h"

#include <iterator>

namespace
{
using namespace ZkGuildAlly;

// The row for code 3 carries the number 10 for its %d, so the player reads that level 10 has not
// been reached. The other rows have no number to fill in.
constexpr FResultText FoundTexts[] = {
    {"創立幫會成功", EShow::White},
    {"幫會名稱重複或不合法！", EShow::Red},
    {"服務器幫會總數已達上限，無法再建立新幫會！", EShow::Red},
    {"等級未滿 %d 級，無法創立！", EShow::Red, 10},
    {"身上金額不足5000金幣，無法創立！", EShow::Red},
    {"已加入幫會，無法另行成立新幫會！", EShow::Red},
};
constexpr FResultText DisbandTexts[] = {
    {"解散幫會成功", EShow::White},
    {"幫會尚有其它成員，無法解散", EShow::Red},
};
// Codes 7 to 10 have empty rows so that 11 and 12, the answers about joining, keep their places.
// Deleting one would move both texts to wrong codes.
constexpr FResultText InviteTexts[] = {
    {"邀請加入幫會成功", EShow::White},
    {"對方已有幫會，無法招收", EShow::Red},
    {"對方拒絕加入幫會", EShow::Red},
    NoPermission,
    {"人數已達上限，無法邀請", EShow::Red},
    {"此人所在場景無法加入幫會", EShow::Red},
    {"此玩家不在線上或不同分流", EShow::Red},
    {nullptr, EShow::Red},
    {nullptr, EShow::Red},
    {nullptr, EShow::Red},
    {nullptr, EShow::Red},
    {"加入幫會成功", EShow::White},
    {"人數已達上限，無法加入", EShow::Red},
};
// Code 3 has no counterpart in the alliance's table: a guild has to leave its alliance before it
// can be disbanded.
constexpr FResultText ResignTexts[] = {
    {"退出幫會成功", EShow::White},
    {"你是幫主，無法退出幫會", EShow::Red},
    InCastleWar,
    {"欲解散幫會請先脫離聯盟", EShow::Red},
};
constexpr FResultText LevelUpTexts[] = {
    {"幫會升級成功", EShow::White},
    {"幫會聲譽不足", EShow::Red},
    {"幫會金庫金錢不足", EShow::Red},
    NoPermission,
};
constexpr FResultText AbdicateTexts[] = {
    {"讓位成功", EShow::White},
    {"繼位者需達10級", EShow::Red},
    {"盟主不可讓位", EShow::Red},
};
constexpr FResultText SOSTexts[] = {
    {"發出幫會召集令成功", EShow::White},
    {"延遲時間不足，請稍後再試!", EShow::Red},
};
// Code 0 has no text, so a rescue that worked shows nothing here. The row must stay, or each
// refusal would show its neighbour's text.
constexpr FResultText RescueTexts[] = {
    {nullptr, EShow::Red},
    {"距離上次召集時間未滿一小時，無法傳送", EShow::Red},
    {"金錢不足99大洋，無法傳送", EShow::Red},
    {"城戰中，無法傳送", EShow::Red},
    {"正在交易，無法傳送", EShow::Red},
    {"正在使用錢莊，無法傳送", EShow::Red},
    {"此場景無法傳送", EShow::Red},
    {"正在參加活動，無法傳送", EShow::Red},
    {"不同場景，無法傳送", EShow::Red},
};
constexpr FResultText BuySOSTexts[] = {
    {"成功購買幫會召集令一張 ", EShow::Red},
    {"大洋不足", EShow::Red},
};

bool FoundResult(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    if (!ShowResult(In, FoundTexts, Code))
        return false;
    // The gift of the convening order is announced only for code 0, after the ordinary success
    // text.
    if (Code == 0)
        Hud(EShow::White, Big5("系統為慶祝貴幫成立特贈送<幫會召集令>使用權限一天！"));
    return true;
}

// Leaving the guild empties its message board.
bool ResignResult(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    if (!ShowResult(In, ResignTexts, Code))
        return false;
    // These steps are why leaving has its own handler instead of ResultOnly: a refusal must leave
    // the menu and the message board as they are.
    if (Code == 0)
    {
        Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Membership);
        // The slot for this handler is run without HasSociety, so the society may be absent and is
        // checked here.
        if (ZkGame::Society())
            ZkGame::Society()->ClearGuildMsg();
    }
    return true;
}

// Every rescue answer carries the server's time of the answer.
bool RescueResult(FZkGameMgr&, FPacketReader& In)
{
    // ShowResult is not used because the time follows the code. Code and time are read completely
    // first, so a payload that ends early shows no text and stores no time.
    const BYTE Code = In.Byte();
    _XQ_ServerTime Time{};
    // The year takes two bytes and the other four fields one each, which makes seven bytes
    // together with the code.
    Time.Year = In.Word();
    Time.Month = In.Byte();
    Time.Day = In.Byte();
    Time.Hour = In.Byte();
    Time.Minute = In.Byte();
    if (!In.Ok())
        return false;
    // The range is tested before the table is read. Code 9 lies past the last row and code 0 has a
    // null text; both show nothing.
    if (Code < std::size(RescueTexts) && RescueTexts[Code].Text)
        Hud(EShow::Red, Big5(RescueTexts[Code].Text));
    // The time is passed on for refusals as well as for success, and also for codes without a
    // text.
    if (ZkGame::Society())
        ZkGame::Society()->UpdateLastRescueTime(Time);
    return true;
}

bool BuySOSResult(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    // ResultOnly takes just the table, so this handler exists to pass the extra 5.f to ShowResult.
    return ShowResult(In, BuySOSTexts, Code, 5.f);
}

// A deposit or withdrawal goes to the chat as well when it succeeded.
bool CofferResult(FPacketReader& In, bool bDeposit)
{
    const BYTE Code = In.Byte();
    // The amount is read for refusals too, although only success shows it. A refusal without these
    // four bytes is therefore rejected as too short.
    const DWORD Amount = In.Dword();
    if (!In.Ok())
        return false;
    if (Code == 0)
    {
        const FString Text =
            FString::Printf(*Big5(bDeposit ? "成功將%s存入幫會金庫" : "成功從幫會金庫提出%s"),
                            ZkGame::FormatMoney(Amount, true));
        Chat(Text);
        Hud(EShow::White, Text);
        return true;
    }
    // Each refusal belongs to one direction. CofferFull is shown for a deposit only, CofferNoRight
    // and CofferShort for a withdrawal only; any other pairing shows nothing and still counts as
    // handled.
    const char* Refusal = nullptr;
    if (bDeposit && Code == GuildAllyCode::CofferFull)
        Refusal = "幫會金庫金錢已達上限";
    else if (!bDeposit && Code == GuildAllyCode::CofferNoRight)
        Refusal = "你無執行此功能的權限";
    else if (!bDeposit && Code == GuildAllyCode::CofferShort)
        Refusal = "幫會金庫金錢不足";
    if (Refusal)
        Hud(EShow::Red, Big5(Refusal));
    return true;
}
// The slot's handler type has no room for the direction, so this function and WithdrawalResult
// each fix it for CofferResult.
bool DepositResult(FZkGameMgr&, FPacketReader& In)
{
    return CofferResult(In, true);
}
bool WithdrawalResult(FZkGameMgr&, FPacketReader& In)
{
    return CofferResult(In, false);
}
} // namespace

void FZKNetRcv::Rcv_Guild_ApplyBrandNewResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_ApplyBrandNewResult"), Payload, &FoundResult);
}

void FZKNetRcv::Rcv_Guild_DisbandResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_DisbandResult"), Payload, &ResultOnly<DisbandTexts>);
}

void FZKNetRcv::Rcv_Guild_InviteResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_InviteResult"), Payload, &ResultOnly<InviteTexts>);
}

void FZKNetRcv::Rcv_Guild_Expel(const char* Payload)
{
    // The expulsion, bulletin, title and rank tables come from the shared texts and serve the
    // alliance results as well.
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_Expel"), Payload, &ResultOnly<ExpelTexts>);
}

void FZKNetRcv::Rcv_Guild_Resign(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_Resign"), Payload, &ResignResult);
}

void FZKNetRcv::Rcv_Guild_AlterBulletin(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_AlterBulletin"), Payload, &ResultOnly<BulletinTexts>);
}

void FZKNetRcv::Rcv_Guild_LevelUp(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_LevelUp"), Payload, &ResultOnly<LevelUpTexts>);
}

void FZKNetRcv::Rcv_Guild_CoferTitle(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_CoferTitle"), Payload, &ResultOnly<TitleTexts>);
}

void FZKNetRcv::Rcv_Guild_CoferRank(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_CoferRank"), Payload, &ResultOnly<RankTexts>);
}

void FZKNetRcv::Rcv_Guild_Abdicate(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_Abdicate"), Payload, &ResultOnly<AbdicateTexts>);
}

// Only the deposit (21) and the withdrawal (22) have results.
void FZKNetRcv::Rcv_Guild_Coffer(BYTE Kind, const char* Payload)
{
    const auto Sub = static_cast<EGuildAllySub>(Kind);
    // For any other kind the function returns without reading the payload or showing anything.
    if (Sub == EGuildAllySub::CofferDeposit || Sub == EGuildAllySub::CofferWithdrawal)
        ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Guild_Coffer"), Payload,
                     Sub == EGuildAllySub::CofferDeposit ? &DepositResult : &WithdrawalResult);
}

void FZKNetRcv::Rcv_Guild_SOSResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Guild_SOSResult"), Payload, &ResultOnly<SOSTexts>);
}

void FZKNetRcv::Rcv_RescureGuildMemberResult(const char* Payload)
{
    // No HasSociety is passed, since RescueResult checks the society itself. A refusal is thus
    // still shown when there is no society to keep the time.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_RescureGuildMemberResult"), Payload, &RescueResult);
}

void FZKNetRcv::Rcv_BuyGuildSOSResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_BuyGuildSOSResult"), Payload, &BuySOSResult);
}
