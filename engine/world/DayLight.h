// The day's light: six captures (04:00, 08:00, 12:00, 16:00, 20:00, 00:00)
// between which the game clock blends, and the light data of a sky body.
#pragma once

#include "Core.h"

class AZkBasePlanet;

// One sky body's light data, per capture slot.
struct FI_ZKPlanetLightData
{
    enum
    {
        SLOTS = 6,
        DAY_BODY = 1,
        NIGHT_BODY = 2,
    };
    INT Kind = 0;
    AZkBasePlanet* Actor = nullptr;
    FVector Locations[SLOTS];
    // Kept only: no blend applies it.
    FLOAT DrawScales[SLOTS] = {};
    BYTE bColours = 0;
    FColor Colours[SLOTS];
    FVector ArcCentre;
    FLOAT ArcRadius = 0.f;
};

// The section of the day that encloses Hour:Minute: its length and the
// minutes elapsed in it, the slots at its start and end, and Exact at
// midnight (the end slot alone). False for a time before midnight.
bool GetGameSection(INT Hour, INT Minute, INT& Span, INT& Elapsed, INT& FromSlot, INT& ToSlot, bool& Exact);

// From + (To - From) / Span x Elapsed, Elapsed held within 0..Span; To for
// a span below one.
FLOAT GetInterpolation(FLOAT From, FLOAT To, FLOAT Span, FLOAT Elapsed);
