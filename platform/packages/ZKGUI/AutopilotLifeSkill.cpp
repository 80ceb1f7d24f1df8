// The autopilot's "lifeskill": the player uses the first resource collector
// of the bag, as a double click on it does; the server's collecting, with
// the synthesis, inlay, skill and book news that come meanwhile, runs by
// itself (its relogin question is answered no), and the road waits until
// the collecting has stopped and the fatigue cast bar has started.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
constexpr INT CollectorKind = 48;
constexpr INT BagSlots = 200;
// Seconds from the use to the fatigue cast bar: two collecting ticks of 5
// seconds and the server's steps between them, with a little spare.
constexpr DOUBLE CollectingOverAfterUse = 22.0;

} // namespace

void FAutopilot::BeginLifeSkill()
{
    Step = STEP_LifeSkill;
}

void FAutopilot::UseCollector(UZK_GUIController& GUI)
{
    FGUINativeBagSlot Bag;
    for (INT Slot = 1; Slot <= BagSlots && !Bag.ReturnValue; Slot++)
    {
        FGUINativeBagSlot Look;
        Look.Slot = Slot;
        GUI.CallNative(TEXT("GetBagSlot"), Look);
        if (Look.ReturnValue && Look.ItemID && Look.ItemType == CollectorKind)
            Bag = Look;
    }
    if (!Bag.ReturnValue)
    {
        Say(TEXT("holds no resource collector"));
        return NextGroup();
    }
    FGUINativeUseItem Use;
    Use.BagSlot = Bag.Slot;
    Use.ItemID = Bag.ItemID;
    Say(FString::Printf(TEXT("uses the collector in bag slot %d: "), Bag.Slot) + Bag.Name);
    GUI.CallNative(TEXT("XQUseItem"), Use);
    AwaitServerRoadFor(TEXT("waits for the collecting and the life-skill news"),
                       appSeconds() - ArrivedAt + CollectingOverAfterUse);
}
