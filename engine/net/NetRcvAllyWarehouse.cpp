// The alliance warehouse and donations as the server answers them: the
// result of a donation, of storing and taking out money and items, of
// setting a member's warehouse right, and the notice of a right granted.
// They only tell the player; the warehouse's items, money and rights reach
// the society manager with the alliance records.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/FXqSocietyMgr.h"
#include "society/GuildAllyCodes.h"

#include <span>

namespace
{
using namespace ZkGuildAlly;

constexpr FResultText DonateTexts[] = {{"上貢聯盟成功", EShow::White}};
constexpr FResultText StoreItemTexts[] = {
    {"存入成功", EShow::White},
    {"資料錯誤", EShow::White},
    {"身上數量不足", EShow::White},
};
constexpr FResultText TakeOutItemTexts[] = {
    {"取出成功", EShow::White},
    {"資料錯誤", EShow::White},
    {"身上負重不足", EShow::White},
    {"您的權限不足", EShow::White},
};
// Result 0 of the money answers carries the amount (its text is built
// from it); the other results have a text of their own.
constexpr FResultText StoreMoneyTexts[] = {
    {nullptr, EShow::White},
    {"聯盟倉庫金額已達上限", EShow::White},
};
constexpr FResultText TakeOutMoneyTexts[] = {
    {nullptr, EShow::White},
    {"您沒有權限", EShow::White},
    {"聯盟倉庫金額餘額不足", EShow::White},
};
constexpr FResultText PowerRefusals[] = {
    {nullptr, EShow::White},
    {"您不是聯盟的成員", EShow::White},
    {"<聯倉權限>設定的人數已達上限", EShow::White},
};
const FLOAT PowerSeconds = 5.f;

// A money answer: the refusal's text, or on success the amount in Pattern.
bool MoneyResult(FPacketReader& In, std::span<const FResultText> Refusals, const char* Pattern)
{
    BYTE Code = 0;
    if (!ShowResult(In, Refusals, Code))
        return false;
    if (Code != 0)
        return true;
    const DWORD Amount = In.Dword();
    if (!In.Ok())
        return false;
    Hud(EShow::White, FString::Printf(*Big5(Pattern), ZkGame::FormatMoney(Amount, true)));
    return true;
}

bool StoreMoney(FZkGameMgr&, FPacketReader& In)
{
    return MoneyResult(In, StoreMoneyTexts, "成功存入%s到聯盟倉庫");
}

bool TakeOutMoney(FZkGameMgr&, FPacketReader& In)
{
    return MoneyResult(In, TakeOutMoneyTexts, "成功從聯盟倉庫領出%s");
}

// The leader set or cancelled a member's warehouse right (action 1 or 2).
bool PowerSetting(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    if (!ShowResult(In, PowerRefusals, Code, PowerSeconds))
        return false;
    const BYTE Action = In.Byte();
    if (Code != 0)
        return true;
    if (!In.Ok())
        return false;
    const char* Text = Action == GuildAllyCode::WarehouseRightSet         ? "<聯倉權限>的設定已完成"
                       : Action == GuildAllyCode::WarehouseRightCancelled ? "完成<聯倉權限取消>的設定"
                                                                          : nullptr;
    if (!Text)
        return true;
    Hud(EShow::White, Big5(Text), PowerSeconds);
    Chat(Big5(Text));
    return true;
}

// A member was granted the right: the alliance is told who.
bool PowerGranted(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    const FXQ_AllyMemberDatum* Member = ZkGame::Society()->GetAllyMemberDatumByRoleID(RoleID);
    if (!Member)
        return true;
    INT Length = 0;
    while (Length < FXQ_AllyMemberDatum::NAME_LEN && Member->Name[Length])
        Length++;
    const FString Name(Length, Member->Name);
    Chat(FString::Printf(*Big5("恭喜%s榮獲聯盟倉庫提領權限！"), *Name));
    return true;
}
} // namespace

void FZKNetRcv::Rcv_Ally_Donate(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_Donate"), Payload, &ResultOnly<DonateTexts>);
}

void FZKNetRcv::Rcv051_82_WarehousePower(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv051_82_WarehousePower"), Payload, &PowerSetting);
}

void FZKNetRcv::Rcv051_85_WarehousePower(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv051_85_WarehousePower"), Payload, &PowerGranted, &HasSociety);
}

void FZKNetRcv::Rcv_AWH_StoreMoney(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AWH_StoreMoney"), Payload, &StoreMoney, &HasSociety);
}

void FZKNetRcv::Rcv_AWH_TakeOutMoney(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AWH_TakeOutMoney"), Payload, &TakeOutMoney, &HasSociety);
}

void FZKNetRcv::Rcv_AWH_StoreItem(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AWH_StoreItem"), Payload, &ResultOnly<StoreItemTexts>);
}

void FZKNetRcv::Rcv_AWH_TakeOutItem(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AWH_TakeOutItem"), Payload, &ResultOnly<TakeOutItemTexts>);
}
