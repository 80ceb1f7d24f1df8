// The day's light: six captures (04:00, 08:00, 12:00, 16:00, 20:00, 00:00)
// between which the game clock blends.
#pragma once

#include "Core.h"

enum
{
    DAY_SLOTS = 6,
    MIDNIGHT_SLOT = 5,
};

// The section of the day that encloses Hour:Minute: its length and the
// minutes elapsed in it, the slots at its start and end, and Exact at
// midnight (the end slot alone). False for a time before midnight.
bool GetGameSection(INT Hour, INT Minute, INT& Span, INT& Elapsed, INT& FromSlot, INT& ToSlot, bool& Exact);

// From + (To - From) / Span x Elapsed, Elapsed held within 0..Span; To for
// a span below one.
FLOAT GetInterpolation(FLOAT From, FLOAT To, FLOAT Span, FLOAT Elapsed);

// Where a time stands between two slots: T is the weight of the later one.
struct FDayBlend
{
    INT FromSlot = 0;
    INT ToSlot = 0;
    bool bExact = false;
    FLOAT T = 0.f;
};
// GetGameSection with its weight; false when the section fails.
bool GetDayBlend(INT Hour, INT Minute, FDayBlend& Blend);

// One colour channel (0..255) at T between From and To, truncated. Inline:
// the relight runs it for every channel of every lit vertex.
inline BYTE BlendChannel(BYTE From, BYTE To, FLOAT T)
{
    return BYTE(INT(FLOAT(From) + T * FLOAT(INT(To) - INT(From))));
}
// A colour at T: red, green and blue, and alpha when bAlpha (else From's).
inline FColor BlendColour(const FColor& From, const FColor& To, FLOAT T, bool bAlpha = true)
{
    return FColor(BlendChannel(From.R, To.R, T), BlendChannel(From.G, To.G, T), BlendChannel(From.B, To.B, T),
                  bAlpha ? BlendChannel(From.A, To.A, T) : From.A);
}
// A value at T between From and To.
inline FLOAT BlendValue(FLOAT From, FLOAT To, FLOAT T)
{
    return From + (To - From) * T;
}
