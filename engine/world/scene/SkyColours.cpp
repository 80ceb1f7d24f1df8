// The sky's six colour modifiers and their built-in colours through the
// day: the background, the clouds, the three sky tops and the stars.
#include "world/CI_ZkSceneMgr.h"

#include "Engine.h"
#include "world/scene/SkyColours.h"

namespace
{
// The order is fixed: entry i takes its colour row from ModifierRow[i], and RecolourSky expects
// the three sky tops at indices 2 to 4.
const TCHAR* const ModifierNames[] = {
    TEXT("HI_sky_t.Background.air_cm"), TEXT("HI_sky_t.Cloud.cloud_CM"), TEXT("HI_sky_t.sky.skytop_cm"),
    TEXT("HI_sky_t.sky.skytop2_cm"),    TEXT("HI_sky_t.sky.skytop3_cm"), TEXT("HI_sky_t.sky.star_cm"),
};
// DAY_SLOTS also serves as the number of modifiers, so a change in the number of slots must stop
// the build here.
static_assert(sizeof(ModifierNames) / sizeof(ModifierNames[0]) == DAY_SLOTS);

// The rows of the colour table and the row each modifier takes.
enum ESkyRow
{
    ROW_Background,
    ROW_Cloud,
    ROW_SkyTop,
    ROW_Stars,
};
const BYTE SkyRGB[4][DAY_SLOTS][3] = {
    {{116, 165, 114}, {220, 228, 214}, {194, 226, 206}, {249, 210, 72}, {79, 160, 187}, {74, 114, 153}},
    {{118, 182, 134}, {129, 186, 163}, {79, 157, 183}, {249, 160, 72}, {81, 137, 147}, {85, 129, 193}},
    {{74, 121, 82}, {75, 156, 156}, {163, 167, 143}, {241, 125, 39}, {29, 80, 78}, {32, 73, 94}},
    {{100, 132, 111}, {65, 103, 92}, {68, 97, 100}, {136, 138, 64}, {181, 240, 247}, {221, 248, 251}},
};
const ESkyRow ModifierRow[DAY_SLOTS] = {ROW_Background, ROW_Cloud,  ROW_SkyTop,
                                        ROW_SkyTop,     ROW_SkyTop, ROW_Stars};

FColor SkyColour(const FColor* Table, INT Row, const FDayBlend& Blend)
{
    // The table is flat, row after row: row 2 (sky tops), slot 3 is index 2 * 6 + 3 = 15, built in
    // as (241, 125, 39).
    const FColor& From = Table[Row * DAY_SLOTS + Blend.FromSlot];
    return Blend.bExact ? From : BlendColour(From, Table[Row * DAY_SLOTS + Blend.ToSlot], Blend.T);
}
} // namespace

void CI_ZkSceneMgr::LoadSkyModifiers()
{
    // Add appends, while RecolourSky reads only indices 0 to 5, so a reload shows its new
    // modifiers only if ClearLightLists emptied the list first.
    const INT First = SkyModifiers.Add(DAY_SLOTS);
    // A modifier that does not load leaves a null entry instead of being dropped, which keeps the
    // later indices in step with ModifierRow.
    for (INT i = 0; i < DAY_SLOTS; i++)
        SkyModifiers(First + i) = Cast<UColorModifier>(
            StaticLoadObject(UColorModifier::StaticClass(), nullptr, ModifierNames[i], nullptr, LOAD_NoWarn));
    for (INT Row = 0; Row < 4; Row++)
        for (INT Slot = 0; Slot < DAY_SLOTS; Slot++)
        {
            const BYTE* RGB = SkyRGB[Row][Slot];
            SkyColours[Row * DAY_SLOTS + Slot] = FColor(RGB[0], RGB[1], RGB[2], 255);
        }
}

// The sky tops are recoloured only all three together.
void RecolourSky(const TArray<UColorModifier*>& Modifiers, const FColor* Table, const FDayBlend& Blend)
{
    // Before LoadSkyModifiers has filled the list there is nothing to recolour.
    if (Modifiers.Num() < DAY_SLOTS)
        return;
    const bool bSkyTops = Modifiers(2) && Modifiers(3) && Modifiers(4);
    for (INT i = 0; i < DAY_SLOTS; i++)
    {
        const bool bSkyTop = ModifierRow[i] == ROW_SkyTop;
        if (Modifiers(i) && (!bSkyTop || bSkyTops))
            Modifiers(i)->Color = SkyColour(Table, ModifierRow[i], Blend);
    }
}
