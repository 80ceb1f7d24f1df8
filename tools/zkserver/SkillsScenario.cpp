// The skill road ("skills"): the self art's use is answered with its own
// cool-down, long enough to run until the road leaves, and a moment later
// an event opens the skill shop of teacher 1. Both are logged.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleArts.h"
#include "net/NetCodes.h"

#include <string>

namespace
{
enum : BYTE
{
    INNER_OwnCooldown = 47, // inner-kungfu sub 47: an art's own cool-down, in milliseconds
    EVENT_OpenUI = 6,       // event sub 6: a page an event opens
    UI_SkillShop = 2,       // its kind 2: the skill shop of the teacher that follows
};
constexpr DWORD SelfCooldownMs = 600000;
constexpr WORD Teacher = 1;
constexpr double ShopAfter = 1.0;

void OpenSkillShop(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_EventMisc, EVENT_OpenUI, FPayload().U8(UI_SkillShop).U16(Teacher).Get());
    ScenarioLog(Server, "opens the skill shop of teacher " + std::to_string(Teacher));
}

void CoolSelfArt(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 1) != ZkSampleArts::Self)
        return;
    Server.Send(Client, ZKMSG_InnerKungfuAttack, INNER_OwnCooldown,
                FPayload().U16(ZkSampleArts::Self).U32(SelfCooldownMs).Get());
    ScenarioLog(Server, "art " + std::to_string(ZkSampleArts::Self) + " cools down for " +
                            std::to_string(SelfCooldownMs) + " ms");
    Server.After(ShopAfter, [Client](FZkServer& S) { OpenSkillShop(S, Client); });
}
} // namespace

void ZkInstallSkillsScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::KungfuAttack, &CoolSelfArt);
}
