// The brief pages a player reads before applying: a guild's (with its
// introduction, also shown while its leader edits it) and an alliance's,
// and the result of changing the guild introduction.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildApplyParts.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace
{
using namespace ZkGuildAlly;
using ZkGuildApply::FWireText;

const TCHAR* const GuildBriefPage = TEXT("ZKGUI.JQ_Guild_Brief");
const TCHAR* const ModifyBriefPage = TEXT("ZKGUI.JQ_Guild_ModifyBrief");

// Opens a brief page afresh for that guild or alliance ID.
void OpenBriefPage(const TCHAR* Page, WORD ID)
{
    ZkUi::OpenMenu(FString(Page), FString::Printf(TEXT("%d"), ID), FString());
}

// The reads follow the wire order, which differs from the order of the value numbers: both texts
// lie between the first two bytes and Value3. Moving a read shifts every field after it. Nothing
// is stored until the whole payload has been read.
bool GuildBriefRead(FZkGameMgr&, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    const BYTE Value1 = In.Byte();
    const BYTE RecordValue1 = In.Byte();
    FWireText Intro, Name;
    Intro.Read(In);
    Name.Read(In);
    const WORD Value3 = In.Word();
    const DWORD Value2 = In.Dword();
    const BYTE RecordValue3 = In.Byte();
    const BYTE Value4 = In.Byte();
    if (!In.Ok())
        return false;
    // The brief table ends at the highest guild ID: a page past it is not
    // one of the server's guilds.
    if (GuildID > FXqSocietyMgr::GUILD_MAX_ID)
        return true;
    FXqSocietyMgr& S = *ZkGame::Society();
    // The record is copied, two of its fields are replaced and it goes back through
    // SetGuildBriefDatum, so its other fields keep what they held. The ID is the index, and
    // GUILD_MAX_ID itself is accepted.
    FXQ_GuildBriefDatum Record = S.GuildBrief[GuildID];
    S.GuildBriefValue1 = Value1;
    Record.Value1 = RecordValue1;
    Intro.Store(S.GuildBriefText);
    // An empty name leaves the previously stored name in place, while the introduction is stored
    // without such a test.
    if (Name.Length)
        Name.Store(S.GuildBriefName);
    S.GuildBriefValue3 = Value3;
    S.GuildBriefValue2 = Value2;
    Record.Value3 = RecordValue3;
    S.GuildBriefValue4 = Value4;
    S.SetGuildBriefDatum(GuildID, Record);

    // While the introduction is being edited, the new data only refreshes the edit page; the
    // reading page is not opened over it.
    if (S.bGuildBriefModify)
    {
        Refresh(ModifyBriefPage, 0);
        return true;
    }
    if (!ZkUi::Present())
        return true;
    // Closing first makes the page open anew with this guild's ID. The refresh comes last, once
    // the data is stored and the page is open.
    ZkUi::CloseMenu(FString(GuildBriefPage));
    OpenBriefPage(GuildBriefPage, GuildID);
    ZkUi::Modal(FString(TEXT("ZKGUI.JQ_Society")), FString(GuildBriefPage), 1, 0);
    Refresh(GuildBriefPage, 0);
    return true;
}

constexpr FResultText ModifyBriefTexts[] = {
    {"修改成功", EShow::White},
    {"權限不足", EShow::Red},
    {"簡介長度不符", EShow::Red},
};

bool ModifyGuildBrief(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    if (!ShowResult(In, ModifyBriefTexts, Code))
        return false;
    // Only code 0, the success row, closes the edit page; after a refusal it stays open.
    if (Code == 0 && ZkUi::Present())
        ZkUi::CloseMenu(FString(ModifyBriefPage));
    return true;
}

bool AllyBriefRead(FZkGameMgr&, FPacketReader& In)
{
    enum
    {
        MAX_GUILDS = 10,
    };
    const WORD AllyID = In.Word();
    const BYTE Value1 = In.Byte();
    const WORD Value4 = In.Word();
    const DWORD Value3 = In.Dword();
    const DWORD Value2 = In.Dword();
    const BYTE GuildNum = In.Byte();
    if (!In.Ok())
        return false;
    FXqSocietyMgr& S = *ZkGame::Society();
    // The count is checked before it drives the loop below, because GuildIDs has room for ten.
    // With 0 or 11 the list, name and last byte are not read at all.
    const bool bListed = GuildNum >= 1 && GuildNum <= MAX_GUILDS;
    WORD GuildIDs[MAX_GUILDS]{};
    FWireText Name;
    BYTE Value5 = 0;
    if (bListed)
    {
        for (INT i = 0; i < GuildNum; i++)
            GuildIDs[i] = In.Word();
        Name.Read(In);
        Value5 = In.Byte();
        // This second check still comes before the first store, so a list that breaks off leaves
        // the previous alliance's brief whole.
        if (!In.Ok())
            return false;
    }
    S.AllyBriefValue1 = Value1;
    S.AllyBriefValue4 = Value4;
    S.AllyBriefValue3 = Value3;
    S.AllyBriefValue2 = Value2;
    S.AllyBriefGuildNum = GuildNum;
    // A count the page cannot list keeps the figures and opens nothing.
    if (!bListed)
        return true;
    // Only the listed IDs are copied, for example 6 bytes for 3 guilds. Entries past
    // AllyBriefGuildNum may be left from an earlier brief, so readers must stop at that count.
    std::memcpy(S.AllyBriefGuildID, GuildIDs, sizeof(WORD) * GuildNum);
    if (Name.Length)
        Name.Store(S.AllyBriefName);
    S.AllyBriefValue5 = Value5;
    OpenBriefPage(TEXT("ZKGUI.JQ_Ally_Brief"), AllyID);
    return true;
}
} // namespace

void FZKNetRcv::Rcv_Guild_Brief_Read(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Guild_Brief_Read"), Payload, &GuildBriefRead, &HasSociety);
}

void FZKNetRcv::Rcv_ModifyGuildBrief(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_ModifyGuildBrief"), Payload, &ModifyGuildBrief);
}

void FZKNetRcv::Rcv_Ally_Brief_Read(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_Ally_Brief_Read"), Payload, &AllyBriefRead, &HasSociety);
}
