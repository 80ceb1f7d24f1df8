/*
 * Steps a timed sub-action through its states as the scene's fraction advances, and lets content
 * entries set its span and description.
 */
#include "MatSubAction.h"
#include "Content.h"

IMPLEMENT_CLASS(UMatSubAction)

INT UMatSubAction::Update(FLOAT ScenePct, ASceneManager*)
{
    if (Status == SASTATUS_Expired)
        return 0;
    // An action that reached its ending state had its last update.
    if (Status == SASTATUS_Ending)
    {
        Status = SASTATUS_Expired;
        return 0;
    }
    if (ScenePct < PctStarting)
        return 1;
    // A jump past the end still passes through the ending state: with a span of 0.25 to 0.5,
    // successive fractions 0.2, 0.6 and 0.7 return 1, 1 and 0.
    Status = ScenePct >= PctEnding ? SASTATUS_Ending : SASTATUS_Running;
    return 1;
}

FString UMatSubAction::GetStatString()
{
    return Desc;
}

UBOOL UMatSubAction::IsRunning()
{
    return Status == SASTATUS_Running || Status == SASTATUS_Ending;
}

namespace
{
// A sub-action's line: its span as fractions of the scene.
void ImportSubAction(UObject* Object, const FContentEntry& Entry)
{
    UMatSubAction* Action = static_cast<UMatSubAction*>(Object);
    Action->PctStarting = Entry.GetFloat(TEXT("PctStarting"), Action->PctStarting);
    Action->PctEnding = Entry.GetFloat(TEXT("PctEnding"), Action->PctEnding);
    // Derived here, so a PctDuration key in the entry has no effect.
    Action->PctDuration = Action->PctEnding - Action->PctStarting;
    Action->Desc = Entry.Get(TEXT("Desc"), *Action->Desc);
}

const bool Registered =
    (FContentCatalogue::RegisterImporter(UMatSubAction::StaticClass(), &ImportSubAction), true);
} // namespace
