// The HUD drawing of the effect manager: the floating damage numbers at the
// screen position of their world anchor, and the activity values, banner and
// pictures in screen space. Numbers are one tile per digit from the texture
// sets; nothing here allocates.
#include "combat/CI_ZkEffectMgr.h"

#include "Canvas.h"
#include "Material.h"
#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

namespace
{
namespace EffectDrawLocal
{
// The canvas members the drawing touches, put back on return.
class FCanvasState
{
public:
    // Copies the values on construction, so it has to be created before the first change to the
    // canvas.
    explicit FCanvasState(UCanvas& InCanvas)
        : Canvas(InCanvas), Color(InCanvas.DrawColor), Style(InCanvas.Style), CurX(InCanvas.CurX),
          CurY(InCanvas.CurY), OrgX(InCanvas.OrgX), OrgY(InCanvas.OrgY), ClipX(InCanvas.ClipX),
          ClipY(InCanvas.ClipY), Z(InCanvas.Z), bCenter(InCanvas.bCenter)
    {
    }
    // Runs on every way out of the drawing function's scope, so the HUD code that follows finds
    // the canvas as it left it.
    ~FCanvasState()
    {
        Canvas.DrawColor = Color;
        Canvas.Style = Style;
        Canvas.CurX = CurX;
        Canvas.CurY = CurY;
        Canvas.OrgX = OrgX;
        Canvas.OrgY = OrgY;
        Canvas.ClipX = ClipX;
        Canvas.ClipY = ClipY;
        Canvas.Z = Z;
        Canvas.bCenter = bCenter;
    }
    FCanvasState(const FCanvasState&) = delete;
    FCanvasState& operator=(const FCanvasState&) = delete;

private:
    UCanvas& Canvas;
    FColor Color;
    BYTE Style;
    FLOAT CurX, CurY, OrgX, OrgY, ClipX, ClipY, Z;
    UBOOL bCenter;
};
} // namespace EffectDrawLocal

using ENumberSet = CI_ZkEffectMgr::ENumberSet;

// Rising numbers climb 80 pixels a 0.6 s life.
constexpr FLOAT RiseSpeed = 1.6666666f * 80.f;
// Pixels above the anchor at which a rising number begins. At age 0.3 s it has climbed another 40,
// so it stands 140 above.
constexpr FLOAT RiseStart = 100.f;
// Pixels per second for the signed numbers of types 8 to 12, upwards except for type 12.
constexpr FLOAT Drift = 40.f;
constexpr FLOAT SmallScale = 0.4f;
constexpr FLOAT WordScale = 0.2f;
// Gains farther than 800 units from the own pawn show only at the end.
constexpr FLOAT GainRangeSquared = 640000.f;

// The swelling pop of a fresh number: its scale and how far it rises to keep
// its centre.
struct FPop
{
    FLOAT Scale;
    FLOAT Offset;
    bool bPopping;
};

// T is the age in seconds and H the unscaled tile height. The scale grows from 0.4 to 1.4 in the
// first 0.08 s, shrinks to 0.65 by 0.16 s and stays there; at 0.04 s it is 0.9. Callers subtract
// Offset from Y, since tiles are placed by their top edge and would otherwise grow downwards.
FPop Pop(FLOAT T, FLOAT H)
{
    if (T < 0.08f)
    {
        const FLOAT S = 0.4f + 12.5f * T;
        return {S, (S - 0.4f) * H / 2.f, true};
    }
    if (T < 0.16f)
    {
        const FLOAT S = 1.4f - (T - 0.08f) * 12.5f * 0.75f;
        return {S, (S - 0.65f) * H / 2.f, true};
    }
    return {0.65f, 0.f, false};
}

// Opaque until the last half second, then linear to 0: with 0.25 s left the alpha is 127. A number
// that lives 0.6 s therefore starts fading at age 0.1 s. The Max keeps a negative remainder from
// wrapping round in the BYTE.
BYTE FadeAlpha(const DamageValueEffect& E)
{
    const FLOAT Left = E.Duration - E.Age;
    return Left >= 0.5f ? 255 : static_cast<BYTE>(Max(0, static_cast<INT>(Left * 2.f * 255.f)));
}

// The look of types 0 to 7: the word shown for 0 and the digit set, by Flag.
struct FPlainLook
{
    // Index 0 of each array is for a clear Flag and 1 for a set one.
    ENumberSet WordSet[2];
    BYTE Word[2];
    ENumberSet Digits[2];
};
// Indexed directly by the type, so the order of the rows matters. Entries 10 and 11 lie behind the
// ten digits of a set and hold words or signs.
const FPlainLook PlainLooks[8] = {
    {{ENumberSet::NUM_A, ENumberSet::NUM_R}, {10, 10}, {ENumberSet::NUM_R, ENumberSet::NUM_A}},
    {{ENumberSet::NUM_A, ENumberSet::NUM_R}, {10, 10}, {ENumberSet::NUM_R, ENumberSet::NUM_A}},
    {{ENumberSet::NUM_A, ENumberSet::NUM_R}, {11, 11}, {ENumberSet::NUM_R, ENumberSet::NUM_A}},
    {{ENumberSet::NUM_A, ENumberSet::NUM_R}, {11, 11}, {ENumberSet::NUM_R, ENumberSet::NUM_A}},
    {{ENumberSet::NUM_P, ENumberSet::NUM_R}, {10, 10}, {ENumberSet::NUM_R, ENumberSet::NUM_P}},
    {{ENumberSet::NUM_P, ENumberSet::NUM_R}, {10, 10}, {ENumberSet::NUM_R, ENumberSet::NUM_P}},
    {{ENumberSet::NUM_P, ENumberSet::NUM_R}, {11, 11}, {ENumberSet::NUM_R, ENumberSet::NUM_P}},
    {{ENumberSet::NUM_A, ENumberSet::NUM_R}, {10, 11}, {ENumberSet::NUM_R, ENumberSet::NUM_P}},
};

// The sideways words of types 15 to 22, by pair: the word entry, the
// height offset and the motion constants of dx(t).
struct FSidewaysLook
{
    // C is the distance in pixels reached after the first 0.25 s, B the speed from then on and A
    // the acceleration that brakes it.
    BYTE Word;
    FLOAT DY, C, B, A;
};
// Each row serves two neighbouring types: 15 and 16 use the first, 21 and 22 the last. Opposite
// signs of C, B and A send the words to opposite sides.
const FSidewaysLook SidewaysLooks[4] = {
    {13, -40.f, -100.f, -53.33f, 71.11f},
    {14, -40.f, 100.f, 53.33f, -71.11f},
    {15, 20.f, 100.f, 53.33f, -71.11f},
    {16, 20.f, -100.f, -53.33f, 71.11f},
};

// A fast slide, then a braked one. With the first row the word is at -100 after 0.25 s and at
// about -120 after 1 s, where its speed has dropped to roughly zero just as the life of these
// types ends. Both branches give C at 0.25 s, so there is no jump.
FLOAT SidewaysDX(const FSidewaysLook& L, FLOAT T)
{
    if (T < 0.25f)
        return 4.f * T * L.C;
    const FLOAT U = T - 0.25f;
    return L.C + L.B * U + L.A * U * U / 2.f;
}

// Draws tiles of one number in one colour.
class FNumberPen
{
public:
    // Scale and alpha are fixed for the pen's life, so each number gets its own pen. Alpha is
    // turned from 0..255 into the 0..1 range of a colour plane.
    FNumberPen(UCanvas& InCanvas, const CI_ZkEffectMgr& InMgr, FLOAT InScale, BYTE Alpha)
        : Canvas(InCanvas), Mgr(InMgr), S(InScale), Color(1.f, 1.f, 1.f, Alpha / 255.f)
    {
    }
    // Distance between neighbouring digits on the screen, with the scale applied. Callers use it
    // to centre a number before drawing it.
    FLOAT DigitStep() const { return S * Mgr.DigitWidth; }
    FLOAT WordStep() const { return S * Mgr.WordWidth; }

