// The results of the player's alliance requests: founding, disbanding,
// inviting, expelling, leaving, the bulletin, levelling up, titles, ranks
// and abdication. None of them changes the alliance model.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "net/NetRcvGuildAllyTexts.h"

namespace
{
using namespace ZkGuildAlly;

// Stands for code 3 in both InviteTexts and LevelUpTexts, so a change to it shows in both.
constexpr FResultText NoPermissionToDo{"你無此執行此功能的權限", EShow::Red};
constexpr FResultText NeedTeam{"需組隊2-3人", EShow::Red};

// The place of a row is the result code it answers, so rows must not be reordered or removed.
// NeedTeam stands twice because codes 6 and 7 share one text.
constexpr FResultText FoundTexts[] = {
    {"創立聯盟成功", EShow::White},
    {"聯盟名稱重複或不合法！", EShow::Red},
    {"服務器聯盟總數已達上限，無法再建立新聯盟！", EShow::Red},
    {"隊長幫會需滿五級，成員幫會需滿三級", EShow::Red},
    {"身上金額不足，無法創立！", EShow::Red},
    {"已加入聯盟，無法另行成立新聯盟！", EShow::Red},
    NeedTeam,
    NeedTeam,
    {"需皆為幫主", EShow::Red},
};
constexpr FResultText DisbandTexts[] = {
    {"解散聯盟成功", EShow::White},
    {"聯盟尚有其它成員，無法解散", EShow::Red},
};
// The three rows without a text answer codes 8 to 10. They hold the places so that joining stays
// at 11 and the full alliance at 12.
constexpr FResultText InviteTexts[] = {
    {"邀請加入聯盟成功", EShow::White},
    {"對方已有聯盟，無法招收", EShow::Red},
    {"對方拒絕加入聯盟", EShow::Red},
    NoPermissionToDo,
    {"對方資格不符", EShow::Red},
    {"幫會數量已達上限，無法招收", EShow::Red},
    {"對方幫會等級不足", EShow::Red},
    {"此玩家不在線上或不同分流", EShow::Red},
    {nullptr, EShow::Red},
    {nullptr, EShow::Red},
    {nullptr, EShow::Red},
    {"加入聯盟成功", EShow::Red},
    {"人數已達上限，無法加入", EShow::Red},
};
// Code 2 takes its text from the shared header, as it does in the guild's table for leaving.
constexpr FResultText ResignTexts[] = {
    {"退出聯盟成功", EShow::White},
    {"你是盟主，請先確認繼位者", EShow::Red},
    InCastleWar,
};
constexpr FResultText LevelUpTexts[] = {
    {"聯盟升級成功", EShow::White},
    {"聯盟的聲譽不足", EShow::Red},
    {"聯盟金庫金錢不足", EShow::Red},
    NoPermissionToDo,
};
constexpr FResultText AbdicateTexts[] = {
    {"讓位成功", EShow::White},
    {"繼位者須為幫主且滿30級", EShow::Red},
};

bool FoundResult(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    // ShowResult reads the code, shows its text and hands the code back. A false result ends the
    // handler before the code is used.
    if (!ShowResult(In, FoundTexts, Code))
        return false;
    // Only a successful founding adds this second message, in a box, about the gold taken from the
    // team leader.
    if (Code == 0)
        Hud(EShow::Box, Big5("創立聯盟成功：已從隊長身上扣除10萬金幣"));
    return true;
}
} // namespace

void FZKNetRcv::Rcv_Ally_ApplyBrandNewResult(const char* Payload)
{
    // No HasSociety is passed here or below, because these handlers only show texts and do not
    // touch the society.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_ApplyBrandNewResult"), Payload, &FoundResult);
}

void FZKNetRcv::Rcv_Ally_DisbandResult(const char* Payload)
{
    // The table is a template argument, so each table gets a handler function of its own whose
    // address fits the slot. This needs the tables to be constexpr at namespace scope.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_DisbandResult"), Payload, &ResultOnly<DisbandTexts>);
}

void FZKNetRcv::Rcv_Ally_InviteResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_InviteResult"), Payload, &ResultOnly<InviteTexts>);
}

void FZKNetRcv::Rcv_Ally_Expel(const char* Payload)
{
    // ExpelTexts is not defined here but comes from the shared texts. The guild's expulsion uses
    // the same table, so an edit changes the messages of both.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_Expel"), Payload, &ResultOnly<ExpelTexts>);
}

void FZKNetRcv::Rcv_Ally_Resign(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_Resign"), Payload, &ResultOnly<ResignTexts>);
}

void FZKNetRcv::Rcv_Ally_AlterBulletin(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_AlterBulletin"), Payload, &ResultOnly<BulletinTexts>);
}

void FZKNetRcv::Rcv_Ally_LevelUp(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_LevelUp"), Payload, &ResultOnly<LevelUpTexts>);
}

void FZKNetRcv::Rcv_Ally_CoferTitle(const char* Payload)
{
    // Titles, like ranks and the bulletin, also use a table shared with the guild results.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_CoferTitle"), Payload, &ResultOnly<TitleTexts>);
}

void FZKNetRcv::Rcv_Ally_CoferRank(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_CoferRank"), Payload, &ResultOnly<RankTexts>);
}

void FZKNetRcv::Rcv_Ally_Abdicate(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_Abdicate"), Payload, &ResultOnly<AbdicateTexts>);
}
