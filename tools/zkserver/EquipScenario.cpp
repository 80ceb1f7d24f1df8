// Equipment: a while after the map loads the server enhances the sword in
// the bag to its third refinement level, and it puts the sword on when the
// role uses it from the bag: the item moves from its bag slot to the weapon
// slot. Each step is logged.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleBag.h"
#include "mkinstall/SampleItems.h"
#include "net/NetCodes.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace
{
enum : BYTE
{
    SUB_Equipment = 3,
    SUB_Enhancement = 6,
    EQUIP_PutOn = 2,
    EQUIP_OwnDone = 3,
    ENHANCE_Succeeded = 1,
    WEAPON_SLOT = 1,
    USE_Category = 1,
    USE_Action = 1,
};
constexpr double EnhanceAfter = 3.0;

// The sword's bag slot in the sample bag.
BYTE SwordSlot()
{
    const auto Found =
        std::find_if(std::begin(ZkSampleBag::Slots), std::end(ZkSampleBag::Slots),
                     [](const ZkSampleBag::FBagSlot& S) { return S.ItemID == ZkSampleBag::Sword; });
    return Found == std::end(ZkSampleBag::Slots) ? 0 : Found->Slot;
}

void Enhance(FZkServer& Server, int Client)
{
    const WORD Value = ZkSampleItems::SwordRefinedValue;
    Server.Send(Client, ZKMSG_ItemMisc, SUB_Enhancement,
                FPayload().U8(ENHANCE_Succeeded).U8(SwordSlot()).U16(ZkSampleBag::Sword).U16(Value).Get());
    ScenarioLog(Server, "sword in bag slot " + std::to_string(SwordSlot()) + " enhanced to value " +
                            std::to_string(Value));
}

void ScheduleEnhancement(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    if (SwordSlot())
        Server.After(EnhanceAfter, [Client](FZkServer& S) { Enhance(S, Client); });
}

// A use of the sword from its bag slot puts it on.
void EquipRequest(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 0) != USE_Category || ValueAt(Values, 1) != USE_Action)
        return;
    const BYTE Slot = static_cast<BYTE>(ValueAt(Values, 2));
    if (!Slot || Slot != SwordSlot() || ValueAt(Values, 4) != ZkSampleBag::Sword)
        return;
    Server.Send(Client, ZKMSG_ItemMisc, SUB_Equipment,
                FPayload().U8(EQUIP_OwnDone).U8(WEAPON_SLOT).U8(Slot).Get());
    // The role's look follows: the sword in its hands (the trails of its
    // attacks come from this weapon).
    if (const FServerRole* Role = Server.RoleOf(Client))
        Server.Send(Client, ZKMSG_ItemMisc, SUB_Equipment,
                    FPayload()
                        .U8(EQUIP_PutOn)
                        .U32(Role->RoleID)
                        .U8(WEAPON_SLOT)
                        .U16(ZkSampleBag::Sword)
                        .U16(ZkSampleItems::SwordRefinedValue)
                        .U8(0)
                        .U8(0)
                        .Get());
    ScenarioLog(Server, "sword from bag slot " + std::to_string(Slot) + " put on in equipment slot " +
                            std::to_string(WEAPON_SLOT));
}
} // namespace

void ZkInstallEquipScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::MapLoadDone, &ScheduleEnhancement);
    Server.OnRequest(ESendSlot::ItemCommand, &EquipRequest);
}
