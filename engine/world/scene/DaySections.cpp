// The day's sections and the blend weight within one.
#include "world/scene/DaySections.h"

namespace
{
const INT SectionMinutes = 240;

// The sections by their end hour: (0, 4] blends slot 5 into 0, and so on;
// after 20 slot 4 blends into 5.
struct FDaySection
{
    FLOAT EndHour;
    INT FromSlot, ToSlot, StartHour;
};
const FDaySection Sections[] = {
    {4.f, 5, 0, 0}, {8.f, 0, 1, 4}, {12.f, 1, 2, 8}, {16.f, 2, 3, 12}, {20.f, 3, 4, 16},
};
} // namespace

bool GetGameSection(INT Hour, INT Minute, INT& Span, INT& Elapsed, INT& FromSlot, INT& ToSlot, bool& Exact)
{
    Span = Elapsed = FromSlot = ToSlot = 0;
    Exact = false;
    // 13:30 reads as 13.3: the boundaries fall at the end of the earlier
    // section.
    const FLOAT T = FLOAT(Hour) + FLOAT(Minute) * 0.01f;
    if (T < 0.f)
        return false;
    if (T == 0.f)
    {
        Exact = true;
        FromSlot = ToSlot = MIDNIGHT_SLOT;
        return true;
    }
    INT StartHour = 20;
    FromSlot = 4;
    ToSlot = 5;
    for (const FDaySection& S : Sections)
        if (T <= S.EndHour)
        {
            FromSlot = S.FromSlot;
            ToSlot = S.ToSlot;
            StartHour = S.StartHour;
            break;
        }
    Span = SectionMinutes;
    Elapsed = (Hour - StartHour) * 60 + Minute;
    return true;
}

FLOAT GetInterpolation(FLOAT From, FLOAT To, FLOAT Span, FLOAT Elapsed)
{
    if (Span < 1.f)
        return To;
    const FLOAT Held = Elapsed < 0.f ? 0.f : (Elapsed > Span ? Span : Elapsed);
    return From + (To - From) / Span * Held;
}

bool GetDayBlend(INT Hour, INT Minute, FDayBlend& Blend)
{
    INT Span, Elapsed;
    if (!GetGameSection(Hour, Minute, Span, Elapsed, Blend.FromSlot, Blend.ToSlot, Blend.bExact))
        return false;
    Blend.T = GetInterpolation(0.f, 1.f, FLOAT(Span), FLOAT(Elapsed));
    return true;
}
