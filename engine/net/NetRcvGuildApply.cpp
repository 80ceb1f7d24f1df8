// A player's application to a guild and the guild leaders' side of it: the
// result of applying, the replacement of an earlier application, the list
// of applications and the answers to agreeing or rejecting one.
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvGuildApplyParts.h"
#include "net/PacketReader.h"
#include "society/FXqSocietyMgr.h"

namespace
{
using namespace ZkGuildAlly;
using ZkGuildApply::FWireText;

enum
{
    APPLY_Done = 0,
    APPLY_HasGuild = 1,
    APPLY_Full = 2,
    APPLY_Earlier = 3,
};

// Yes to the replacement question: the earlier application is cancelled;
// its confirmation applies again.
void CancelEarlierGuildApplication()
{
    if (UZKNet* N = Net())
        N->Send_CancelApplyJoinGuild();
}

bool ApplyJoinGuild(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    const WORD Earlier = Code == APPLY_Earlier ? In.Word() : 0;
    if (!In.Ok())
        return false;
    FXqSocietyMgr& S = Society(Mgr);
    switch (Code)
    {
    case APPLY_Done:
        S.AppliedGuildID = S.RequestedGuildID;
        S.RequestedGuildID = 0;
        Hud(EShow::Yellow, FString::Printf(*Big5("成功申請加入%s幫會，等候對方審核"),
                                           *FString(S.GetGuildName(S.AppliedGuildID))));
        if (GGUIController)
            GGUIController->eventCloseZKMenu(FString(TEXT("ZKGUI.JQ_Guild_Brief")));
        break;
    case APPLY_HasGuild:
    case APPLY_Full:
        Hud(EShow::Red, Big5(Code == APPLY_HasGuild ? "已有幫會無法申請" : "申請名額已滿"));
        S.RequestedGuildID = 0;
        break;
    case APPLY_Earlier:
    {
        const FString EarlierName(S.GetGuildName(Earlier));
        const FString RequestedName(S.GetGuildName(S.RequestedGuildID));
        ZkGuildApply::AskReplaceApplication(
            Mgr, Earlier != S.RequestedGuildID,
            FString::Printf(*Big5("已申請加入%s幫會|若申請%s幫會將取消先前申請"), *EarlierName,
                            *RequestedName),
            &CancelEarlierGuildApplication);
        break;
    }
    default:
        break;
    }
    return true;
}

// The whole list is read before any of it is kept: a list that does not fit
// changes nothing.
bool QueryApplication(FZkGameMgr& Mgr, FPacketReader& In)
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
    FXqSocietyMgr& S = Society(Mgr);
    for (INT i = 0; i < FXQ_RoleGuildDatum::APPLICATIONS; i++)
        S.SetApplyListData(i, Read[i]);
    Refresh(TEXT("ZKGUI.JQ_Society"), 300);
    return true;
}

bool CancelApplySuccess(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code != 0)
        return true;
    FXqSocietyMgr& S = Society(Mgr);
    S.AppliedGuildID = 0;
    if (UZKNet* N = Net())
        N->Send_ApplyJoinGuild(S.RequestedGuildID);
    return true;
}

// The name of the selected application; none while nothing is selected.
FString SelectedApplicant(FXqSocietyMgr& S)
{
    if (S.GuildApplySelect >= FXQ_RoleGuildDatum::APPLICATIONS)
        return FString();
    const FJQ_ApplyMember Datum = S.GetGuildApplyDatum(S.GuildApplySelect);
    TCHAR Name[15];
    appStrncpy(Name, Datum.Name, 15);
    return FString(Name);
}

bool CheckApplicationAgree(FZkGameMgr& Mgr, FPacketReader& In)
{
    static const char* const Texts[] = {nullptr, "權限不足", "幫會人數已滿", "%s已有幫會",
                                        "%s不在申請名單內"};
    BYTE Code = 0;
    return ZkGuildApply::ShowNamedResult(In, Texts, Code, SelectedApplicant(Society(Mgr)));
}

bool CheckApplicationReject(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code == 0)
        Society(Mgr).GuildApplySelect = 255;
    else if (Code == 1)
        Hud(EShow::Red, Big5("權限不足"));
    return true;
}
} // namespace

void FZKNetRcv::Rcv_ApplyJoinGuild(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_ApplyJoinGuild"), Payload, &ApplyJoinGuild, &HasSociety);
}

void FZKNetRcv::Rcv_QueryApplication(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_QueryApplication"), Payload, &QueryApplication, &HasSociety);
}

void FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess"), Payload, &CancelApplySuccess,
                 &HasSociety);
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
