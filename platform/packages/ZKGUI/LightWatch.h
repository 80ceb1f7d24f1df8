// The time-of-day light in the play log, as a player sees the scene's
// colours change: a line for each lit zone of the level when the game clock
// enters another four-hour part of the day (and when the zone is first
// seen), with the clock, the zone's fog colour and ambient brightness; and
// the glow over the view: a line each time the game gives the render device
// other bloom values (the lobby's, each scene's).
#pragma once

#include "Core.h"

#include <map>

class AZoneInfo;

class FLightWatch
{
public:
    // Once a frame.
    void Tick();

private:
    void TickBloom();

    std::map<AZoneInfo*, INT> LastPart; // the part of the day last logged
    INT BloomLogged = 0;                // the device's bloom settings told
};
