// A player's application to a guild and the guild leaders' side of it: the
// result of applying, the replacement of an earlier application, the list
// of applications and the answers to agreeing or rejecting one.
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "net/NetRcvGuildApplyParts.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"

namespace
{
using namespace ZkGuildAlly;
using ZkGuildApply::FWireText;

// Yes to the replacement question: the earlier application is cancelled;
// its confirmation applies again.
void CancelEarlierGuildApplication()
{
    if (UZKNet* N = Net())
        N->Send_CancelApplyJoinGuild();
}

constexpr ZkGuildApply::FApplyRefusal Refusals[] = {
    {nullptr, false},           // done
    {"已有幫會無法申請", true}, // the player has a guild
    {"申請名額已滿", true},     // the guild takes no more
};
const ZkGuildApply::FApplySide GuildSide{
    &FXqSocietyMgr::RequestedGuildID,
    &FXqSocietyMgr::AppliedGuildID,
    [](FXqSocietyMgr& S, WORD ID) { return S.GetGuildName(ID); },
    "成功申請加入%s幫會，等候對方審核",
    TEXT("ZKGUI.JQ_Guild_Brief"),
    3,
    "已申請加入%s幫會|若申請%s幫會將取消先前申請",
    &CancelEarlierGuildApplication,
    Refusals,
    &UZKNet::Send_ApplyJoinGuild,
};

// The whole list is read before any of it is kept: a list that does not fit
// changes nothing.
bool QueryApplication(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    if (Count > FXQ_RoleGuildDatum::APPLICATIONS)
        return true;
    FJQ_ApplyMember Read[FXQ_RoleGuildDatum::APPLICATIONS]{};
    for (INT i = 0; i < Count; i++)
    {
        Read[i].RoleID = In.Dword();
        FWireText Name;
        Name.Read(In);
        Name.Store(Read[i].Name);
        Read[i].ValueA = In.Word();
        Read[i].ValueB = In.Word();
        Read[i].ValueC = In.Byte();
    }
    if (!In.Ok())
        return false;
    FXqSocietyMgr& S = *ZkGame::Society();
    for (INT i = 0; i < FXQ_RoleGuildDatum::APPLICATIONS; i++)
        S.SetApplyListData(i, Read[i]);
    Refresh(TEXT("ZKGUI.JQ_Society"), SocietyPageCode::GuildApplications);
    return true;
}

// The name of the selected application; none while nothing is selected.
FString SelectedApplicant(FXqSocietyMgr& S)
{
    if (S.GuildApplySelect >= FXQ_RoleGuildDatum::APPLICATIONS)
        return FString();
    return ZkGuildApply::FieldName(S.GetGuildApplyDatum(S.GuildApplySelect).Name);
}

bool CheckApplicationAgree(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[] = {nullptr, "權限不足", "幫會人數已滿", "%s已有幫會",
                                        "%s不在申請名單內"};
    BYTE Code = 0;
    return ZkGuildApply::ShowNamedResult(In, Texts, Code, SelectedApplicant(*ZkGame::Society()));
}

bool CheckApplicationReject(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[] = {nullptr, "權限不足"};
    FXqSocietyMgr& S = *ZkGame::Society();
    return ZkGuildApply::ShowRejectResult(In, Texts, SelectedApplicant(S), S.GuildApplySelect);
}
} // namespace

void FZKNetRcv::Rcv_ApplyJoinGuild(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_ApplyJoinGuild"), Payload, &ZkGuildApply::ApplyResult<GuildSide>,
                 &HasSociety);
}

void FZKNetRcv::Rcv_QueryApplication(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_QueryApplication"), Payload, &QueryApplication, &HasSociety);
}

void FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess"), Payload,
                 &ZkGuildApply::CancelApplyResult<GuildSide>, &HasSociety);
}

void FZKNetRcv::Rcv_CheckApplicationAgree(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CheckApplicationAgree"), Payload, &CheckApplicationAgree, &HasSociety);
}

void FZKNetRcv::Rcv_CheckApplicationReject(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CheckApplicationReject"), Payload, &CheckApplicationReject,
                 &HasSociety);
}