    void Word(UTexture* Texture, FLOAT X, FLOAT Y) const { Tile(Texture, X, Y, Mgr.WordWidth); }
    void Word(ENumberSet Set, INT Entry, FLOAT X, FLOAT Y) const
    {
        Word(Mgr.NumberTextures[Set][Entry], X, Y);
    }
    // The Count digits of Value, most significant at X.
    void Digits(ENumberSet Set, QWORD Value, INT Count, FLOAT X, FLOAT Y) const
    {
        // Takes digits from the low end and places them from the right: 120 with Count 3 draws 0
        // at two steps, 2 at one step and 1 at X. Count has to match the value's digits, as a
        // larger one adds leading zeros and a smaller one drops the highest digits.
        for (INT i = Count - 1; i >= 0; i--, Value /= 10)
            Tile(Mgr.NumberTextures[Set][Value % 10], X + i * DigitStep(), Y, Mgr.DigitWidth);
    }

private:
    void Tile(UTexture* Texture, FLOAT X, FLOAT Y, FLOAT SourceWidth) const
    {
        // A texture that is not loaded leaves a gap, while the other tiles keep their places.
        if (!Texture)
            return;
        // The source rectangle is in unscaled texels from the texture's top left corner; S applies
        // to the size on screen alone.
        Canvas.DrawTile(Texture, X, Y, S * SourceWidth, S * Mgr.NumberHeight, 0.f, 0.f, SourceWidth,
                        Mgr.NumberHeight, Canvas.Z, Color, FPlane());
    }

