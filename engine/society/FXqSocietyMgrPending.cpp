// The society manager's members that the UI data model calls before the
// guild and alliance code brings them; each does the least.
#include "society/FXqSocietyMgr.h"

namespace
{
TCHAR GEmptyName[1] = {0};
} // namespace

// The guild briefs come with the guild code: no names yet.
const TCHAR* FXqSocietyMgr::GetGuildName(WORD)
{
    return GEmptyName;
}

// The alliance briefs come with the alliance code: no names yet.
const TCHAR* FXqSocietyMgr::GetAllyName(WORD)
{
    return GEmptyName;
}

// The sect names come with the sect code: none yet.
const TCHAR* FXqSocietyMgr::GetSectName(BYTE)
{
    return GEmptyName;
}

// The sects' boss NPCs come with the sect code: no names yet.
const TCHAR* FXqSocietyMgr::GetSectNPCBossName(BYTE)
{
    return GEmptyName;
}

// The guilds' alliances come with the alliance code: none yet.
WORD FXqSocietyMgr::GetGuildAllyRelation(WORD)
{
    return 0;
}

// The rank names come with the guild code: none yet.
const TCHAR* FXqSocietyMgr::GetGuildRankName(EGuildRank)
{
    return GEmptyName;
}

// The rank names come with the alliance code: none yet.
const TCHAR* FXqSocietyMgr::GetAllyRankName(EAllyRank)
{
    return GEmptyName;
}

// The forces come with the alliance code: none yet.
BYTE FXqSocietyMgr::GetForceID(WORD)
{
    return 0;
}

// The alliance challenges come with the alliance code: no scene is one.
bool FXqSocietyMgr::CheckInAllyChallengeScene()
{
    return false;
}

// The fated partners come with the fate code: none is known yet.
WORD FXqSocietyMgr::GetMaxFate() const
{
    return 0;
}

// The war scores come with the guild and alliance wars: none yet.
INT FXqSocietyMgr::GetGuildScore(WORD)
{
    return 0;
}
INT FXqSocietyMgr::GetAllyScore(WORD)
{
    return 0;
}
// The alliance flags come with the alliance code: the stored record's.
UMaterial* FXqSocietyMgr::GetAllyFlagTex(WORD AllyID)
{
    const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID);
    return Brief ? Brief->FlagTex : nullptr;
}
// The alliance list comes with the alliance code: the slot when valid.
FXQ_AllyBriefDatum* FXqSocietyMgr::GetAllyBriefDatum(WORD AllyID)
{
    return AllyID < AllyBrief.Num() && AllyBrief(AllyID).bValid ? &AllyBrief(AllyID) : nullptr;
}
// The alliance list comes with the alliance code: the plain store, no refresh.
void FXqSocietyMgr::SetAllyBriefDatum(WORD AllyID, const FXQ_AllyBriefDatum& Datum)
{
    if (AllyID > MAX_ALLY_ID)
        return;
    if (AllyBrief.Num() <= AllyID)
        AllyBrief.AddZeroed(AllyID + 1 - AllyBrief.Num());
    AllyBrief(AllyID) = Datum;
}
// The kingdom holders come with the king-alliance code: none yet.
WORD FXqSocietyMgr::GetKingAllyID(DWORD)
{
    return 0;
}
// The challenge holders come with the challenge code: none yet.
WORD FXqSocietyMgr::GetAllyChallengeID(DWORD)
{
    return 0;
}

// The friend list is filled by the friends' messages when the friends code
// comes; the look-ups read whatever it holds.
const FXqSocietyMgr::FFriendEntry* FXqSocietyMgr::FindFriend(DWORD RoleID) const
{
    for (const FFriendEntry& Friend : Friends)
        if (Friend.RoleID == RoleID)
            return &Friend;
    return nullptr;
}
bool FXqSocietyMgr::IsMyFriend(DWORD RoleID) const
{
    return FindFriend(RoleID) != nullptr;
}

// The friends, guild and alliance lists come with the society code: empty.
const char* FXqSocietyMgr::GetFriendName(DWORD) const
{
    return nullptr;
}
const char* FXqSocietyMgr::GetGuildMemberName(DWORD) const
{
    return nullptr;
}
const char* FXqSocietyMgr::GetAllyMemberName(DWORD) const
{
    return nullptr;
}
