// The alliance's records and lists: the list of all alliances in batches,
// a new or deleted alliance, the bulletin, the own alliance record and its
// changes, an alliance's brief, and the invitation into an alliance.
#include "data/OnlineRecord.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvGuildAllyParts.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"
#include "ui/FZkGUIDataMgr.h"

#include <string_view>
#include <vector>

namespace
{
using namespace ZkGuildAlly;

// AllyAll compares the count with this limit before it reserves memory, so a count of 1001 or more
// ends the batch with nothing allocated, read or stored.
const WORD MaxAllyBatch = 1000;
// EnterAllyID takes this as the number of places in AllyIDList, so it must not be larger than the
// real array. The last place written is 1000.
const INT AllyIDListSize = 1001;
const TCHAR* const SocietyPage = TEXT("ZKGUI.JQ_Society");

// The ID is kept beside the brief because SetAllyBriefDatum takes the two as separate arguments
// and the arrival list takes the ID alone.
struct FWireAlly
{
    WORD AllyID;
    FXQ_AllyBriefDatum Brief;
};

// One alliance as the list and the founding carry it.
FWireAlly ReadAlly(FPacketReader& In)
{
    FWireAlly Ally{};
    // The reads follow the order of the fields in the payload. Moving one shifts every field after
    // it and, within a batch, every later alliance.
    Ally.AllyID = In.Word();
    Ally.Brief.ForceID = In.Byte();
    ReadName(In, Ally.Brief.Name);
    Ally.Brief.FlagVer = In.Dword();
    Ally.Brief.Score = In.Word();
    Ally.Brief.ValueE = In.Byte();
    // This mark is not read from the payload and is set even when the reads before it ran short.
    // Callers must therefore check In.Ok() before they store the brief.
    Ally.Brief.bValid = 1;
    return Ally;
}

// Places past the end of the arrival list are not written.
void EnterAllyID(FXqSocietyMgr& Society, INT Place, WORD AllyID)
{
    // With 1000 IDs already listed, a batch of two writes its first ID at place 1000 and drops the
    // second at 1001.
    if (Place >= 0 && Place < AllyIDListSize)
        Society.AllyIDList[Place] = AllyID;
}

// A batch of the list of all alliances; a batch that does not fit is not
// acknowledged.
bool AllyAll(FZkGameMgr&, FPacketReader& In)
{
    const WORD Count = In.Word();
    if (!In.Ok() || Count > MaxAllyBatch)
        return false;
    // The whole batch is read into a local list first, so a payload that ends early leaves the
    // society as it was.
    std::vector<FWireAlly> Allies;
    Allies.reserve(Count);
    for (WORD i = 0; i < Count; i++)
        Allies.push_back(ReadAlly(In));
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    // A batch continues where the former ones ended. After batches of 300 and 200, the next one
    // starts at place 500.
    const INT Base = Society.AllyIDListNum;
    for (WORD i = 0; i < Count; i++)
    {
        EnterAllyID(Society, Base + i, Allies[i].AllyID);
        // The brief is stored even when EnterAllyID has no place left for the ID.
        Society.SetAllyBriefDatum(Allies[i].AllyID, Allies[i].Brief);
    }
    Society.AllyIDListNum = static_cast<WORD>(Base + Count);
    // The acknowledgement goes out only after the batch is stored. Without a connection object the
    // batch stays stored and nothing is sent.
    if (UZKNet* N = Net())
        N->Send_AllyListAck();
    return true;
}

bool AllyNew(FZkGameMgr&, FPacketReader& In)
{
    const FWireAlly Ally = ReadAlly(In);
    // One byte between the alliance and the founder's name is not used, but it must be passed over
    // or the name's length would be read from the wrong place.
    In.Skip(1);
    // The cap of 10 leaves at least one zero byte at the end of the 11-byte buffer.
    const INT FounderLength = Min<INT>(In.Byte(), 10);
    char Founder[11]{};
    WORD FounderGuild = 0;
    // A length of zero means that neither a name nor a guild ID is read. The alliance is still
    // stored and listed, only without the chat line.
    if (FounderLength)
    {
        In.Bytes(Founder, sizeof(Founder), FounderLength);
        FounderGuild = In.Word();
    }
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    Society.SetAllyBriefDatum(Ally.AllyID, Ally.Brief);
    EnterAllyID(Society, Society.GetAllyNum(), Ally.AllyID);
    Refresh(SocietyPage, SocietyPageCode::AllyList);
    if (!FounderLength)
        return true;
    const FString GuildName = Society.GetGuildName(FounderGuild);
    // A founding guild without a known name gets no congratulation; the alliance has been entered
    // by then.
    if (GuildName.Len())
        Chat(FString::Printf(*Big5("恭喜英明的%s帶領%s幫會，成功升格為%s聯盟"), *Big5(Founder, FounderLength),
                             *GuildName, Ally.Brief.Name));
    return true;
}

bool AllyDelete(FZkGameMgr&, FPacketReader& In)
{
    const WORD AllyID = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Society()->DeleteAlly(AllyID);
    return true;
}

bool AllyBulletin(FZkGameMgr&, FPacketReader& In)
{
    const INT Length = In.Byte();
    // The length is a single byte, so the text has at most 255 characters and the zeroed buffer
    // always ends it.
    char Text[1024]{};
    In.Bytes(Text, sizeof(Text), Length);
    if (!In.Ok())
        return false;
    // An empty bulletin leaves the stored one in place, and the packet still counts as handled.
    if (Length)
        ZkGame::Society()->SetAllyBulletin(Text);
    return true;
}

// The parsers of the alliance record take the rest of the payload with its
// length and report what does not fit themselves.
bool RoleAllyDatum(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Record = In.Rest();
    ZkGame::Society()->SetRoleAllyDatum(Record.data(), static_cast<INT>(Record.size()));
    Refresh(SocietyPage, SocietyPageCode::AllyRecord);
    Refresh(SocietyPage, SocietyPageCode::AllyDetails);
    return true;
}

// The society page is refreshed whatever the change did.
bool AllyPartDatum(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Change = In.Rest();
    ZkGame::Society()->UpdateRoleAllyDatum(Change.data(), static_cast<INT>(Change.size()));
    for (const INT Code : {SocietyPageCode::AllyRecord, SocietyPageCode::AllyDetails,
                           SocietyPageCode::AllyChange, SocietyPageCode::AllyApplications})
        Refresh(SocietyPage, Code);
    return true;
}

bool AllyBriefUpdate(FZkGameMgr&, FPacketReader& In)
{
    // The rest of the payload goes to the parser whatever its length, so nothing is checked here
    // and both pages are refreshed in any case.
    const std::string_view Change = In.Rest();
    ZkGame::Society()->UpdateBriefAllyDatum(Change.data(), static_cast<INT>(Change.size()));
    Refresh(SocietyPage, SocietyPageCode::AllyRecord);
    Refresh(SocietyPage, SocietyPageCode::AllyDetails);
    return true;
}

void AnswerAllyInvitation(BYTE Answer)
{
    // This runs when the player answers the message box, outside the receiving slot and its
    // HasSociety check, so the society is checked again.
    if (!ZkGame::Society())
        return;
    if (UZKNet* N = Net())
        N->Send_AllyInviteReply(Answer, ZkGame::Society()->GetAllyInviter());
}
// The message box takes plain functions without arguments. The inviter therefore reaches the
// answer through the society, and the two callbacks differ only in the byte they send.
void AcceptAllyInvitation()
{
    AnswerAllyInvitation(1);
}
void RefuseAllyInvitation()
{
    AnswerAllyInvitation(0);
}

bool AllyInviteJoin(FZkGameMgr&, FPacketReader& In)
{
    const DWORD InviterID = In.Dword();
    if (!In.Ok())
        return false;
    FXqSocietyMgr& Society = *ZkGame::Society();
    // The inviter must be stored before the box opens, because both callbacks read it back from
    // the society.
    Society.SetAllyInviter(InviterID);
    _ZK_RoleOnlineData* const* Inviter =
        ZkGame::Roles() ? ZkGame::Roles()->GetZkOnlinePlayerHash()->Find(InviterID) : nullptr;
    // Find gives a pointer to the stored pointer, so both are checked. For an inviter who is not
    // found no box opens and no answer is sent, but the packet counts as handled.
    if (!Inviter || !*Inviter)
        return true;
    const _ZK_RoleOnlineData& Online = **Inviter;
    // The alliance is not in the packet. It is found from the inviter's guild, then that guild's
    // alliance, then the alliance's name.
    const FString AllyName = Society.GetAllyName(Society.GetGuildAllyRelation(Online.GuildID));
    const FString Text =
        FString::Printf(*Big5("%s邀請你加入「%s」聯盟"), *Big5(Online.Name, sizeof(Online.Name)), *AllyName);
    if (ZkGame::Ui())
        ZkGame::Ui()->OpenMessageBox(Text, &AcceptAllyInvitation, &RefuseAllyInvitation, 15, 0, false);
    return true;
}
} // namespace

void FZKNetRcv::Rcv_Ally_All(const char* Payload)
{
    // HasSociety is handed over as the condition for running the handler, and the alliance
    // handlers rely on it when they use ZkGame::Society() without a check. A new handler that does
    // the same needs it too.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_All"), Payload, &AllyAll, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_New(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_New"), Payload, &AllyNew, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_Delete(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_Delete"), Payload, &AllyDelete, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_InviteJoin(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_InviteJoin"), Payload, &AllyInviteJoin, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_Bulletin(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_Bulletin"), Payload, &AllyBulletin, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_RoleAllyDatum(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_RoleAllyDatum"), Payload, &RoleAllyDatum, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_PartDatum(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_PartDatum"), Payload, &AllyPartDatum, &HasSociety);
}

void FZKNetRcv::Rcv_Ally_BriefDatumUpdate(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_BriefDatumUpdate"), Payload, &AllyBriefUpdate, &HasSociety);
}
