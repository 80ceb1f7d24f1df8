// The guild challenge after arrival ("challenge"): on a Saturday the server
// opens the sign-up, takes the role's guild (of the "guild" group) and
// passes on another guild's invitation to an arranged battle; the role's
// answer is logged.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace ChallengeScenarioLocal
{
enum : BYTE
{
    LOGIN_ServerDate = 30,
    CHALLENGE_State = 111,
    CHALLENGE_SignUpResult = 112,
    APPOINTMENT_Invitation = 101,
    STATE_SignUp = 1,
    SIGNUP_Done = 0,
    INVITATION_ToOwnGuild = 1,
};
// A Saturday evening, when the sign-up opens.
constexpr WORD DateYear = 2024;
constexpr BYTE DateMonth = 6, DateDay = 8, DateHour = 20, DateMinute = 30;
// The inviting guild of the guild list ("朱雀門") and its invitation.
constexpr WORD InvitingGuild = 21;
constexpr DWORD InvitationID = 7001;

// Seconds after the map-load report.
constexpr double SignUpAfter = 48.0;
constexpr double SignedUpAfter = 49.5;
constexpr double InvitationAfter = 51.0;

void SignUpOpens(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_Login, LOGIN_ServerDate,
                FPayload().U16(DateYear).U8(DateMonth).U8(DateDay).U8(DateHour).U8(DateMinute).Get());
    Server.Send(Client, ZKMSG_GuildAlly, CHALLENGE_State, FPayload().U8(STATE_SignUp).Get());
    ScenarioLog(Server, "guild challenge sign-up opens on Saturday 2024-06-08");
}

void SignedUp(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_GuildAlly, CHALLENGE_SignUpResult, FPayload().U8(SIGNUP_Done).Get());
    ScenarioLog(Server, "guild challenge sign-up of the role's guild done");
}

void Invitation(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_GuildAlly, APPOINTMENT_Invitation,
                FPayload().U8(INVITATION_ToOwnGuild).U32(InvitationID).U16(InvitingGuild).Get());
    ScenarioLog(Server,
                "guild " + std::to_string(InvitingGuild) + " invites the role's guild to an arranged battle");
}

// Answer 0 accepts, 1 refuses.
void InviteReply(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    if (Values.size() < 3)
        return;
    const bool bRefused = Values[0].Number != 0;
    ScenarioLog(Server, std::string("arranged battle ") + std::to_string(Values[1].Number) + " with guild " +
                            std::to_string(Values[2].Number) + (bRefused ? " refused" : " accepted"));
}
} // namespace ChallengeScenarioLocal

void ZkInstallChallengeScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server,
                         {
                             {ChallengeScenarioLocal::SignUpAfter, &ChallengeScenarioLocal::SignUpOpens},
                             {ChallengeScenarioLocal::SignedUpAfter, &ChallengeScenarioLocal::SignedUp},
                             {ChallengeScenarioLocal::InvitationAfter, &ChallengeScenarioLocal::Invitation},
                         });
    Server.OnRequest(ESendSlot::GuildBattleInviteReply, &ChallengeScenarioLocal::InviteReply);
}
