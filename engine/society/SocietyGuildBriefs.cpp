// The brief record of every guild on the server: names, scores, alliances,
// the look-up by name, deleting a guild and the ranking sort.
#include "society/FXqSocietyMgr.h"
#include "society/GuildBriefBatch.h"

#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/GuildNotices.h"
#include "society/SocietySort.h"
#include "game/manager/GameGlobals.h"
#include "society/SocietyPageCodes.h"

#include <algorithm>
#include <cstring>

namespace
{
using ZkGame::Roles;

using ZkGame::Net;
} // namespace

// Keeps the brief table GuildBrief, indexed by guild ID, and passes its changes on to the players
// in the world and to the society page. A store goes through an FGuildBriefBatch: Store writes a
// record and marks its ID, and one RefreshPlates afterwards walks PlayerHash once for all marked
// IDs. The getters share GetGuildBriefDatum, which gives null for an ID past GUILD_MAX_ID or a
// record without bValid. DeleteGuild stores a blank record and then rebuilds GuildIDList, the list
// that the look-up by name walks.
void FXqSocietyMgr::SetGuildBriefDatum(WORD GuildID, const FXQ_GuildBriefDatum& Datum)
{
    guard(FXqSocietyMgr::SetGuildBriefDatum);
    FGuildBriefBatch Batch(*this);
    Batch.Store(GuildID, Datum);
    Batch.RefreshPlates();
    unguard;
}

void FGuildBriefBatch::Store(WORD GuildID, const FXQ_GuildBriefDatum& Datum)
{
    if (GuildID > FXqSocietyMgr::GUILD_MAX_ID)
    {
        // Not a guild of the table: its players' plates lose the name now.
        if (FZkRoleMgr* R = Roles())
            for (auto& Pair : R->PlayerHash)
                if (Pair.Value && Pair.Value->GuildID == GuildID)
                    Pair.Value->SetGuildID(GuildID);
        return;
    }
    Society.GuildBrief[GuildID] = Datum;
    // GuildBriefNum is one past the highest ID stored, and a store never lowers it: from 5,
    // storing guild 7 makes it 8, and storing guild 3 after that leaves it at 8.
    Society.GuildBriefNum = std::max<INT>(Society.GuildBriefNum, GuildID + 1);
    Stored.set(GuildID);
}

void FGuildBriefBatch::RefreshPlates()
{
    guard(FGuildBriefBatch::RefreshPlates);
    if (Stored.none())
        return;
    // The range test stands before Stored.test because a player may carry an ID beyond the table,
    // which has no mark here. Setting a player's own ID again is what brings the plate up to date.
    if (FZkRoleMgr* R = Roles())
        for (auto& Pair : R->PlayerHash)
            if (Pair.Value && Pair.Value->GuildID <= FXqSocietyMgr::GUILD_MAX_ID &&
                Stored.test(Pair.Value->GuildID))
                Pair.Value->SetGuildID(Pair.Value->GuildID);
    // Cleared so that a batch used again refreshes just the guilds stored since.
    Stored.reset();
    unguard;
}

FXQ_GuildBriefDatum* FXqSocietyMgr::GetGuildBriefDatum(WORD GuildID)
{
    return GuildID <= GUILD_MAX_ID && GuildBrief[GuildID].bValid ? &GuildBrief[GuildID] : nullptr;
}

bool FXqSocietyMgr::IsGuildBriefDatumExists(WORD GuildID)
{
    return GuildID != 0 && GetGuildBriefDatum(GuildID) != nullptr;
}

const TCHAR* FXqSocietyMgr::GetGuildName(WORD GuildID)
{
    TCHAR* Name = appStaticString1024();
    if (const FXQ_GuildBriefDatum* Brief = GetGuildBriefDatum(GuildID))
        appStrncpy(Name, Brief->Name, ARRAY_COUNT(Brief->Name));
    return Name;
}

WORD FXqSocietyMgr::GetGuildScore(WORD GuildID)
{
    const FXQ_GuildBriefDatum* Brief = GetGuildBriefDatum(GuildID);
    return Brief ? Brief->Score : 0;
}

WORD FXqSocietyMgr::GetGuildAllyRelation(WORD GuildID)
{
    const FXQ_GuildBriefDatum* Brief = GetGuildBriefDatum(GuildID);
    return Brief ? Brief->AllyID : 0;
}

void FXqSocietyMgr::SetGuildAllyRelation(WORD GuildID, WORD AllyID)
{
    guard(FXqSocietyMgr::SetGuildAllyRelation);
    FXQ_GuildBriefDatum* Brief = GetGuildBriefDatum(GuildID);
    if (!Brief)
        return;
    Brief->AllyID = AllyID;
    if (FZkRoleMgr* R = Roles())
    {
        R->UpdateGuildPlayerAllyFlag(GuildID);
        R->SetPlayerAllyID(GuildID, AllyID);
    }
    // Sent just when the player's own guild is left without an alliance; a change of another guild
    // sends nothing from here.
    if (RoleGuild.GuildID == GuildID && AllyID == 0)
        if (UZKNet* N = Net())
            N->Send_GuildAllyCleared(0);
    unguard;
}

INT FXqSocietyMgr::GetGuildBreifIDbyName(const TCHAR* Name)
{
    if (!Name)
        return -1;
    for (INT i = 0; i < GuildIDListNum && i <= GUILD_MAX_ID; i++)
    {
        const DWORD ID = GuildIDList[i];
        // A listed ID past the table compares as an empty name, so GuildBrief is not read out of
        // its range.
        const TCHAR* Stored = ID <= GUILD_MAX_ID ? GuildBrief[ID].Name : TEXT("");
        if (appStrcmp(Stored, Name) == 0)
            return static_cast<INT>(ID);
    }
    return -1;
}

void FXqSocietyMgr::DeleteGuild(WORD GuildID)
{
    guard(FXqSocietyMgr::DeleteGuild);
    if (!GetGuildBriefDatum(GuildID))
        return;
    // This has to come before the list is rebuilt: the blank record is what makes the loop below
    // leave the guild out.
    SetGuildBriefDatum(GuildID, FXQ_GuildBriefDatum{});
    if (RoleGuild.GuildID == GuildID)
    {
        // The alliance record is left to the alliance messages.
        std::memset(&RoleGuild, 0, sizeof(RoleGuild));
        GuildUi::Refresh(GuildUi::SocietyPage, SocietyPageCode::GuildRecord);
        GuildUi::Refresh(GuildUi::SocietyPage, SocietyPageCode::GuildDetails);
    }
    GuildIDListNum = 0;
    for (INT ID = 0; ID <= GUILD_MAX_ID; ID++)
        if (GuildBrief[ID].bValid)
            GuildIDList[GuildIDListNum++] = ID;
    GuildUi::Refresh(GuildUi::SocietyPage, SocietyPageCode::GuildList);
    if (FZkRoleMgr* R = Roles())
        R->GuildDeleted(GuildID);
    unguard;
}

void FXqSocietyMgr::SortGuildInfoData(JQ_GuildSort* Items, INT Count, INT Descending)
{
    SortSocietyRows(Items, Count, Descending, [](const JQ_GuildSort& Item) { return Item.SortValue; });
}
