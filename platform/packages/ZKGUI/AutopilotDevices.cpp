// The autopilot's "devices" step group: the player looks on while the scene
// device the server shows enters, changes state, hides and fades.
#include "Autopilot.h"

#include "PlayLog.h"

namespace
{
// Long enough for the server's steps after the map loaded and the fade.
constexpr DOUBLE WatchSeconds = 9.0;
} // namespace

void FAutopilot::BeginDevices()
{
    FPlayLog::Get().Line(TEXT("autopilot: watches the scene device"));
    WatchPlayersUntil = appSeconds() + WatchSeconds;
    Step = STEP_WatchPlayers;
}
