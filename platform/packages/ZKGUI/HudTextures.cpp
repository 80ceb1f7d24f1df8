#include "HudTextures.h"

#include "Engine.h"
#include "Material.h"

#include <cstdlib>
#include <functional>

namespace
{
using FTexelPaint = std::function<FColor(INT U, INT V)>;

// The texture of that name, when the installation has it and it has no
// texels yet.
UTexture* Bare(const TCHAR* Path)
{
    UTexture* T = LoadObject<UTexture>(nullptr, Path, nullptr, LOAD_NoWarn);
    return T && !T->Mips.Num() ? T : nullptr;
}

void Paint(const TCHAR* Path, const FTexelPaint& Texel)
{
    UTexture* T = Bare(Path);
    if (!T)
        return;
    const INT USize = T->USize > 0 ? T->USize : 64, VSize = T->VSize > 0 ? T->VSize : 64;
    T->Format = TEXF_RGBA8;
    T->Init(USize, VSize);
    T->bAlphaTexture = 1;
    T->PostLoad();
    BYTE* To = T->Mips(0).DataArray.GetData();
    for (INT V = 0; V < VSize; V++)
        for (INT U = 0; U < USize; U++, To += 4)
        {
            const FColor C = Texel(U, V);
            To[0] = C.B, To[1] = C.G, To[2] = C.R, To[3] = C.A;
        }
}

const FColor Clear(0, 0, 0, 0);

// A party icon: a diamond emblem in its party's colour, centred at CX, CY
// with half sizes HX, HY in the box the plate draws from (the rest clear).
FTexelPaint Emblem(FColor Colour, INT CX, INT CY, INT HX, INT HY)
{
    return [=](INT U, INT V)
    {
        const FLOAT D = FLOAT(std::abs(U - CX)) / FLOAT(HX) + FLOAT(std::abs(V - CY)) / FLOAT(HY);
        if (D > 1.f)
            return Clear;
        if (D > 0.75f)
            return FColor(250, 240, 210, 255);
        return Colour;
    };
}

// The icons' table order: small icons 0..9, large 10..19; even numbers
// stand left of the name, odd ones right.
const TCHAR* const PartyIcons[20] = {
    TEXT("UI02_RQ.door_pic_001b"), TEXT("UI02_RQ.door_pic_001c"), TEXT("UI02_RQ.door_pic_003b"),
    TEXT("UI02_RQ.door_pic_003c"), TEXT("UI02_RQ.door_pic_002b"), TEXT("UI02_RQ.door_pic_002c"),
    TEXT("UI04_RQ.door_pic_004b"), TEXT("UI04_RQ.door_pic_004c"), TEXT("UI08_RQ.door_pic_005b"),
    TEXT("UI08_RQ.door_pic_005c"), TEXT("UI06_RQ.h05f"),          TEXT("UI06_RQ.h06f"),
    TEXT("UI06_RQ.h01f"),          TEXT("UI06_RQ.h02f"),          TEXT("UI06_RQ.h03f"),
    TEXT("UI06_RQ.h04f"),          TEXT("UI06_RQ.h07f"),          TEXT("UI06_RQ.h08f"),
    TEXT("UI09_RQ.h09f"),          TEXT("UI09_RQ.h10f")};
const FColor PartyColours[5] = {FColor(80, 200, 255, 255), FColor(255, 120, 80, 255),
                                FColor(120, 230, 120, 255), FColor(230, 200, 80, 255),
                                FColor(200, 130, 255, 255)};

void PaintPartyIcons()
{
    for (INT i = 0; i < 20; i++)
    {
        const bool bLarge = i >= 10, bLeft = i % 2 == 0;
        const FColor Colour = PartyColours[(i % 10) / 2];
        // A small left icon reaches 4 pixels into the name: its emblem ends
        // well before that.
        if (bLarge)
            Paint(PartyIcons[i], Emblem(Colour, bLeft ? 30 : 22, 10, 12, 9));
        else
            Paint(PartyIcons[i], Emblem(Colour, bLeft ? 12 : 17, 8, 8, 7));
    }
}

// A bar's fill: its colour a little lighter at the top.
FTexelPaint BarFill(FColor Colour)
{
    return [=](INT, INT V)
    {
        const INT Lift = V < 2 ? 40 : 0;
        return FColor(BYTE(Min(255, Colour.R + Lift)), BYTE(Min(255, Colour.G + Lift)),
                      BYTE(Min(255, Colour.B + Lift)), 255);
    };
}

// An art icon: a blade across a square shaded from dark to its colour,
// with a bronze rim (32 texels a side, repeated over a larger texture).
FTexelPaint ArtIcon(FColor Colour)
{
    return [=](INT U, INT V)
    {
        const INT S = 32, u = U % S, v = V % S;
        if (u < 2 || v < 2 || u >= S - 2 || v >= S - 2)
            return FColor(200, 160, 90, 255);
        if (std::abs(u + v - (S - 1)) <= 1 && u > 5 && u < S - 6)
            return FColor(235, 240, 255, 255);
        if (std::abs(u - v) <= 1 && u > 8 && u < 14)
            return FColor(200, 160, 90, 255); // the guard
        const INT Shade = 60 + 6 * v;
        return FColor(BYTE(Colour.R * Shade / 255), BYTE(Colour.G * Shade / 255),
                      BYTE(Colour.B * Shade / 255), 255);
    };
}

// The sample arts' icons (group 1) and the icon of an art without one.
void PaintArtIcons()
{
    const FColor Hues[] = {FColor(90, 140, 255, 255), FColor(255, 110, 70, 255),  FColor(90, 220, 120, 255),
                           FColor(240, 200, 70, 255), FColor(200, 110, 255, 255), FColor(80, 220, 230, 255)};
    for (INT i = 0; i < 6; i++)
        Paint(*FString::Printf(TEXT("UI01_RQ.P%d"), 101 + i), ArtIcon(Hues[i]));
    Paint(TEXT("PI01.65535"), ArtIcon(FColor(160, 160, 170, 255)));
}
} // namespace

bool ZkHudTextures::PaintBare()
{
    PaintPartyIcons();
    Paint(TEXT("UI01_RQ.backup_001b"), [](INT, INT) { return FColor(0, 0, 0, 110); });
    Paint(TEXT("UI02.Bloo_fb_001b"), [](INT, INT) { return FColor(40, 12, 12, 230); });
    Paint(TEXT("UI01.Bloo_007b"), BarFill(FColor(210, 30, 30, 255)));
    Paint(TEXT("UI01_RQ.boss_blood_001b"), [](INT, INT) { return FColor(40, 12, 12, 230); });
    Paint(TEXT("UI09_RQ.boss_blood_002b"), BarFill(FColor(230, 60, 20, 255)));
    PaintArtIcons();
    // The cast bar: its ground, fill, moving head and caption plate.
    Paint(TEXT("UI01_RQ.mp_line_001b"), [](INT, INT) { return FColor(20, 20, 30, 220); });
    Paint(TEXT("UI01_RQ.mp_line_002b"), BarFill(FColor(230, 180, 40, 255)));
    Paint(TEXT("UI01_RQ.time_bartop_001b"), [](INT, INT) { return FColor(255, 250, 220, 255); });
    Paint(TEXT("UI01_RQ.mp_id_001b"), [](INT, INT) { return FColor(0, 0, 0, 140); });
    return true;
}
