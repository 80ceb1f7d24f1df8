// The autopilot's "previews" step group (after "pets"): the player opens
// the character window (the own role's copy), looks at an NPC in the target
// window (its copy), then opens the pet page on slot 1: the preview of the
// pet's look item and the attribute page, with the merge check against
// slot 2.
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"

namespace
{
void Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

constexpr INT PetSlot = 1;
constexpr INT MergeSlot = 2;
} // namespace

void FAutopilot::BeginPreviews()
{
    Step = STEP_Previews;
}

void FAutopilot::Previews(UZK_GUIController& GUI)
{
    Say(TEXT("opens the character window"));
    GUI.PreviewPages.ShowTarget(GUI, nullptr);
    if (APawn* Npc = ZkAutopilot::FindShownNpc(GUI, [](const FGUINativeGamePawn&) { return true; }))
    {
        Say(TEXT("looks at an NPC in the target window"));
        GUI.PreviewPages.ShowTarget(GUI, Npc);
    }
    Say(FString::Printf(TEXT("opens the pet page on slot %d"), PetSlot));
    GUI.PreviewPages.ShowPetItem(GUI, PetSlot);
    GUI.PreviewPages.ShowPetAttributes(GUI, PetSlot, MergeSlot);
    NextGroup();
}
