// The autopilot's "party" step group: once the walker's team has formed,
// the player uses every command of the party panel, one a second: the
// panel's switches, following the walker and stopping, inviting the rider
// (the server lets her join), asking to join her team by request and by
// search, making her the leader, stepping down, removing her, leaving and
// disbanding. The panel tells what changed after each.
#include "Autopilot.h"

#include "PartyPanel.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/PartyPanelPageRecords.h"

namespace AutopilotPartyLocal
{
constexpr INT WalkerID = 2001; // the walker of "players", who forms the team
constexpr INT RiderID = 2002;  // the rider of "players", whom the player invites
constexpr DOUBLE TeamSeconds = 25.0;
constexpr DOUBLE CommandSeconds = 1.0;

// What a command is given: a role, a member's place, or nothing.
enum EPartyTarget
{
    TARGET_None,
    TARGET_Rider,
    TARGET_WalkerPlace,
    TARGET_RiderPlace,
};

struct FPartyCommand
{
    const TCHAR* Native;
    EPartyTarget Target;
    const TCHAR* What;
};

const FPartyCommand Commands[] = {
    {TEXT("FollowTeamMember"), TARGET_WalkerPlace, TEXT("follows the walker")},
    {TEXT("StopFollowingTeamMember"), TARGET_None, TEXT("stops following")},
    {TEXT("TeamRequestOther"), TARGET_Rider, TEXT("invites the rider")},
    {TEXT("JoinRequestOther"), TARGET_Rider, TEXT("asks to join the rider's team")},
    {TEXT("JoinRequestOtherBySearch"), TARGET_Rider,
     TEXT("asks to join the rider's team found by the search")},
    {TEXT("PromoteToLeader"), TARGET_RiderPlace, TEXT("makes the rider the leader")},
    {TEXT("DemoteFromLeader"), TARGET_None, TEXT("steps down as the leader")},
    {TEXT("UninviteTeamMember"), TARGET_RiderPlace, TEXT("removes the rider from the team")},
    {TEXT("LeaveTeam"), TARGET_None, TEXT("leaves the team")},
    {TEXT("DisbandTeam"), TARGET_None, TEXT("disbands the team")},
};
} // namespace AutopilotPartyLocal

void FAutopilot::BeginParty()
{
    Say(TEXT("waits for a team on the party panel"));
    PartyCommand = -1;
    PartyAt = appSeconds() + AutopilotPartyLocal::TeamSeconds;
    Step = STEP_Party;
}

void FAutopilot::Party(UZK_GUIController& GUI)
{
    FPartyPanel& Panel = GUI.PartyPanel;
    if (PartyCommand < 0)
    {
        FGUINativePartyState State;
        GUI.CallNative(TEXT("GetPartyState"), State);
        if (State.Count < 2 && appSeconds() < PartyAt)
            return;
        if (State.Count < 2)
        {
            Say(TEXT("no team forms"));
            return NextGroup();
        }
        Say(TEXT("sets the party panel small, private and open to joining"));
        State.bMini = 1;
        State.PrivateMode = 1;
        State.bAcceptJoin = 1;
        GUI.CallNative(TEXT("SetPartyState"), State);
        Panel.Show(GUI);
        PartyCommand = 0;
        PartyAt = appSeconds() + AutopilotPartyLocal::CommandSeconds;
        return;
    }
    if (appSeconds() < PartyAt)
        return;
    if (PartyCommand >= static_cast<INT>(std::size(AutopilotPartyLocal::Commands)))
        return NextGroup();
    const AutopilotPartyLocal::FPartyCommand& C = AutopilotPartyLocal::Commands[PartyCommand++];
    FGUINativePartyCommand Command;
    Command.Value = C.Target == AutopilotPartyLocal::TARGET_Rider ? AutopilotPartyLocal::RiderID
                    : C.Target == AutopilotPartyLocal::TARGET_WalkerPlace
                        ? FPartyPanel::PlaceOf(GUI, AutopilotPartyLocal::WalkerID)
                    : C.Target == AutopilotPartyLocal::TARGET_RiderPlace
                        ? FPartyPanel::PlaceOf(GUI, AutopilotPartyLocal::RiderID)
                        : 0;
    Say(FString(TEXT("party panel: ")) + C.What);
    GUI.CallNative(C.Native, Command);
    Panel.Show(GUI);
    PartyAt = appSeconds() + AutopilotPartyLocal::CommandSeconds;
}
