// Mail after arrival ("mail"): first a mail from the role the sample role
// has blacklisted, which the client refuses (the refusal is logged as it
// arrives), then a mail of the game itself (sender 1, no name) whose body
// links the sample sword.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleItems.h"
#include "mkinstall/SampleMail.h"
#include "net/NetCodes.h"

#include <string>

namespace
{
enum : BYTE
{
    COMU_Mail = 2,
    MAIL_Got = 1,
};
constexpr DWORD SystemSender = 1;

// Seconds after the map-load report.
constexpr double BlockedAfter = 20.0;
constexpr double SystemAfter = 22.0;

FPayload& Named(FPayload& P, const std::string& Text)
{
    return P.U8(static_cast<BYTE>(Text.size())).Bytes(Text.data(), static_cast<int>(Text.size()));
}

// A delivered mail: sender, its name, title, body and the date sent.
FSMessagePacket Mail(DWORD SenderID, const std::string& Sender, const std::string& Title,
                     const std::string& Body)
{
    FPayload P;
    P.U8(MAIL_Got).U32(SenderID);
    Named(P, Sender);
    Named(P, Title);
    Named(P, Body);
    P.U16(2026).U8(12).U8(27).U8(13).U8(0);
    return P.Get();
}

void SendBlocked(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Mail,
                Mail(ZkSampleMail::BlockedRoleID, ZkSampleMail::BlockedName, "借錢", "借我一點錢吧"));
    ScenarioLog(Server, "mail from blocked role " + std::to_string(ZkSampleMail::BlockedRoleID));
}

void SendSystem(FZkServer& Server, int Client)
{
    const std::string Body = "恭喜你獲得一把item" + std::to_string(ZkSampleItems::Sword) + "，請查收。";
    Server.Send(Client, ZKMSG_ComuMisc, COMU_Mail, Mail(SystemSender, "", "系統通知", Body));
    ScenarioLog(Server, "system mail linking item " + std::to_string(ZkSampleItems::Sword));
}

void Refused(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    const DWORD Sender = Values.empty() ? 0 : Values[0].Number;
    ScenarioLog(Server, "mail refused: the client blocks role " + std::to_string(Sender));
}
} // namespace

void ZkInstallMailScenario(FZkServer& Server)
{
    ScheduleAfterMapLoad(Server, {
                                     {BlockedAfter, &SendBlocked},
                                     {SystemAfter, &SendSystem},
                                 });
    Server.OnRequest(ESendSlot::RejectBlockedRole, &Refused);
}
