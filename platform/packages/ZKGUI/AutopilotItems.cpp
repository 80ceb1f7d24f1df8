// The autopilot's "items" step group: the player uses the listed bag slots
// one after the other, each with the item the bag page shows in it, as a
// double click on the slot does (the item manager's use by bag slot, with
// its checks and refusals); the HUD and the bag page tell the answers, the
// server's log the requests that went out.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
enum
{
    BAG_SLOTS = 200,
};
// The first use waits for the gift and the bag to show; a slot used twice
// in a row is used again at once, as a quick second double click; other
// uses wait long enough for each answer to show on its own.
constexpr DOUBLE FirstUseDelay = 3.0;
constexpr DOUBLE AgainDelay = 0.2;
constexpr DOUBLE UseDelay = 1.5;
} // namespace

std::vector<INT> ParseAutopilotSlots(const FString& Text)
{
    std::vector<INT> Slots;
    for (const INT Slot : ParseAutopilotArts(Text))
        if (Slot <= BAG_SLOTS)
            Slots.push_back(Slot);
    return Slots;
}

void FAutopilot::BeginItems()
{
    if (Settings.UseSlots.empty())
        return NextGroup();
    NextUse = 0;
    NextUseTime = appSeconds() + FirstUseDelay;
    Step = STEP_Items;
}

void FAutopilot::UseItems(UZK_GUIController& GUI)
{
    if (appSeconds() < NextUseTime)
        return;
    if (NextUse >= Settings.UseSlots.size())
        return NextGroup();
    FGUINativeBagSlot Bag;
    Bag.Slot = Settings.UseSlots[NextUse];
    GUI.CallNative(TEXT("GetBagSlot"), Bag);
    if (!Bag.ReturnValue || !Bag.ItemID)
        Say(FString::Printf(TEXT("bag slot %d holds nothing to use"), Bag.Slot));
    else
    {
        FGUINativeUseItem Use;
        Use.BagSlot = Bag.Slot;
        Use.ItemID = Bag.ItemID;
        Say(FString::Printf(TEXT("uses bag slot %d: "), Bag.Slot) + Bag.Name +
            FString::Printf(TEXT(" (item %d, %d held)"), Bag.ItemID, Bag.Count));
        GUI.CallNative(TEXT("XQUseItem"), Use);
    }
    ++NextUse;
    const bool bAgain = NextUse < Settings.UseSlots.size() && Settings.UseSlots[NextUse] == Bag.Slot;
    NextUseTime = appSeconds() + (bAgain ? AgainDelay : UseDelay);
}
