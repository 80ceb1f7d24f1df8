// The society pages' road ("society"): the trace teleports the pages ask
// for (to a friend or an enemy, to a destination block, to a role by name)
// are logged with their targets; the local server moves no one. A call of
// the walker to the player's side paid in gold leaf takes its price from
// the role's money, which the server tells the client. The player's
// invitation of the walker to become a fated one is taken: the server
// answers that the fate is made and adds the walker to the fate list.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <string>

namespace
{
constexpr BYTE PaidInGoldLeaf = 1;
constexpr DWORD SampleMoney = 1000; // the role's money at world entry (SceneScenario.cpp)
constexpr DWORD CallPrice = 5;      // function 5 of the sample gold-leaf price table
constexpr BYTE AttributeSub = 1, AttributeMoney = 10;
// The fate messages: communication sub 21, its kind the first byte.
constexpr BYTE COMU_Fates = 21, FATE_Update = 2, FATE_Answer = 4;
constexpr BYTE FATE_UpdateAdd = 1, FATE_AnswerInvited = 1, FATE_Agreed = 0;
// The walker of the "players" group, as the fate list holds it.
constexpr DWORD WalkerID = 2001;
constexpr const char* WalkerName = "柳青風";
constexpr WORD FirstFatePoints = 1;
constexpr BYTE FateOnline = 1;

void CallToSide(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD PayKind = ValueAt(Values, 1);
    ScenarioLog(Server, "call to side of player " + std::to_string(ValueAt(Values, 0)) + ": pay kind " +
                            std::to_string(PayKind) + " (" +
                            (PayKind == PaidInGoldLeaf ? "gold leaf" : "items") + "), bag slot " +
                            std::to_string(ValueAt(Values, 2)) + ", item or price " +
                            std::to_string(ValueAt(Values, 3)));
    const FServerRole* Role = Server.RoleOf(Client);
    if (PayKind != PaidInGoldLeaf || !Role)
        return;
    const DWORD Left = SampleMoney - CallPrice;
    Server.Send(Client, ZKMSG_PlayerInfo, AttributeSub, FPayload().U8(AttributeMoney).U32(Left).Get());
    ScenarioLog(Server, "money of role " + std::to_string(Role->RoleID) + ": " + std::to_string(Left) +
                            " after the call's " + std::to_string(CallPrice) + " gold leaves");
}

// The invited role agrees; the list takes it (ID, name, points, two values,
// online flag).
void InviteFate(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD RoleID = ValueAt(Values, 0);
    ScenarioLog(Server, "fate invitation to player " + std::to_string(RoleID));
    if (RoleID != WalkerID)
        return;
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Fates,
                FPayload().U8(FATE_Answer).U8(FATE_AnswerInvited).U32(RoleID).U8(FATE_Agreed).Get());
    const BYTE NameBytes = static_cast<BYTE>(std::string(WalkerName).size());
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Fates,
                FPayload()
                    .U8(FATE_Update)
                    .U8(FATE_UpdateAdd)
                    .U32(RoleID)
                    .U8(NameBytes)
                    .Bytes(WalkerName, NameBytes)
                    .U16(FirstFatePoints)
                    .U16(0)
                    .U8(0)
                    .U8(FateOnline)
                    .Get());
    ScenarioLog(Server, "player " + std::to_string(RoleID) + " agrees and joins the fate list");
}

void LogTrace(FZkServer& Server, ESendSlot Slot, const std::string& What)
{
    Server.OnRequest(Slot,
                     [What](FZkServer& S, int, const std::vector<FSendValue>& V) {
                         ScenarioLog(S, What + " " + std::to_string(ValueAt(V, 0)) + " " +
                                            std::to_string(ValueAt(V, 1)));
                     });
}
} // namespace

void ZkInstallSocietyScenario(FZkServer& Server)
{
    LogTrace(Server, ESendSlot::TraceTeleport, "trace teleport kind, target");
    LogTrace(Server, ESendSlot::TraceTeleportBlock, "trace teleport to a destination block of kind");
    LogTrace(Server, ESendSlot::TeleportToRole, "teleport to a role by name: kind, role");
    Server.OnRequest(ESendSlot::CallToSide, &CallToSide);
    Server.OnRequest(ESendSlot::InviteFate, &InviteFate);
}