    UCanvas& Canvas;
    const CI_ZkEffectMgr& Mgr;
    FLOAT S;
    FPlane Color;
};

void ScreenSize(const UCanvas& Canvas, FLOAT& W, FLOAT& H)
{
    // Without the UI the canvas's clip size stands in for the screen size.
    W = ZkUi::Present() ? static_cast<FLOAT>(ZkUi::ScreenWidth()) : Canvas.ClipX;
    H = ZkUi::Present() ? static_cast<FLOAT>(ZkUi::ScreenHeight()) : Canvas.ClipY;
}
} // namespace

void CI_ZkEffectMgr::Draw(UCanvas* Canvas)
{
    guard(CI_ZkEffectMgr::Draw);
    if (!Canvas || ZkGame::InMatinee())
        return;
    EffectDrawLocal::FCanvasState Saved(*Canvas);
    for (const DamageValueEffect& Effect : DamageValues)
        DrawDamageValue(Canvas, Effect);
    unguard;
}

void CI_ZkEffectMgr::DrawDamageValue(UCanvas* Canvas, const DamageValueEffect& E)
{
    const INT Type = E.Type;
    // Guards the table lookups below, which use the type as an index.
    if (Type < 0 || Type > DVT_LastGain)
        return;
    // Projected anew on each draw, so a number follows its world anchor when the camera moves.
    // Without a root the anchor falls back to the screen's corner.
    const FVector Screen = ZkGame::Root() ? ZkGame::WorldToScreen(E.Location) : FVector(0, 0, 0);
    const FLOAT SX = Screen.X, SY = Screen.Y, T = E.Age, H = NumberHeight;
    const INT N = E.Digits;
    // Gains leave before the fade is worked out, because they have their own timing and are drawn
    // opaque.
    if (Type >= DVT_FirstGain)
    {
        DrawGainValue(Canvas, E, SX, SY);
        return;
    }
    const BYTE Alpha = FadeAlpha(E);
    const INT Flag = E.Flag ? 1 : 0;
    if (Type <= 7)
    {
        const FPlainLook& Look = PlainLooks[Type];
        // Odd types pop and even ones keep the small scale. A value of 0 is shown as a word, which
        // does not pop.
        const bool bPops = (Type & 1) && E.Value != 0;
        const FPop P = bPops ? Pop(T, H) : FPop{SmallScale, 0.f, false};
        const FNumberPen Pen(*Canvas, *this, P.Scale, Alpha);
        const FLOAT Y = SY - RiseStart - RiseSpeed * T - P.Offset;
        // The word or the digit row is centred on the anchor by moving it left by half its scaled
        // width.
        if (E.Value == 0)
            Pen.Word(Look.WordSet[Flag], Look.Word[Flag], SX - Pen.WordStep() / 2.f, Y);
        else
            Pen.Digits(Look.Digits[Flag], E.Value, N, SX - Pen.DigitStep() * N / 2.f, Y);
        return;
    }
    if (Type <= 12)
    {
        // A sign, then the digits: 8, 9 gains of set g, 10, 11 of set d, 12
        // sinks with its own sign.
        const bool bPops = Type == 9 || Type == 11;
        const FPop P = bPops ? Pop(T, H) : FPop{SmallScale, 0.f, false};
        const ENumberSet Set = Type <= 9 ? ENumberSet::NUM_G : ENumberSet::NUM_D;
        const FNumberPen Pen(*Canvas, *this, P.Scale, Alpha);
        // Type 12 moves down. A popping number is held at the anchor, corrected just for its
        // growth, and the others climb with their age.
        const FLOAT Y = Type == 12 ? SY + Drift * T : P.bPopping ? SY - P.Offset : SY - Drift * T;
        // One digit step is reserved for the sign. Three digits take four steps in all, so the row
        // starts two steps left of the anchor.
        const FLOAT X0 = SX - Pen.DigitStep() * (N + 1) / 2.f;
        Pen.Word(Set, Type == 12 ? 11 : 10, X0, Y);
        Pen.Digits(Set, E.Value, N, X0 + Pen.DigitStep(), Y);
        return;
    }
    // Types 13 and 14 show a word alone; their value is not drawn.
    if (Type <= 14)
    {
        const FNumberPen Pen(*Canvas, *this, SmallScale, Alpha);
        const ENumberSet Set = E.Flag       ? ENumberSet::NUM_R
                               : Type == 13 ? ENumberSet::NUM_A
                                            : ENumberSet::NUM_P;
        Pen.Word(Set, 12, SX - Pen.WordStep() / 2.f, SY - RiseStart - RiseSpeed * T);
        return;
    }
    // The integer division pairs the types: 17 and 18 both give row 1. Types up to 14 and the
    // gains have already returned, which keeps the index within the four rows.
    const FSidewaysLook& Look = SidewaysLooks[(Type - DVT_FirstLabel) / 2];
    const ENumberSet Set = E.Flag ? ENumberSet::NUM_R : (Type & 1) ? ENumberSet::NUM_A : ENumberSet::NUM_P;
    const FNumberPen Pen(*Canvas, *this, WordScale, Alpha);
    Pen.Word(Set, Look.Word, SX - Pen.WordStep() / 2.f + SidewaysDX(Look, T), SY + Look.DY);
}

