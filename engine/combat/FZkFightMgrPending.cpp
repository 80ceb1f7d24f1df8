// The fight manager's operations that the login messages call before the
// fight code brings them; each does the least.
#include "combat/FZkFightMgr.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"

// The team's online marks come with the team code: nothing to mark yet.
void FZkFightMgr::NotifyPlayerOnline(DWORD) {}

// The team's online marks come with the team code: nothing to mark yet.
void FZkFightMgr::NotifyPlayerOffline(DWORD) {}
