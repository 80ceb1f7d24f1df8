// The alliances of the players in sight: when the society's guilds and
// alliances change, the players of the guilds concerned take their new
// alliance and refresh their alliance flags.
#include "roles/managers/FZkRoleMgr.h"

#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"

namespace PlayerAlliancesLocal
{
WORD AllianceOf(WORD GuildID)
{
    FXqSocietyMgr* Soc = ZkGame::Society();
    return Soc ? Soc->GetGuildAllyRelation(GuildID) : 0;
}
} // namespace PlayerAlliancesLocal

void FZkRoleMgr::UpdatePlayerAllyFlag(WORD Relation)
{
    if (Relation == 0)
        return;
    for (auto& Pair : PlayerHash)
    {
        FZkPlayer* P = Pair.Value;
        // The relation is asked of the society manager for each player rather than read from the
        // player's own alliance ID, so the flags follow the guilds' present state. Players without
        // a guild are passed over before the lookup.
        if (P->GuildID != 0 && PlayerAlliancesLocal::AllianceOf(P->GuildID) == Relation && P->Pawn)
            P->Pawn->UpdateAllyFlag();
    }
}

void FZkRoleMgr::UpdateGuildPlayerAllyFlag(WORD GuildID)
{
    if (GuildID == 0)
        return;
    for (auto& Pair : PlayerHash)
        if (Pair.Value->GuildID == GuildID && Pair.Value->Pawn)
            Pair.Value->Pawn->UpdateAllyFlag();
}

// Reaches only the flag actors that exist at the moment of the call; a pawn without one is skipped
// and nothing is remembered for it.
void FZkRoleMgr::SetPlayerAllyFlagVisible(bool bVisible)
{
    for (auto& Pair : PlayerHash)
    {
        APawn* Pawn = Pair.Value->Pawn;
        if (Pawn && Pawn->AllyFlagActor)
            Pawn->AllyFlagActor->bHidden = !bVisible;
    }
}

bool FZkRoleMgr::IsExistAllyPlayer(WORD Relation)
{
    if (Relation == 0)
        return false;
    for (auto& Pair : PlayerHash)
        if (Pair.Value->GuildID != 0 && PlayerAlliancesLocal::AllianceOf(Pair.Value->GuildID) == Relation)
            return true;
    return false;
}

// Takes the alliance as given, without asking the society manager.
void FZkRoleMgr::SetPlayerAllyID(WORD GuildID, WORD AllyID)
{
    for (auto& Pair : PlayerHash)
        if (Pair.Value->GuildID == GuildID)
            Pair.Value->SetAllyID(AllyID);
}

// Re-reads every guild member's alliance from the society manager, so that must be up to date
// first. Players without a guild keep the alliance ID they have.
void FZkRoleMgr::UpdatePlayerAllyInfo()
{
    for (auto& Pair : PlayerHash)
        if (Pair.Value->GuildID != 0)
            Pair.Value->SetAllyID(PlayerAlliancesLocal::AllianceOf(Pair.Value->GuildID));
}
