// A guild's application to an alliance and the alliance leaders' side of
// it: the result of applying, the replacement of an earlier application,
// the list of applying guilds and the answers to agreeing or rejecting one.
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "net/NetRcvGuildApplyParts.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"

#include <cstring>

namespace
{
using namespace ZkGuildAlly;
using ZkGuildApply::FWireText;

// Yes to the replacement question: the earlier application is cancelled;
// its confirmation applies again.
void CancelEarlierAllyApplication()
{
    if (UZKNet* N = Net())
        N->Send_CancelApplyJoinAlly();
}

constexpr ZkGuildApply::FApplyRefusal Refusals[] = {
    {nullptr, false},                // done
    {"已有聯盟無法申請", true},      // the guild has an alliance
    {"申請名額已滿", true},          // the alliance takes no more
    {"幫主或副幫主方可申請", false}, // not a guild leader
    {"沒有幫會", false},             // no guild
};
const ZkGuildApply::FApplySide AllySide{
    &FXqSocietyMgr::RequestedAllyID,
    &FXqSocietyMgr::AppliedAllyID,
    [](FXqSocietyMgr& S, WORD ID) -> const TCHAR* { return S.GetAllyName(ID); },
    "成功申請加入%s聯盟，等候對方審核",
    TEXT("ZKGUI.JQ_Ally_Brief"),
    5,
    "已申請加入%s聯盟|若申請%s聯盟將取消先前申請",
    &CancelEarlierAllyApplication,
    Refusals,
    &UZKNet::Send_ApplyJoinAlly,
};

// The whole list is read before any of it is kept: a list that does not fit
// changes nothing.
bool QueryAllyApplication(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    if (Count > ALLY_MAX_APPLIES)
        return true;
    FXQ_AllyApplyDatum Read[ALLY_MAX_APPLIES]{};
    for (INT i = 0; i < Count; i++)
    {
        Read[i].GuildID = In.Word();
        for (BYTE& Value : Read[i].Value)
            Value = In.Byte();
        FWireText Name;
        Name.Read(In);
        Name.Store(Read[i].GuildName);
    }
    if (!In.Ok())
        return false;
    std::memcpy(ZkGame::Society()->AllyApplyList, Read, sizeof(Read));
    Refresh(TEXT("ZKGUI.JQ_Society"), SocietyPageCode::AllyApplications);
    return true;
}

// The guild name of the selected application; none while nothing is
// selected.
FString SelectedGuild(const FXqSocietyMgr& S)
{
    if (S.AllyApplySelect >= ALLY_MAX_APPLIES)
        return FString();
    return ZkGuildApply::FieldName(S.AllyApplyList[S.AllyApplySelect].GuildName);
}

bool CheckAllyApplicationAgree(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[] = {nullptr, "權限不足", "聯盟幫會數已滿", "%s已有聯盟",
                                        "%s不在申請名單內"};
    BYTE Code = 0;
    return ZkGuildApply::ShowNamedResult(In, Texts, Code, SelectedGuild(*ZkGame::Society()));
}

bool CheckAllyApplicationReject(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[] = {nullptr, "權限不足", nullptr, "%s不在申請名單內"};
    FXqSocietyMgr& S = *ZkGame::Society();
    return ZkGuildApply::ShowRejectResult(In, Texts, SelectedGuild(S), S.AllyApplySelect);
}
} // namespace

void FZKNetRcv::Rcv_QueryAllyApplication(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_QueryAllyApplication"), Payload, &QueryAllyApplication, &HasSociety);
}

void FZKNetRcv::Rcv_ApplyJoinAlly(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_ApplyJoinAlly"), Payload, &ZkGuildApply::ApplyResult<AllySide>,
                 &HasSociety);
}

void FZKNetRcv::Rcv_CancelApplyJoinAllySuccess(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CancelApplyJoinAllySuccess"), Payload,
                 &ZkGuildApply::CancelApplyResult<AllySide>, &HasSociety);
}

void FZKNetRcv::Rcv_CheckAllyApplicationAgree(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CheckAllyApplicationAgree"), Payload, &CheckAllyApplicationAgree,
                 &HasSociety);
}

void FZKNetRcv::Rcv_CheckAllyApplicationReject(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CheckAllyApplicationReject"), Payload, &CheckAllyApplicationReject,
                 &HasSociety);
}
