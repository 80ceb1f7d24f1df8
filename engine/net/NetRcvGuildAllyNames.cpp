// Renames and the guild salary: the results of renaming a guild, an
// alliance or the own role, the rename by item told to the members, the
// salary's claim state and online time, its multipliers and the result of
// a claim.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvGuildAllyParts.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"
#include "society/GuildAllyCodes.h"
#include "society/GuildNotices.h"
#include "society/SocietyPageCodes.h"

#include <optional>
#include <span>

namespace
{
using namespace ZkGuildAlly;

const TCHAR* const SocietyPage = TEXT("ZKGUI.JQ_Society");
// Both the pairs read from the payload and the slots written in the society manager are counted by
// this, so it is part of the wire layout: 8 pairs of a word and a byte, 24 bytes after the flag.
const INT SalaryMultipliers = 8;

// The row is the result code, so the order must follow the server's codes: code 1 shows the second
// text.
constexpr FResultText OrganNameTexts[] = {
    {"修改名稱成功", EShow::Box},
    {"名稱不合法", EShow::Box},
    {"天地鎖密碼錯誤", EShow::Box},
};
constexpr FResultText RoleNameTexts[] = {
    {"修改名稱成功", EShow::Box},   {"名稱重覆，請重新輸入", EShow::Box}, {"你的名稱並沒有重覆", EShow::Box},
    {"天地鎖密碼錯誤", EShow::Box}, {"名稱不合法", EShow::Box},
};
// Row 0 has no text because a success carries more fields; ItemRename builds its own chat line
// from them.
constexpr FResultText ItemRenameTexts[] = {
    {nullptr, EShow::White},
    {"密碼錯誤!", EShow::White},
    {"新名稱不合法", EShow::White},
};
// The null first row keeps a granted claim silent here, since GainSalaryResult composes that text
// from the coins and the item. Codes 1 to 7 each have a refusal text.
constexpr FResultText ClaimRefusals[] = {
    {nullptr, EShow::Box},    {"沒有幫會", EShow::Box},     {"非領獎時間", EShow::Box},
    {"已經領過", EShow::Box}, {"時數不足", EShow::Box},     {"等級不符", EShow::Box},
    {"名聲不符", EShow::Box}, {"空間負重不足", EShow::Box},
};

// Reads the code of a result whose success (code 0) carries more fields.
// Empty when the success follows; otherwise what the handler returns: true
// once a refusal's text is shown, false when the code byte is missing.
std::optional<bool> Refused(FPacketReader& In, std::span<const FResultText> Refusals, FLOAT Seconds = 3.f)
{
    BYTE Code = 0;
    if (!ShowResult(In, Refusals, Code, Seconds))
        return false;
    // The code decides, not whether a text was found: code 9 against an 8-row table shows nothing
    // but still ends the handler, so no success fields are read from a refusal.
    if (Code != 0)
        return true;
    return std::nullopt;
}

// A rename by item: the members are told who renamed their guild or
// alliance; the new names arrive with the guild and alliance records.
bool ItemRename(FZkGameMgr&, FPacketReader& In)
{
    // An engaged optional holds the handler's own return value, so even an engaged false must end
    // the function here. The refusal texts stay for 5 seconds instead of the default 3.
    if (const std::optional<bool> Done = Refused(In, ItemRenameTexts, 5.f))
        return *Done;
    const BYTE Kind = In.Byte();
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    // A role whose name can't be found gives no line to print, yet the payload was read in full,
    // so the handler still reports success.
    const char* Name = ZkGame::Roles()->GetNamebyRoleID(RoleID);
    if (!Name || !*Name)
        return true;
    const FXqSocietyMgr& Society = *ZkGame::Society();
    // The kind picks the guild or the alliance, and the matching ID must not be 0. A player
    // without one, or a kind that is neither, gets no chat line.
    if (Kind == GuildAllyCode::RenamedGuild && Society.RoleGuild.GuildID)
        Chat(FString::Printf(*Big5("<%s>將幫會名稱更改為<%s>"), *Big5(Name), Society.RoleGuild.Name),
             GuildUi::GuildLine);
    else if (Kind == GuildAllyCode::RenamedAlly && Society.RoleAlly.AllyID)
        Chat(FString::Printf(*Big5("<%s>將聯會名稱更改為<%s>"), *Big5(Name), Society.RoleAlly.Name),
             GuildUi::AllyLine);
    return true;
}

// Stores the claim state and the online time, then refreshes the salary page, which comes last so
// that it follows the new values.
bool GainSalary(FZkGameMgr&, FPacketReader& In)
{
    const BYTE State = In.Byte();
    const DWORD OnlineTime = In.Dword();
    // One check after both reads is enough to keep a short payload from changing the manager.
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    Society.SetMySalaryState(State != 0);
    Society.SetSalaryOnLineTime();
    Society.SetThisMonthSalaryOnLineTime(OnlineTime);
    Refresh(SocietyPage, SocietyPageCode::GuildSalary);
    return true;
}

// Reads a flag and, when it is not 0, the full set of multipliers. With flag 0 nothing more is
// read and the stored multipliers stay as they were.
bool GainDblSalary(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    if (!Flag)
        return true;
    // The pairs are gathered in local arrays first, so a payload that breaks off in the fifth pair
    // leaves all stored slots untouched instead of replacing four of them.
    WORD IDs[SalaryMultipliers];
    BYTE Counts[SalaryMultipliers];
    for (INT i = 0; i < SalaryMultipliers; i++)
    {
        IDs[i] = In.Word();
        Counts[i] = In.Byte();
    }
    if (!In.Ok())
        return false;
    for (INT i = 0; i < SalaryMultipliers; i++)
        ZkGame::Society()->SetSalaryDblData(i, IDs[i], Counts[i]);
    return true;
}

// Handles the answer to a claim: a refusal ends in Refused, while a success goes on with the
// coins, an item ID and its count.
bool GainSalaryResult(FZkGameMgr&, FPacketReader& In)
{
    if (const std::optional<bool> Done = Refused(In, ClaimRefusals))
        return *Done;
    const DWORD Coins = In.Dword();
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    const FString Salary = FString::Printf(*Big5("領取薪資 %d枚銀幣"), Coins);
    // Item ID 0 means a salary of coins alone. Otherwise the item is appended to the coin text:
    // 500 coins and 3 of an item give "領取薪資 500枚銀幣，" followed by the item's name and "3個".
    if (ItemID == 0)
        Hud(EShow::Box, Salary);
    else if (const char* ItemName = ZkGame::Items() ? ZkGame::Items()->GetItemName(ItemID) : nullptr)
        Hud(EShow::Box, FString::Printf(*Big5("%s，%s%d個"), *Salary, *Big5(ItemName), Count));
    // Sets the same state that GainSalary takes from a nonzero byte, so the page shows the claim
    // without waiting for another state message.
    ZkGame::Society()->SetMySalaryState(true);
    Refresh(SocietyPage, SocietyPageCode::GuildSalary);
    return true;
}
} // namespace