// Shows a gain from age 1 s to its end at 4 s in three stages: it shrinks into place, climbs
// slowly at a fixed size, then shrinks away. SX and SY are the projected anchor, and B moves the
// number below it.
void CI_ZkEffectMgr::DrawGainValue(UCanvas* Canvas, const DamageValueEffect& E, FLOAT SX, FLOAT SY)
{
    APawn* Own = ZkGame::MyPawn();
    const FLOAT T = E.Age, H = NumberHeight;
    if (!Own || T < 1.f)
        return;
    // A distant gain appears just for its last 0.2 s. Comparing squared lengths avoids a square
    // root.
    if ((Own->Location - E.Location).SizeSquared() > GainRangeSquared && T < 3.8f)
        return;
    const bool bExp = E.Type == DVT_FirstGain;
    const FLOAT B = bExp ? 50.f : 82.f;
    const FLOAT R = bExp ? 0.25f : 0.3333333f;
    FLOAT S, Y;
    if (T < 1.2f)
    {
        // Falls from 0.7 at age 1 s to 0.25 at 1.2 s, the scale of the next stage. The last term
        // of Y lifts the larger tile by half its extra height, so it shrinks about its centre.
        S = 0.7f - (T - 1.f) * 5.f * 0.45f;
        Y = SY + B - (T - 1.f) * R * 25.f - (S - 0.25f) * H / 2.f;
    }
    else if (T < 3.8f)
    {
        S = 0.25f;
        Y = SY + B - (T - 1.f) * (1.f / 3.f) * 25.f;
    }
    else
    {
        // Goes from 0.25 at age 3.8 s to 0 at 4 s, the end of a gain's life. Y moves down by half
        // the lost height to keep the centre on its path.
        S = 0.25f - ((T - 2.8f) - 1.f) * 4.999999f * 0.25f;
        Y = (0.25f - S) * H / 2.f + SY + B - (T - 1.f) * (1.f / 3.f) * 25.f;
    }
    const INT N = E.Digits;
    const FLOAT X = SX - (S * WordWidth + S * DigitWidth * N) / 2.f;
    FLOAT W, Hs;
    ScreenSize(*Canvas, W, Hs);
    // A gain whose top left corner lies off the screen is left out as a whole, not cut at the
    // edge.
    if (X < 0.f || Y < 0.f || X > W || Y > Hs)
        return;
    const FNumberPen Pen(*Canvas, *this, S, 255);
    const ENumberSet Set = bExp ? ENumberSet::NUM_W : ENumberSet::NUM_F;
    // The first and the last gain type have words of their own, and the types between them share
    // one.
    UTexture* Word = E.Type == DVT_FirstGain  ? NumberTextures[NUM_W][13]
                     : E.Type == DVT_LastGain ? GainWordTexture
                                              : NumberTextures[NUM_F][10];
    Pen.Word(Word, X, Y);
    Pen.Digits(Set, E.Value, N, X + Pen.WordStep(), Y);
}

