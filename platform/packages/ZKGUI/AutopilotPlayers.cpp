// The autopilot's "players" step group: the player looks on while the other
// players the server shows come, walk, stop and go.
#include "Autopilot.h"

#include "PlayLog.h"

namespace
{
void Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

// Long enough for the server's steps after the map loaded.
constexpr DOUBLE WatchSeconds = 7.0;
constexpr DOUBLE TotemWatchSeconds = 8.0;
} // namespace

void FAutopilot::BeginPlayers()
{
    Say(TEXT("watches the other players"));
    WatchPlayersUntil = appSeconds() + WatchSeconds;
    Step = STEP_WatchPlayers;
}

// NPCs come and go on the server's clock too: watched the same way.
void FAutopilot::BeginNpcs()
{
    Say(TEXT("watches the NPCs"));
    WatchPlayersUntil = appSeconds() + WatchSeconds;
    Step = STEP_WatchPlayers;
}

// A totem of the others lives on the server's clock: watched the same way,
// until it has faded and the scene has refused another.
void FAutopilot::BeginTotems()
{
    Say(TEXT("watches the totems"));
    WatchPlayersUntil = appSeconds() + TotemWatchSeconds;
    Step = STEP_WatchPlayers;
}

void FAutopilot::WatchPlayers()
{
    if (appSeconds() >= WatchPlayersUntil)
        NextGroup();
}
