// The life skills ("lifeskill"): the player's use of the collector starts
// the collecting for the own role; the client's tick request after the
// start's cast bar has the collector shown (the client then asks about the
// relogin-to-collect), and meanwhile a synthesis of two products, another
// player's exceptional weapon, a gem set into the sword, the mining skill's
// level and gain, a found item, an upgrade refused for want of points and
// two books used arrive; then the collecting is stopped, and once the
// client's stop request comes it has stopped and the fatigue cast bar
// runs. Each step is logged.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleBag.h"
#include "mkinstall/SampleLifeSkill.h"
#include "net/NetCodes.h"
#include "rolerecord/RoleRecordBuilder.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace
{
using namespace ZkSampleLifeSkill;

enum : BYTE
{
    // The life-skill family's sub ids and forms.
    SUB_Synthesis = 1,
    SUB_Inlay = 2,
    SUB_Collect = 7,
    SYNTH_Done = 1,
    SYNTH_Announced = 6,
    INLAY_Done = 1,
    FORM_Started = 2,
    FORM_Shown = 3,
    FORM_Stopping = 4,
    FORM_Stopped = 5,
    FORM_SkillExp = 6,
    FORM_Found = 7,
    // The client's collecting requests.
    REQUEST_Start = 1,
    REQUEST_Tick = 2,
    REQUEST_StopTick = 4,
    // The miscellaneous family's.
    MISC_Upgrade = 1,
    MISC_CalTired = 12,
    UPGRADE_NoPoints = 2,
    USE_Books = 6,
    BOOKS_Used = 3,
    SKILL_Mining = 2,
};
constexpr DWORD WalkerID = 2001; // the walker of "players", online by name
constexpr BYTE ProductCount = 2;
constexpr BYTE BooksCount = 3;

// Seconds after the collector is shown.
constexpr double SynthesisAfter = 1.0;
constexpr double AnnouncedAfter = 1.5;
constexpr double InlayAfter = 2.0;
constexpr double LevelAfter = 2.5;
constexpr double GainAfter = 3.0;
constexpr double FoundAfter = 3.5;
constexpr double UpgradeAfter = 4.0;
constexpr double BooksAfter = 4.5;
constexpr double StoppingAfter = 5.5;
// Seconds after the collecting has stopped.
constexpr double TiredAfter = 2.0;

DWORD OwnID(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    return Role ? Role->RoleID : 0;
}

BYTE SwordSlot()
{
    const auto Found =
        std::find_if(std::begin(ZkSampleBag::Slots), std::end(ZkSampleBag::Slots),
                     [](const ZkSampleBag::FBagSlot& S) { return S.ItemID == ZkSampleBag::Sword; });
    return Found == std::end(ZkSampleBag::Slots) ? 0 : Found->Slot;
}

void Collect(FZkServer& Server, int Client, const FPayload& P, const std::string& Line)
{
    Server.Send(Client, ZKMSG_LifeSkill, SUB_Collect, P.Get());
    ScenarioLog(Server, Line);
}

void Synthesis(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_LifeSkill, SUB_Synthesis,
                FPayload().U8(SYNTH_Done).U16(Product).U8(ProductCount).Get());
    ScenarioLog(Server,
                "synthesis of " + std::to_string(ProductCount) + " of item " + std::to_string(Product));
}

void Announced(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_LifeSkill, SUB_Synthesis,
                FPayload().U8(SYNTH_Announced).U32(WalkerID).U16(ZkSampleBag::Sword).Get());
    ScenarioLog(Server, "player " + std::to_string(WalkerID) + " forged an exceptional weapon");
}

// The sword comes back with the gem set in its first inlay.
void Inlay(FZkServer& Server, int Client)
{
    _ZK_ObjType Sword = ZkItemSlot(ZkSampleBag::Sword);
    Sword.InlayEff[0] = Gem;
    Server.Send(Client, ZKMSG_LifeSkill, SUB_Inlay,
                FPayload().U8(INLAY_Done).U8(SwordSlot()).Bytes(&Sword, sizeof(Sword)).Get());
    ScenarioLog(Server, "gem set into the sword in bag slot " + std::to_string(SwordSlot()));
}

void SkillLevel(FZkServer& Server, int Client)
{
    Collect(Server, Client, FPayload().U8(FORM_SkillExp).U8(SKILL_Mining).U32(10).U16(2),
            "mining skill to level 2");
}

void SkillGain(FZkServer& Server, int Client)
{
    Collect(Server, Client, FPayload().U8(FORM_SkillExp).U8(SKILL_Mining).U32(35).U16(2),
            "mining skill experience +25");
}

void Found(FZkServer& Server, int Client)
{
    Collect(Server, Client, FPayload().U8(FORM_Found).U16(Product).U8(1),
            "item " + std::to_string(Product) + " found");
}

void Upgrade(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_OtherMisc, MISC_Upgrade, FPayload().U8(UPGRADE_NoPoints).Get());
    ScenarioLog(Server, "martial-art upgrade refused for want of points");
}

void Books(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_ItemMisc, 1,
                FPayload().U8(USE_Books).U8(BOOKS_Used).U16(Book).U8(BooksCount).Get());
    ScenarioLog(Server, std::to_string(BooksCount) + " books " + std::to_string(Book) + " used");
}

void Stopping(FZkServer& Server, int Client)
{
    Collect(Server, Client, FPayload().U8(FORM_Stopping).U32(OwnID(Server, Client)),
            "collecting being stopped");
}

void Tired(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_OtherMisc, MISC_CalTired, FPayload().Get());
    ScenarioLog(Server, "fatigue cast bar of " + std::to_string(FatigueSeconds) + " seconds");
}

void CollectRequest(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    switch (ValueAt(Values, 0))
    {
    case REQUEST_Start:
    {
        const BYTE Slot = static_cast<BYTE>(ValueAt(Values, 1));
        if (Slot != CollectorSlot || ValueAt(Values, 2) != Collector)
            return;
        return Collect(Server, Client, FPayload().U8(FORM_Started).U32(OwnID(Server, Client)).U16(0).U8(Slot),
                       "collecting started with bag slot " + std::to_string(Slot));
    }
    case REQUEST_Tick:
        Collect(Server, Client,
                FPayload().U8(FORM_Shown).U32(OwnID(Server, Client)).U16(Collector).U8(CollectorSlot),
                "collector shown");
        return ScheduleSteps(Server, Client,
                             {{SynthesisAfter, &Synthesis},
                              {AnnouncedAfter, &Announced},
                              {InlayAfter, &Inlay},
                              {LevelAfter, &SkillLevel},
                              {GainAfter, &SkillGain},
                              {FoundAfter, &Found},
                              {UpgradeAfter, &Upgrade},
                              {BooksAfter, &Books},
                              {StoppingAfter, &Stopping}});
    case REQUEST_StopTick:
        Collect(Server, Client, FPayload().U8(FORM_Stopped).U32(OwnID(Server, Client)), "collecting stopped");
        return ScheduleSteps(Server, Client, {{TiredAfter, &Tired}});
    default:
        return;
    }
}
} // namespace

void ZkInstallLifeSkillScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::ResourceCollect, &CollectRequest);
}
