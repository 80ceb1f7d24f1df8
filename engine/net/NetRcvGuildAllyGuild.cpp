// The guild's records and lists: the list of all guilds in batches, a new
// or deleted guild, the own guild record and its changes, a guild's brief,
// the invitation into a guild and a member's call for help.
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/manager/GameSetting.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvGuildAllyParts.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"
#include "society/GuildBriefBatch.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace
{
using namespace ZkGuildAlly;

const WORD MaxGuildBatch = 7000;
const INT GuildIDListSize = 7001;
const TCHAR* const SocietyPage = TEXT("ZKGUI.JQ_Society");

struct FWireGuild
{
    WORD GuildID;
    FXQ_GuildBriefDatum Brief;
};

// One guild as the list and the founding carry it.
FWireGuild ReadGuild(FPacketReader& In)
{
    FWireGuild Guild{};
    Guild.GuildID = In.Word();
    ReadName(In, Guild.Brief.Name);
    Guild.Brief.AllyID = In.Word();
    Guild.Brief.Score = In.Word();
    Guild.Brief.Value1 = In.Byte();
    Guild.Brief.Value2 = In.Byte();
    Guild.Brief.Value3 = In.Byte();
    Guild.Brief.bValid = 1;
    return Guild;
}

// Enters a guild ID at a place of the arrival list; places past its end
// are not written (the brief is stored all the same).
void EnterGuildID(FXqSocietyMgr& Society, INT Place, WORD GuildID)
{
    if (Place < 0 || Place >= GuildIDListSize)
        return;
    Society.GuildIDList[Place] = GuildID;
    Society.GuildIDListNum++;
}

// A batch of the list of all guilds; the server sends the next one after
// the acknowledgement. A batch that does not fit is not acknowledged.
bool GuildAll(FZkGameMgr&, FPacketReader& In)
{
    const WORD Count = In.Word();
    if (!In.Ok() || Count > MaxGuildBatch)
        return false;
    std::vector<FWireGuild> Guilds;
    Guilds.reserve(Count);
    for (WORD i = 0; i < Count; i++)
        Guilds.push_back(ReadGuild(In));
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    const INT Base = Society.GuildIDListBase;
    FGuildBriefBatch Batch(Society);
    for (WORD i = 0; i < Count; i++)
    {
        EnterGuildID(Society, Base + i, Guilds[i].GuildID);
        Batch.Store(Guilds[i].GuildID, Guilds[i].Brief);
    }
    Batch.RefreshPlates();
    Society.GuildIDListBase = static_cast<WORD>(Base + Count);
    if (UZKNet* N = Net())
        N->Send_GuildListAck();
    return true;
}

bool GuildNew(FZkGameMgr&, FPacketReader& In)
{
    const FWireGuild Guild = ReadGuild(In);
    const INT FounderLength = Min<INT>(In.Byte(), 10);
    char Founder[11]{};
    In.Bytes(Founder, sizeof(Founder), FounderLength);
    if (!In.Ok())
        return false;
    if (FounderLength)
        Chat(FString::Printf(*Big5("恭喜 %s 成功創立 %s 幫會"), *Big5(Founder, FounderLength),
                             Guild.Brief.Name));
    FXqSocietyMgr& Society = *ZkGame::Society();
    Society.SetGuildBriefDatum(Guild.GuildID, Guild.Brief);
    EnterGuildID(Society, Society.GuildIDListNum, Guild.GuildID);
    Refresh(SocietyPage, SocietyPageCode::GuildList);
    return true;
}

bool GuildDelete(FZkGameMgr&, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Society()->DeleteGuild(GuildID);
    return true;
}

bool GuildAllyRelation(FZkGameMgr&, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    const WORD AllyID = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Society()->SetGuildAllyRelation(GuildID, AllyID);
    return true;
}

// The parsers of the guild record take the rest of the payload with its
// length and report what does not fit themselves.
bool RoleGuildDatum(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Record = In.Rest();
    ZkGame::Society()->SetRoleGuildDatum(Record.data(), static_cast<INT>(Record.size()));
    Refresh(TEXT("ZKGUI.ZK_NewSmallMap"), ZkSmallMapPage::Guild);
    Refresh(SocietyPage, SocietyPageCode::GuildRecord);
    return true;
}

// The society page is refreshed whatever the change did.
bool GuildPartDatum(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Change = In.Rest();
    ZkGame::Society()->UpdateRoleGuildDatum(Change.data(), static_cast<INT>(Change.size()));
    Refresh(SocietyPage, SocietyPageCode::GuildRecord);
    Refresh(SocietyPage, SocietyPageCode::GuildDetails);
    return true;
}

bool GuildBriefUpdate(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Change = In.Rest();
    ZkGame::Society()->UpdateBriefGuildDatum(Change.data(), static_cast<INT>(Change.size()));
    return true;
}

// The answers to the invitation name the inviter stored when it came.
void AnswerGuildInvitation(BYTE Answer)
{
    if (!ZkGame::Society())
        return;
    if (UZKNet* N = Net())
        N->Send_GuildInviteReply(Answer, ZkGame::Society()->GetGuildInviter());
}
void AcceptGuildInvitation()
{
    AnswerGuildInvitation(1);
}
void RefuseGuildInvitation()
{
    AnswerGuildInvitation(0);
}

bool GuildInviteJoin(FZkGameMgr&, FPacketReader& In)
{
    const DWORD InviterID = In.Dword();
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    Society.SetGuildInviter(InviterID);
    _ZK_RoleOnlineData* const* Inviter =
        ZkGame::Roles() ? ZkGame::Roles()->GetZkOnlinePlayerHash()->Find(InviterID) : nullptr;
    if (!Inviter || !*Inviter)
        return true;
    if (!ZkGame::Settings()->GuildConfirm)
    {
        RefuseGuildInvitation();
        return true;
    }
    const _ZK_RoleOnlineData& Online = **Inviter;
    const FString Text =
        FString::Printf(*Big5("%s邀請你加入「%s」幫會"), *Big5(Online.Name, sizeof(Online.Name)),
                        Society.GetGuildName(Online.GuildID));
    if (ZkGame::Ui())
        ZkGame::Ui()->OpenMessageBox(Text, &AcceptGuildInvitation, &RefuseGuildInvitation, 15, 0, false);
    return true;
}

// A member's call for help, kept as a convening order and asked about.
bool GuildMemberSOS(FZkGameMgr&, FPacketReader& In)
{
    FXQ_GuildSOSDatum Order{};
    Order.RoleID = In.Dword();
    Order.X = In.Word();
    Order.Y = In.Word();
    Order.SceneNo = In.Word();
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    if (const FXQ_GuildMemberDatum* Caller = Society.GetGuildMemberDatumByRoleID(Order.RoleID))
        std::memcpy(Order.Name, Caller->Name, sizeof(Order.Name));
    Society.AddGuildSOS(Order);
    Society.CheckGoConvene(Order);
    return true;
}
} // namespace

void FZKNetRcv::Rcv_Guild_All(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_All"), Payload, &GuildAll, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_New(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_New"), Payload, &GuildNew, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_Delete(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_Delete"), Payload, &GuildDelete, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_GuildAllyRelation(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_RelateMultiGuild"), Payload, &GuildAllyRelation, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_InviteJoin(const char* Payload)
{
    ZkRcvRunSlot(TEXT("UZKNetwork::Rcv_Guild_InviteJoin"), Payload, &GuildInviteJoin, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_RoleGuildDatum(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Guild_RoleGuildDatum"), Payload, &RoleGuildDatum, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_PartDatum(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Guild_PartDatum"), Payload, &GuildPartDatum, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_BriefDatumUpdate(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Guild_BriefDatumUpdate"), Payload, &GuildBriefUpdate, &HasSociety);
}

void FZKNetRcv::Rcv_Guild_MemberSOS(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Guild_MemberSOS"), Payload, &GuildMemberSOS, &HasSociety);
}