void CI_ZkEffectMgr::DrawActivityEffect(UCanvas* Canvas)
{
    guard(CI_ZkEffectMgr::DrawActivityEffect);
    if (!Canvas)
        return;
    EffectDrawLocal::FCanvasState Saved(*Canvas);
    // The pictures take their colour from the canvas, unlike the numbers, whose pen carries its
    // own.
    Canvas->SetDrawColor(255, 255, 255, 255);
    for (const ActValueEffect& Effect : ActValues)
        DrawActValue(Canvas, Effect);
    DrawBanner(Canvas);
    for (const ActPatternEffect& Effect : ActPatterns)
        DrawActPattern(Canvas, Effect);
    unguard;
}

void CI_ZkEffectMgr::DrawActValue(UCanvas* Canvas, const ActValueEffect& E)
{
    const FLOAT S = E.Scale, T = E.Age;
    const INT N = E.Digits;
    // Opaque up to 0.4 s, then down by about 850 a second, which reaches 0 at 0.7 s. At 0.55 s
    // about half is left. The clamp keeps a later age from wrapping round in the BYTE.
    const BYTE Alpha =
        T <= 0.4f
            ? 255
            : static_cast<BYTE>(Clamp(static_cast<INT>(255.f - (T - 0.39999998f) * 849.99994f), 0, 255));
    const FNumberPen Pen(*Canvas, *this, S, Alpha);
    const FLOAT X0 = E.X - S * DigitWidth * (N + 1) / 2.f;
    const bool bRises = E.Sign == 1;
    // Over its 0.7 s a positive value rises 20 pixels and a negative one sinks 10. E.Y is the
    // vertical centre, hence the half height taken off.
    const FLOAT Y = E.Y - S * NumberHeight / 2.f + (bRises ? -28.571428f * T : 14.285714f * T);
    const ENumberSet Set = bRises ? ENumberSet::NUM_D : ENumberSet::NUM_F;
    Pen.Word(Set, bRises ? 10 : 12, X0, Y);
    Pen.Digits(Set, E.Value, N, X0 + Pen.DigitStep(), Y);
}

