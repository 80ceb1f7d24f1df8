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
// The alliance flags come with the alliance code: none is built yet.
UMaterial* FXqSocietyMgr::GetAllyFlagTex(WORD)
{
    return nullptr;
}
