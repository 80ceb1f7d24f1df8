// The autopilot's "players" step group: the player looks on while the other
// players the server shows come, walk, stop and go.
#include "Autopilot.h"

#include "PlayLog.h"

namespace AutopilotPlayersLocal
{
// Long enough for the server's steps after the map loaded.
constexpr DOUBLE WatchSeconds = 7.0;
constexpr DOUBLE TotemWatchSeconds = 8.0;
} // namespace AutopilotPlayersLocal

void FAutopilot::BeginPlayers()
{
    Say(TEXT("watches the other players"));
    WatchPlayersUntil = appSeconds() + AutopilotPlayersLocal::WatchSeconds;
    Step = STEP_WatchPlayers;
}

// NPCs come and go on the server's clock too: watched the same way.
void FAutopilot::BeginNpcs()
{
    Say(TEXT("watches the NPCs"));
    WatchPlayersUntil = appSeconds() + AutopilotPlayersLocal::WatchSeconds;
    Step = STEP_WatchPlayers;
}

// A totem of the others lives on the server's clock: watched the same way,
// until it has faded and the scene has refused another.
void FAutopilot::BeginTotems()
{
    Say(TEXT("watches the totems"));
    WatchPlayersUntil = appSeconds() + AutopilotPlayersLocal::TotemWatchSeconds;
    Step = STEP_WatchPlayers;
}

void FAutopilot::WatchPlayers()
{
    if (appSeconds() >= WatchPlayersUntil)
        NextGroup();
}
