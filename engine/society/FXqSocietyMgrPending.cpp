// The society manager's members that others call before their own code
// (the alliance's contests, flags and warehouse) brings them; each does the
// least.
#include "society/FXqSocietyMgr.h"

// The alliance challenges come with the challenge code: no scene is one.
bool FXqSocietyMgr::CheckInAllyChallengeScene()
{
    return false;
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
// The king scenes come with the king-alliance code: no scene is one.
INT FXqSocietyMgr::GetKingAllyFlagIdx(WORD, INT)
{
    return -1;
}
// The strongholds come with the king-alliance code: none is held.
WORD FXqSocietyMgr::GetKingAllyID(WORD, INT)
{
    return 0;
}
// The challenge flags come with the challenge code: none is held.
WORD FXqSocietyMgr::GetAllyChallengeID(INT)
{
    return 0;
}
// The king-alliance activity comes with the activity code: it never runs.
bool FXqSocietyMgr::CheckInKingAllyActivity(INT)
{
    return false;
}
// The challenge evaluation comes with the challenge code: nothing to count.
void FXqSocietyMgr::UpdateACEvaluateTick(FLOAT) {}
// The alliance warehouse comes with the warehouse code: no rights to clear.
void FXqSocietyMgr::ClearOneWHPower(DWORD) {}
// The alliance warehouse comes with the warehouse code: it never opens.
bool FXqSocietyMgr::CheckIfCanOpenAllyWarehouse()
{
    return false;
}
// The alliance flags come with the flag code: the stored record's.
UMaterial* FXqSocietyMgr::GetAllyFlagTex(WORD AllyID)
{
    const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID);
    return Brief ? Brief->FlagTex : nullptr;
}

// The trace teleport's pricing and requests come with the trace code: no request.
void FXqSocietyMgr::TraceTeleport(BYTE, BYTE, FString) {}
