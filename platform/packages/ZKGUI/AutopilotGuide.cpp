// The autopilot's "guide": the lessons come by themselves (the server's
// marks, the level up); the player only looks on.
#include "Autopilot.h"

#include "PlayLog.h"

void FAutopilot::BeginGuide()
{
    FPlayLog::Get().Line(TEXT("autopilot: watches the new-player lessons"));
    NextGroup();
}