void CI_ZkEffectMgr::DrawBanner(UCanvas* Canvas)
{
    const FLOAT T = BannerTimer;
    // Covers the idle timer of -1 and also 0, at which the fade-in would be fully transparent.
    if (T <= 0.f)
        return;
    // Fades in over the first 0.2 s, for example 127 at 0.1 s, and stays opaque until 0.8 s.
    const INT Alpha = T < 0.2f   ? static_cast<INT>(T * 1275.f)
                      : T > 0.8f ? static_cast<INT>((1.f - T) * 318.75f)
                                 : 255;
    Canvas->SetDrawColor(255, 255, 255, static_cast<BYTE>(Clamp(Alpha, 0, 255)));
    FLOAT W, Hs;
    ScreenSize(*Canvas, W, Hs);
    const FLOAT Y0 = (Hs - 128.f) / 2.f;
    if (BannerState == BANNER_Start || BannerState == BANNER_End)
    {
        if (UTexture* Picture = ActivityTextures[BannerState == BANNER_Start ? ACT_Start : ACT_End])
            Canvas->DrawTileBound(Picture, (W - 375.f) / 2.f, Y0, 375.f, 128.f);
        return;
    }
    // The stage banner needs both of its text pictures; if either is missing, the number is not
    // drawn alone.
    if (BannerState != BANNER_Stage || !ActivityTextures[ACT_No1] || !ActivityTextures[ACT_No2])
        return;
    const FLOAT X0 = ((W - 192.f) - 230.f) / 2.f;
    Canvas->DrawTileBound(ActivityTextures[ACT_No1], X0, Y0, 64.f, 128.f);
    UTexture* const* Digits = NumberTextures[NUM_A];
    // A single digit sits at 96, midway between the 64 and 128 used for two digits, so the number
    // keeps the same centre. Stage 23 is split into 2 and 3; the split suits stages of up to two
    // digits.
    if (BannerStage < 10)
        Canvas->DrawTileBound(Digits[BannerStage], X0 + 96.f, Y0 - 20.f, 64.f, 128.f);
    else
    {
        Canvas->DrawTileBound(Digits[BannerStage / 10], X0 + 64.f, Y0 - 20.f, 64.f, 128.f);
        Canvas->DrawTileBound(Digits[BannerStage % 10], X0 + 128.f, Y0 - 20.f, 64.f, 128.f);
    }
    Canvas->DrawTileBound(ActivityTextures[ACT_No2], X0 + 202.f, Y0, 256.f, 128.f);
}

void CI_ZkEffectMgr::DrawActPattern(UCanvas* Canvas, const ActPatternEffect& E)
{
    // The two patterns use the picture slots in reverse order, and any other pattern draws
    // nothing.
    UMaterial* Picture = E.Pattern == ACTPAT_First    ? ActivityPictures[1]
                         : E.Pattern == ACTPAT_Second ? ActivityPictures[0]
                                                      : nullptr;
    if (!Picture)
        return;
    const FLOAT U = static_cast<FLOAT>(Picture->MaterialUSize());
    const FLOAT V = static_cast<FLOAT>(Picture->MaterialVSize());
    // E.X and E.Y name the picture's centre. A picture of 256 by 128 at scale 0.5 covers 128 by 64
    // and starts 64 left of and 32 above that point.
    const FLOAT XL = U * E.Scale, YL = V * E.Scale;
    Canvas->DrawTile(Picture, E.X - XL / 2.f, E.Y - YL / 2.f, XL, YL, 0.f, 0.f, U, V, Canvas->Z,
                     ColorPlane(Canvas->DrawColor), FPlane());
}
