// Items: a while after the map loads the server gives the role one more
// medicine, shown on the HUD; it answers the role's item uses: the
// medicine's first use succeeds and takes one from its stack, a use within
// the medicine's delay is refused (code 6). It logs each item request it
// gets, so the log shows which uses the client refused itself.
#include "PayloadBuilder.h"
#include "RoleRecords.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleAutoPlay.h"
#include "mkinstall/SampleBag.h"
#include "net/NetCodes.h"

#include <ctime>
#include <map>
#include <string>

namespace
{
constexpr BYTE BagSub = 2;     // player-info sub 2: the own bag
constexpr BYTE BagGained = 1;  // kind 1: items gained
constexpr BYTE BagChanged = 2; // kind 2: slots changed
constexpr BYTE ShowOnHUD = 2;  // the gain's source: tell it on the HUD
constexpr BYTE UseAnswerSub = 1;
constexpr BYTE UseFailed = 1, UseDone = 2;
constexpr BYTE TooSoon = 6; // "the delay has not passed"
constexpr BYTE UseCategory = 1, UseAction = 1;
constexpr double GiftAfter = 2.0;
constexpr double MedicineDelay = 10.0;

// What the server keeps of one connection's bag: the count of each slot it
// filled, and when each item was last used.
struct FBag
{
    std::map<int, ZkSampleBag::FBagSlot> Slots;
    std::map<int, double> LastUse; // by item, the server's seconds
};
std::map<int, FBag>& Bags()
{
    static std::map<int, FBag> Map;
    return Map;
}

void FillBag(FZkServer&, int Client, const FServerRole&)
{
    FBag& Bag = Bags()[Client] = FBag();
    for (const ZkSampleBag::FBagSlot& Slot : ZkSampleBag::Slots)
        Bag.Slots[Slot.Slot] = Slot;
}

void SendBagRecords(FZkServer& Server, int Client, BYTE Kind, const ZkSampleBag::FBagSlot& Slot, bool bHUD)
{
    FPayload P;
    P.U8(Kind).U8(1);
    PutItemSlot(Slot, P);
    if (bHUD)
        P.U8(ShowOnHUD).U32(0);
    Server.Send(Client, ZKMSG_PlayerInfo, BagSub, P.Get());
}

void GiveGift(FZkServer& Server, int Client)
{
    Bags()[Client].Slots[ZkSampleBag::Gift.Slot] = ZkSampleBag::Gift;
    SendBagRecords(Server, Client, BagGained, ZkSampleBag::Gift, true);
    ScenarioLog(Server, "item " + std::to_string(ZkSampleBag::Gift.ItemID) + " given into slot " +
                            std::to_string(ZkSampleBag::Gift.Slot));
}

void ScheduleGift(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    Server.After(GiftAfter, [Client](FZkServer& S) { GiveGift(S, Client); });
}

void Refuse(FZkServer& Server, int Client, BYTE Code)
{
    Server.Send(Client, ZKMSG_ItemMisc, UseAnswerSub, FPayload().U8(UseFailed).U8(Code).Get());
    ScenarioLog(Server, "item use refused with code " + std::to_string(Code));
}

// A use of the bag item in Slot: one less of it, or a refusal while its
// delay runs.
void UseItem(FZkServer& Server, int Client, int Slot, WORD ItemID, double Now)
{
    FBag& Bag = Bags()[Client];
    auto Found = Bag.Slots.find(Slot);
    if (Found == Bag.Slots.end() || Found->second.ItemID != ItemID || Found->second.Count == 0)
        return Refuse(Server, Client, 1);
    auto Last = Bag.LastUse.find(ItemID);
    if (Last != Bag.LastUse.end() && Now - Last->second < MedicineDelay)
        return Refuse(Server, Client, TooSoon);
    Bag.LastUse[ItemID] = Now;
    ZkSampleBag::FBagSlot& Held = Found->second;
    --Held.Count;
    Server.Send(Client, ZKMSG_ItemMisc, UseAnswerSub, FPayload().U8(UseDone).U8(0).U16(ItemID).Get());
    const ZkSampleBag::FBagSlot Left = Held.Count ? Held : ZkSampleBag::FBagSlot{Held.Slot, 0, 0};
    SendBagRecords(Server, Client, BagChanged, Left, false);
    ScenarioLog(Server, "item " + std::to_string(ItemID) + " used; " + std::to_string(Held.Count) +
                            " left in slot " + std::to_string(Slot));
}

double Seconds()
{
    timespec T{};
    clock_gettime(CLOCK_MONOTONIC, &T);
    return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

void ItemRequest(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 0) != UseCategory || ValueAt(Values, 1) != UseAction)
        return;
    const int Slot = static_cast<int>(ValueAt(Values, 2));
    const WORD ItemID = static_cast<WORD>(ValueAt(Values, 4));
    ScenarioLog(Server, "item request slot " + std::to_string(Slot) + " item " + std::to_string(ItemID));
    if (ItemID == ZkSampleBag::Sword)
        return; // worn, not used up: EquipScenario.cpp answers it
    if (ItemID == ZkSampleAutoPlay::Medicine)
        return; // AutoPlayScenario.cpp answers it
    UseItem(Server, Client, Slot, ItemID, Seconds());
}
} // namespace

void ZkInstallItemScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&FillBag);
    Server.OnRequest(ESendSlot::MapLoadDone, &ScheduleGift);
    Server.OnRequest(ESendSlot::ItemCommand, &ItemRequest);
}
