#include "MatSubAction.h"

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
