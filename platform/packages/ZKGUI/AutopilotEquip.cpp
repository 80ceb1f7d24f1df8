// The autopilot's "equip" step group: the player puts on the listed bag
// items one after the other, each used from the bag as a double click on
// its slot does; the server answers with the put-on, which opens the
// attribute page, and the autopilot tells when it sees the page.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const TCHAR* const AttributePage = TEXT("ZKGUI.JQ_RoleAttr");
// The first put-on waits for what arrives after the map loads (the
// sword's enhancement); each put-on waits this long for its page.
constexpr DOUBLE FirstEquipDelay = 5.0;
constexpr DOUBLE PageWait = 5.0;
} // namespace

void FAutopilot::BeginEquip()
{
    if (Settings.EquipSlots.empty())
        return NextGroup();
    NextEquip = 0;
    NextEquipTime = appSeconds() + FirstEquipDelay;
    EquipPageUntil = 0.0;
    Step = STEP_Equip;
}

void FAutopilot::Equip(UZK_GUIController& GUI)
{
    if (EquipPageUntil > 0.0)
    {
        const bool bOpen = GUI.IsPageOpen(AttributePage);
        if (!bOpen && appSeconds() < EquipPageUntil)
            return;
        Say(bOpen ? FString(TEXT("sees the attribute page open"))
                  : FString(TEXT("no attribute page opened")));
        EquipPageUntil = 0.0;
    }
    if (appSeconds() < NextEquipTime)
        return;
    if (NextEquip >= Settings.EquipSlots.size())
        return NextGroup();
    FGUINativeBagSlot Bag;
    Bag.Slot = Settings.EquipSlots[NextEquip++];
    GUI.CallNative(TEXT("GetBagSlot"), Bag);
    if (!Bag.ReturnValue || !Bag.ItemID)
        return Say(FString::Printf(TEXT("bag slot %d holds nothing to put on"), Bag.Slot));
    Say(FString::Printf(TEXT("puts on bag slot %d: "), Bag.Slot) + Bag.Name +
        FString::Printf(TEXT(" (item %d)"), Bag.ItemID));
    FGUINativeUseItem Use;
    Use.BagSlot = Bag.Slot;
    Use.ItemID = Bag.ItemID;
    GUI.CallNative(TEXT("XQUseItem"), Use);
    EquipPageUntil = appSeconds() + PageWait;
}
