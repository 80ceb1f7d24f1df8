// A batch of the guild list stored into the society manager's brief table:
// each record stored as it comes, the name plates of the players of the
// batch's guilds refreshed once, at the end, in place of a walk of every
// player in view for each record.
#pragma once

#include "society/FXqSocietyMgr.h"

#include <bitset>

class FGuildBriefBatch
{
public:
    explicit FGuildBriefBatch(FXqSocietyMgr& InSociety) : Society(InSociety) {}
    FGuildBriefBatch(const FGuildBriefBatch&) = delete;
    FGuildBriefBatch& operator=(const FGuildBriefBatch&) = delete;

    void Store(WORD GuildID, const FXQ_GuildBriefDatum& Datum);
    // The plates of the stored guilds' players show their records.
    void RefreshPlates();

private:
    FXqSocietyMgr& Society;
    std::bitset<FXqSocietyMgr::GUILD_MAX_ID + 1> Stored;
};
