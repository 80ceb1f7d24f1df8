// Parameter records of the party panel's natives (PartyPanelNatives.cpp).
#pragma once

#include "Core.h"

// GetPartyMember: member place Index (0 to 5) as the panel shows it; false
// past the team's members. Reading a member's new look clears its mark.
struct FGUINativePartyMember
{
    INT Index = 0;
    INT RoleID = 0;
    FString Name;
    INT Party = 0;
    INT Level = 0;
    INT SceneID = 0;
    INT CurHP = 0;
    INT MaxHP = 0;
    INT CurMP = 0;
    INT MaxMP = 0;
    UBOOL bOnline = 0;
    FLOAT OfflineSeconds = 0.f;
    UBOOL bLookChanged = 0;
    UBOOL bNamedByID = 0; // the team finds the same name by the role ID
    UBOOL ReturnValue = 0;
};

// GetPartyState: the team's values the panel shows; SetPartyState writes
// the panel's own switches (the small window, the private mode, joining
// accepted) back.
struct FGUINativePartyState
{
    INT Count = 0;
    UBOOL bMini = 0;
    INT ExpMode = 0;
    INT PrivateMode = 0;
    UBOOL bAcceptJoin = 0;
    UBOOL bRequesting = 0;
    UBOOL bFollowing = 0;
    FString FollowedName;
    INT OfflineRemoveSeconds = 0;
};

// The panel's commands, each named as the team's member it calls
// (TeamRequestOther, JoinRequestOther, JoinRequestOtherBySearch: a role ID;
// UninviteTeamMember, PromoteToLeader, FollowTeamMember: a member place;
// LeaveTeam, DemoteFromLeader, DisbandTeam, StopFollowingTeamMember:
// nothing).
struct FGUINativePartyCommand
{
    INT Value = 0;
};
