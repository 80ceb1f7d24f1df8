// The autopilot's "quests" step group: the player sees the villager's
// mission hint, finds the quest item the server gives in the bag and uses
// it as the bag page does with a quest item (the game offers its quest; the
// offer's box is answered like every other); once the villager's hint has
// changed with the quest's mark it touches the villager again and walks
// into the block, as "events" does, and then waits while another player
// calls it and shares a quest, both answered no.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const TCHAR* const VillagerName = TEXT("村民阿福");
// The bag's item kind of a quest item.
constexpr INT QuestItemKind = 32;
constexpr DOUBLE HintSeconds = 10.0;
constexpr DOUBLE ItemSeconds = 30.0;
constexpr DOUBLE MarkSeconds = 15.0;

// The first bag slot holding a quest item; false when none does.
bool FindQuestItem(UZK_GUIController& GUI, FGUINativeBagSlot& Found)
{
    for (INT Slot = 1;; Slot++)
    {
        FGUINativeBagSlot View;
        View.Slot = Slot;
        if (!GUI.CallNative(TEXT("GetBagSlot"), View) || !View.ReturnValue)
            return false;
        if (View.ItemID && View.ItemType == QuestItemKind)
        {
            Found = View;
            return true;
        }
    }
}
} // namespace

void FAutopilot::BeginQuests()
{
    Say(TEXT("looks at the villager's mission hint"));
    QuestsStage = QUESTS_AwaitHint;
    QuestsUntil = appSeconds() + HintSeconds;
    QuestsHint = FString();
    bEventsForQuests = false;
    Step = STEP_Quests;
}

void FAutopilot::Quests(UZK_GUIController& GUI)
{
    if (appSeconds() < QuestsUntil)
        return QuestsStep(GUI);
    switch (QuestsStage)
    {
    case QUESTS_AwaitHint:
        Say(TEXT("no mission hint above the villager"));
        QuestsStage = QUESTS_AwaitItem;
        QuestsUntil = appSeconds() + ItemSeconds;
        return;
    case QUESTS_AwaitItem:
        Say(TEXT("no quest item comes into the bag"));
        return NextGroup();
    case QUESTS_AwaitMark:
        Say(TEXT("the villager's hint does not change"));
        QuestsStage = QUESTS_Touch;
        return;
    case QUESTS_AwaitCalls:
        Say(TEXT("the quest road is over"));
        return NextGroup();
    default:
        return QuestsStep(GUI);
    }
}

void FAutopilot::QuestsStep(UZK_GUIController& GUI)
{
    switch (QuestsStage)
    {
    case QUESTS_AwaitHint:
        QuestsHint = GUI.HintWatch.HintOf(VillagerName);
        if (QuestsHint.IsEmpty() || QuestsHint == TEXT("none"))
            return;
        Say(FString(TEXT("sees the villager's mission hint ")) + QuestsHint);
        QuestsStage = QUESTS_AwaitItem;
        QuestsUntil = appSeconds() + ItemSeconds;
        return;
    case QUESTS_AwaitItem:
    {
        FGUINativeBagSlot Item;
        if (!FindQuestItem(GUI, Item))
            return;
        Say(FString::Printf(TEXT("uses the quest item of bag slot %d: "), Item.Slot) + Item.Name +
            FString::Printf(TEXT(" (item %d)"), Item.ItemID));
        QuestsStage = QUESTS_AwaitMark;
        QuestsUntil = appSeconds() + MarkSeconds;
        FGUINativeUseItem Use;
        Use.BagSlot = Item.Slot;
        Use.ItemID = Item.ItemID;
        GUI.CallNative(TEXT("CheckGetQuest"), Use);
        return;
    }
    case QUESTS_AwaitMark:
    {
        const FString Hint = GUI.HintWatch.HintOf(VillagerName);
        if (Hint == QuestsHint)
            return;
        Say(FString(TEXT("the villager's mission hint is now ")) + Hint);
        QuestsStage = QUESTS_Touch;
        return;
    }
    case QUESTS_Touch:
        // The events' steps once more, back here when they are over.
        Say(TEXT("goes back to the villager with the quest"));
        BeginEvents();
        bEventsForQuests = true;
        return;
    default:
        return;
    }
}
