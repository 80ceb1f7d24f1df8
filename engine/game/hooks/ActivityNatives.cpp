// The natives of the activity HUD and pages: the activity manager's own
// drawing (the count-down digits and the life icons) in the HUD pass, and the
// player board's entries with the names the pages show beside them; and the
// activity page's attending of an announced activity.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

namespace
{
using ZkGame::Activity;

FString Big5Name(const char* Name, size_t Bytes)
{
    return appBig5ToString(Name, static_cast<INT>(strnlen(Name, Bytes)));
}

// The name of a role on the board: the own role's, or that of a player the
// role manager holds (looked up without loading a queued one).
FString RoleName(DWORD RoleID)
{
    if (const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData(); Own && Own->RoleID == RoleID)
        return Big5Name(Own->Name, sizeof(Own->Name));
    FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerHashbyID(RoleID) : nullptr;
    return Player ? Big5Name(Player->Name, sizeof(Player->Name)) : FString();
}
} // namespace

void UBaseGUIController::execDrawActivityHUD(UObject*, void* Parms)
{
    guard(UBaseGUIController::execDrawActivityHUD);
    if (FTzActivity* Act = Activity())
        Act->Play(static_cast<FGUINativeActivityHUD*>(Parms)->Canvas);
    unguard;
}

void UBaseGUIController::execGetActivityScore(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetActivityScore);
    FGUINativeActivityScore& P = *static_cast<FGUINativeActivityScore*>(Parms);
    const FTzActivity* Act = Activity();
    P.ReturnValue = 0;
    if (!Act || P.Index < 0 || P.Index >= FTzActivity::BoardSize)
        return;
    const FPlayerScoreEntry& Entry = Act->PlayerScoreBoard[P.Index];
    if (Entry.RoleID == 0)
        return;
    P.RoleID = Entry.RoleID;
    P.Score = Entry.Score;
    P.Name = RoleName(Entry.RoleID);
    P.ReturnValue = 1;
    unguard;
}

// The activity page's button: the game asks whether to take part and joins.
void UBaseGUIController::execAttendActivity(UObject*, void* Parms)
{
    guard(UBaseGUIController::execAttendActivity);
    const FGUINativeActivityID& P = *static_cast<FGUINativeActivityID*>(Parms);
    if (FTzActivity* Act = Activity(); Act && P.ActivityID > 0 && P.ActivityID <= 0xFFFF)
        Act->Attend(static_cast<WORD>(P.ActivityID));
    unguard;
}

void UBaseGUIController::RegisterActivityNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("DrawActivityHUD"), &execDrawActivityHUD},
        {TEXT("GetActivityScore"), &execGetActivityScore},
        {TEXT("AttendActivity"), &execAttendActivity}, // the activity page's attending
    };
    BindNatives(Natives);
}
