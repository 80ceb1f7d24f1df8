// The shared mount and the emotions ("comount"): after the map-load report
// the walker of the "players" group invites the player onto his mount (the
// answer is logged), the scene refuses the player's own invitation of a
// stranger, and the walker waves to the player. Then one message of every
// receive family the rest of the road sends nowhere, each a plausible one
// that changes nothing lasting, so that a run shows every family decoded.
#include "FamiliesScenario.h"
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace CoMountScenarioLocal
{
constexpr DWORD WalkerID = 2001; // the walker of the "players" group
constexpr DWORD Nobody = 999999; // a role not in sight
enum : BYTE
{
    COMOUNT_Invitation = 1,
    COMOUNT_Result = 4,
    COMOUNT_SceneTeamOnly = 14,
    COMU_Emotion = 5,
    EMOTION_Form = 3,
    EMOTION_Wave = 3, // "揮手" of the sample emotion.dat, with an animation
};

constexpr double InviteAfter = 4.0;
constexpr double RefuseAfter = 6.0;
constexpr double WaveAfter = 8.0;
constexpr double FamiliesFrom = 10.0;
constexpr double FamilyGap = 0.5;
// The other groups' unsent families follow, closer together, so that the
// last is past before the autopilot stops waiting.
constexpr double SampleGap = 0.05;

void Invite(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_CoMount, COMOUNT_Invitation, FPayload().U32(WalkerID).Get());
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " invites the player onto his mount");
}

void Refuse(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_CoMount, COMOUNT_Result, FPayload().U8(COMOUNT_SceneTeamOnly).Get());
    ScenarioLog(Server, "co-mount result " + std::to_string(COMOUNT_SceneTeamOnly));
}

void Wave(FZkServer& Server, int Client)
{
    const FServerRole* Own = Server.RoleOf(Client);
    if (!Own)
        return;
    FPayload P;
    P.U8(EMOTION_Form).U32(WalkerID).U32(Own->RoleID).U8(EMOTION_Wave);
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Emotion, P.Get());
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " waves to the player");
}

// One message of a family: its ids, how its payload is written and what
// it is.
struct FFamilyMessage
{
    BYTE Main;
    BYTE Sub;
    void (*Fill)(FPayload& P);
    const char* What;
};

// The families no other group sends. Each message is one the client reads
// through and shows at most a line of: a refusal, a value of nobody in
// sight, a notice without a text.
const FFamilyMessage Families[] = {
    {ZKMSG_KungfuAttack, 2, [](FPayload& P) { P.U32(Nobody); }, "the stance of nobody in sight ends"},
    {ZKMSG_SysSetup, 1, [](FPayload& P) { P.U8(2).U8('x'); }, "a nickname refused"},
    {ZKMSG_Status, 7, [](FPayload&) {}, "a status notice the client does not use"},
    {ZKMSG_VORN_Henshin, 1, [](FPayload& P) { P.U8(1); }, "a celestial cabinet put-in refused"},
    {ZKMSG_PetBank, 1, [](FPayload& P) { P.U8(1); }, "the pet bank's message"},
    {ZKMSG_GM, 11, [](FPayload& P) { P.U8(0); }, "a GM tool reply of code 0"},
    {ZKMSG_Mate, 3, [](FPayload& P) { P.U8(23); }, "a mate notice of code 23"},
    {ZKMSG_Rank, 20, [](FPayload&) {}, "the rankings reset"},
    {ZKMSG_CreditTrade, 1, [](FPayload& P) { P.U8(0); }, "a credit trade result of code 0"},
    {ZKMSG_GuildAction, 8, [](FPayload& P) { P.U8(1).U16(0); }, "the massacre value 0"},
    {ZKMSG_OtherMisc, 11, [](FPayload& P) { P.U32(Nobody).U8(1).U8(0); },
     "an equipment piece of nobody in sight shown"},
};

void SendFamily(FZkServer& Server, int Client, const FFamilyMessage& M)
{
    FPayload P;
    M.Fill(P);
    Server.Send(Client, M.Main, M.Sub, P.Get());
    ScenarioLog(Server, "family " + std::to_string(M.Main) + "/" + std::to_string(M.Sub) + ": " + M.What);
}

void Schedule(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    if (!Server.RoleOf(Client))
        return;
    ScheduleSteps(Server, Client, {{InviteAfter, &Invite}, {RefuseAfter, &Refuse}, {WaveAfter, &Wave}});
    double At = FamiliesFrom;
    for (const FFamilyMessage& M : Families)
    {
        const FFamilyMessage* Message = &M;
        Server.After(At, [Client, Message](FZkServer& S) { SendFamily(S, Client, *Message); });
        At += FamilyGap;
    }
    ZkScheduleFamilySamples(Server, Client, At, SampleGap);
}

void CoMountReply(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    ScenarioLog(Server, "co-mount reply (" + std::to_string(ValueAt(Values, 0)) + ", " +
                            std::to_string(ValueAt(Values, 1)) + ")");
}
} // namespace CoMountScenarioLocal

void ZkInstallCoMountScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::MapLoadDone, &CoMountScenarioLocal::Schedule);
    Server.OnRequest(ESendSlot::CoMountReply, &CoMountScenarioLocal::CoMountReply);
}
