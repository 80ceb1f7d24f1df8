// A guild's application to an alliance and the alliance leaders' side of
// it: the result of applying, the replacement of an earlier application,
// the list of applying guilds and the answers to agreeing or rejecting one.
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvGuildApplyParts.h"
#include "net/PacketReader.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace
{
using namespace ZkGuildAlly;
using ZkGuildApply::FWireText;

enum
{
    APPLY_Done = 0,
    APPLY_HasAlly = 1,
    APPLY_Full = 2,
    APPLY_NotLeader = 3,
    APPLY_NoGuild = 4,
    APPLY_Earlier = 5,
};

// Yes to the replacement question: the earlier application is cancelled;
// its confirmation applies again.
void CancelEarlierAllyApplication()
{
    if (UZKNet* N = Net())
        N->Send_CancelApplyJoinAlly();
}

bool ApplyJoinAlly(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    const WORD Earlier = Code == APPLY_Earlier ? In.Word() : 0;
    if (!In.Ok())
        return false;
    FXqSocietyMgr& S = Society(Mgr);
    switch (Code)
    {
    case APPLY_Done:
        S.AppliedAllyID = S.RequestedAllyID;
        S.RequestedAllyID = 0;
        Hud(EShow::Yellow, FString::Printf(*Big5("成功申請加入%s聯盟，等候對方審核"),
                                           *FString(S.GetAllyName(S.AppliedAllyID))));
        if (GGUIController)
            GGUIController->eventCloseZKMenu(FString(TEXT("ZKGUI.JQ_Ally_Brief")));
        break;
    case APPLY_HasAlly:
    case APPLY_Full:
        Hud(EShow::Red, Big5(Code == APPLY_HasAlly ? "已有聯盟無法申請" : "申請名額已滿"));
        S.RequestedAllyID = 0;
        break;
    case APPLY_NotLeader:
        Hud(EShow::Red, Big5("幫主或副幫主方可申請"));
        break;
    case APPLY_NoGuild:
        Hud(EShow::Red, Big5("沒有幫會"));
        break;
    case APPLY_Earlier:
    {
        const FString EarlierName(S.GetAllyName(Earlier));
        const FString RequestedName(S.GetAllyName(S.RequestedAllyID));
        ZkGuildApply::AskReplaceApplication(
            Mgr, Earlier != S.RequestedAllyID,
            FString::Printf(*Big5("已申請加入%s聯盟|若申請%s聯盟將取消先前申請"), *EarlierName,
                            *RequestedName),
            &CancelEarlierAllyApplication);
        break;
    }
    default:
        break;
    }
    return true;
}

// The whole list is read before any of it is kept: a list that does not fit
// changes nothing.
bool QueryAllyApplication(FZkGameMgr& Mgr, FPacketReader& In)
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
    std::memcpy(Society(Mgr).AllyApplyList, Read, sizeof(Read));
    Refresh(TEXT("ZKGUI.JQ_Society"), 1301);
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
    S.AppliedAllyID = 0;
    if (UZKNet* N = Net())
        N->Send_ApplyJoinAlly(S.RequestedAllyID);
    return true;
}

// The guild name of the selected application; none while nothing is
// selected.
FString SelectedGuild(const FXqSocietyMgr& S)
{
    if (S.AllyApplySelect >= ALLY_MAX_APPLIES)
        return FString();
    TCHAR Name[15];
    appStrncpy(Name, S.AllyApplyList[S.AllyApplySelect].GuildName, 15);
    return FString(Name);
}

bool CheckAllyApplicationAgree(FZkGameMgr& Mgr, FPacketReader& In)
{
    static const char* const Texts[] = {nullptr, "權限不足", "聯盟幫會數已滿", "%s已有聯盟",
                                        "%s不在申請名單內"};
    BYTE Code = 0;
    return ZkGuildApply::ShowNamedResult(In, Texts, Code, SelectedGuild(Society(Mgr)));
}

bool CheckAllyApplicationReject(FZkGameMgr& Mgr, FPacketReader& In)
{
    static const char* const Texts[] = {nullptr, "權限不足", nullptr, "%s不在申請名單內"};
    BYTE Code = 0;
    if (!ZkGuildApply::ShowNamedResult(In, Texts, Code, SelectedGuild(Society(Mgr))))
        return false;
    if (Code == 0)
        Society(Mgr).AllyApplySelect = 255;
    return true;
}
} // namespace

void FZKNetRcv::Rcv_QueryAllyApplication(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_QueryAllyApplication"), Payload, &QueryAllyApplication, &HasSociety);
}

void FZKNetRcv::Rcv_ApplyJoinAlly(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_ApplyJoinAlly"), Payload, &ApplyJoinAlly, &HasSociety);
}

void FZKNetRcv::Rcv_CancelApplyJoinAllySuccess(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_CancelApplyJoinAllySuccess"), Payload, &CancelApplySuccess,
                 &HasSociety);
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
