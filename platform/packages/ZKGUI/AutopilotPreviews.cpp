// The autopilot's "previews" step group (after "pets"): the player opens
// the character window (the own role's copy), looks at an NPC in the target
// window (its copy), then opens the pet page on slot 1: the preview of the
// pet's look item and the attribute page, with the merge check against
// slot 2. Each copy is drawn in its window before the next window opens.
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"

namespace AutopilotPreviewsLocal
{
constexpr INT PetSlot = 1;
constexpr INT MergeSlot = 2;
} // namespace AutopilotPreviewsLocal

void FAutopilot::BeginPreviews()
{
    Step = STEP_Previews;
    PreviewsPhase = 0;
}

void FAutopilot::Previews(UZK_GUIController& GUI)
{
    // Each window's copy is drawn in a frame before the next window opens.
    if (GUI.PreviewPages.Waiting())
        return;
    switch (PreviewsPhase++)
    {
    case 0:
        Say(TEXT("opens the character window"));
        return GUI.PreviewPages.ShowTarget(GUI, nullptr);
    case 1:
        if (APawn* Npc = ZkAutopilot::FindShownNpc(GUI, [](const FGUINativeGamePawn&) { return true; }))
        {
            Say(TEXT("looks at an NPC in the target window"));
            GUI.PreviewPages.ShowTarget(GUI, Npc);
        }
        return;
    case 2:
        Say(FString::Printf(TEXT("opens the pet page on slot %d"), AutopilotPreviewsLocal::PetSlot));
        GUI.PreviewPages.ShowPetItem(GUI, AutopilotPreviewsLocal::PetSlot);
        return GUI.PreviewPages.ShowPetAttributes(GUI, AutopilotPreviewsLocal::PetSlot,
                                                  AutopilotPreviewsLocal::MergeSlot);
    default:
        GUI.PreviewPages.CloseWindows(GUI);
        NextGroup();
    }
}