// Kept outside the unnamed namespace because the shared header declares it for other handlers. It
// touches no manager, so its slot passes no condition.
bool ZkRcvChangeMyNameResult(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    return ShowResult(In, RoleNameTexts, Code);
}

void FZKNetRcv::Rcv_ChangeGuildNameResult(const char* Payload)
{
    // Guild and alliance renames share one table through the ResultOnly template, and neither
    // changes the stored name.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv051_27_ChangeGuildNameResult"), Payload, &ResultOnly<OrganNameTexts>);
}

void FZKNetRcv::Rcv051_80_ChangeAllyNameResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv051_80_ChangeAllyNameResult"), Payload, &ResultOnly<OrganNameTexts>);
}

void FZKNetRcv::Rcv032_26_ChangeMyNameResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv032_26_ChangeMyNameResult"), Payload, &ZkRcvChangeMyNameResult);
}

void FZKNetRcv::Rcv051_231_ItemChangeAllyGuildNameResult(const char* Payload)
{
    // ItemRename dereferences both the society and the role manager without checking, so this
    // condition must stay with it.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv051_231_ItemChangeAllyGuildNameResult"), Payload, &ItemRename,
                 &HasSocietyAndRoles);
}

void FZKNetRcv::Rcv_GainSalary(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GainSalary"), Payload, &GainSalary, &HasSociety);
}

void FZKNetRcv::Rcv_GainSalaryResult(const char* Payload)
{
    // The claim handler uses the society manager unchecked but tests the item manager itself, so
    // HasSociety is the only condition given.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GainSalaryResult"), Payload, &GainSalaryResult, &HasSociety);
}

void FZKNetRcv::Rcv_GainDblSalary(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GainDblSalary"), Payload, &GainDblSalary, &HasSociety);
}
