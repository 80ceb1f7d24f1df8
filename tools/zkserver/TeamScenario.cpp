// A team after arrival: the walker of the "players" group invites the
// player; once the player says yes, the team is formed of the two, its
// mode shares everything, and the walker's level rises. With "party", the
// player's own invitation of the rider (the party panel's) is answered
// with the team of the three.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace
{
enum : BYTE
{
    TEAM_Invited = 3,
    TEAM_Formed = 4,
    TEAM_MemberUpdate = 15,
    TEAM_Mode = 21,
    UPDATE_Level = 6,
    OP_Invite = 1,       // the player invites a role
    OP_InviteAnswer = 2, // the player's answer to an invitation
    ANSWER_Yes = 1,
    MODE_ShareAll = 3,
};
constexpr DWORD InviterID = 2001; // the walker of the "players" group
const char* const InviterName = "柳青風";
constexpr WORD InviterLevel = 35;
constexpr DWORD RiderID = 2002; // the rider of the "players" group
const char* const RiderName = "花若雪";
constexpr WORD RiderLevel = 20;

// Seconds after the map-load report, and after the answer.
constexpr double InviteAfter = 9.0;
constexpr double ModeAfter = 0.5;
constexpr double LevelAfter = 1.0;

// A member record with its details: HP, MP, level, scene and look.
FPayload& Member(FPayload& P, DWORD RoleID, const std::string& Name, WORD Level)
{
    P.U32(RoleID).U8(static_cast<BYTE>(Name.size())).Bytes(Name.data(), static_cast<int>(Name.size())).U8(1);
    P.U32(500).U32(500).U16(Level).U16(1).U16(300).U16(300);
    for (int i = 0; i < 13; i++)
        P.U8(0);
    return P;
}

void Invite(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_TeamMisc, TEAM_Invited, FPayload().U32(InviterID).U16(InviterLevel).Get());
    ScenarioLog(Server, "team invitation from player " + std::to_string(InviterID));
}

// The team of the walker and the player, with the rider when she joined.
bool SendTeam(FZkServer& Server, int Client, bool bWithRider)
{
    const FServerRole* Role = Server.RoleOf(Client);
    if (!Role)
        return false;
    FPayload P;
    P.U8(bWithRider ? 3 : 2);
    Member(P, InviterID, InviterName, InviterLevel);
    Member(P, Role->RoleID, Role->Name, static_cast<WORD>(Role->Level));
    if (bWithRider)
        Member(P, RiderID, RiderName, RiderLevel);
    Server.Send(Client, ZKMSG_TeamMisc, TEAM_Formed, P.Get());
    ScenarioLog(Server, bWithRider ? "team formed with the rider" : "team formed");
    return true;
}

void Formed(FZkServer& Server, int Client)
{
    if (!SendTeam(Server, Client, false))
        return;
    Server.After(ModeAfter, [Client](FZkServer& S)
                 { S.Send(Client, ZKMSG_TeamMisc, TEAM_Mode, FPayload().U8(MODE_ShareAll).Get()); });
    Server.After(LevelAfter,
                 [Client](FZkServer& S)
                 {
                     S.Send(Client, ZKMSG_TeamMisc, TEAM_MemberUpdate,
                            FPayload().U32(InviterID).U8(UPDATE_Level).U16(InviterLevel + 1).Get());
                     ScenarioLog(S, "team member level up");
                 });
}

void TeamRequest(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Op = ValueAt(Values, 0);
    const DWORD Answer = ValueAt(Values, 1);
    ScenarioLog(Server, "team request " + std::to_string(Op) + " " + std::to_string(Answer));
    if (Op == OP_InviteAnswer && Answer == ANSWER_Yes)
        Formed(Server, Client);
}
} // namespace

void ZkInstallPartyScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::TeamMisc,
                     [](FZkServer& S, int Client, const std::vector<FSendValue>& Values)
                     {
                         if (ValueAt(Values, 0) == OP_Invite && ValueAt(Values, 1) == RiderID)
                             S.After(ModeAfter, [Client](FZkServer& Then) { SendTeam(Then, Client, true); });
                     });
}

void ZkInstallTeamScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {{InviteAfter, &Invite}});
    Server.OnRequest(ESendSlot::TeamMisc, &TeamRequest);
}
