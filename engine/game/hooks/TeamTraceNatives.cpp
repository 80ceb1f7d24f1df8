// The natives of the party panel: the team's members as it lists them, and
// its teleport to one of them (the trace teleport to a team member).
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"

namespace
{
using ZkGame::Fight;
} // namespace

void UBaseGUIController::execGetTeamMember(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetTeamMember);
    FGUINativeTeamMember& P = *static_cast<FGUINativeTeamMember*>(Parms);
    const FZkFightMgr* F = Fight();
    P.ReturnValue = 0;
    if (!F || P.Index < 0 || P.Index >= F->GetTeamMemberCount())
        return;
    const FZkPlayer* Me = ZkGame::MyPlayer();
    const char* Name = F->GetTeamMemberName(P.Index);
    P.RoleID = F->GetTeamMemberID(P.Index);
    P.Name = Name ? appBig5ToString(Name) : FString();
    P.bMe = Me && Me->RoleID == P.RoleID ? 1 : 0;
    P.ReturnValue = 1;
    unguard;
}

void UBaseGUIController::execTraceTpTeamMember(UObject*, void* Parms)
{
    guard(UBaseGUIController::execTraceTpTeamMember);
    const FGUINativeTeamIndex& P = *static_cast<FGUINativeTeamIndex*>(Parms);
    if (FZkFightMgr* F = Fight())
        F->TraceTpTeamMember(P.Index);
    unguard;
}

void UBaseGUIController::RegisterTeamTraceNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("GetTeamMember"), &execGetTeamMember},
        {TEXT("TraceTpTeamMember"), &execTraceTpTeamMember},
    };
    BindNatives(Natives);
}
