/*
 * Runs scrolling announcement lines in two steps: Tick moves and retires the tickers, Play
 * measures and draws them. A ticker is the one-time announcement, one of the repeating ones, which
 * take turns in a shared strip, or one of the general ones. Running holds the index of the
 * repeating ticker whose pass is on, or -1, and OncePlaying holds the repeating ones back while a
 * one-time announcement lasts. Tick compares positions with the text width, which Play fills in
 * because measuring needs a canvas and a font. A null pointer marks an empty slot.
 */
#include "ui/Marquee.h"

#include "Audio.h"
#include "Canvas.h"
#include "Font.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "GameEngine.h"
#include "Material.h"
#include "Sound.h"
#include "ui/FZkGUIDataMgr.h"

#include <cmath>

namespace
{
const TCHAR ColourCode = 27;

void PlayBannerSound(const TCHAR* Name)
{
    USound* Sound = LoadObject<USound>(nullptr, *(FString(TEXT("NewSound.")) + Name), nullptr, LOAD_NoWarn);
    if (Sound && GGameEngine && GGameEngine->Audio)
        GGameEngine->Audio->PlaySound(nullptr, 7, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 16, 0.f);
}

// Takes the pointer by reference so that the slot reads as empty afterwards; Tick, Play and
// AddMarquee tell free slots by null.
void Free(MTicker*& Ticker)
{
    delete Ticker;
    Ticker = nullptr;
}

// The ticker moves on by the whole 1/60 s steps it waited.
void Move(MTicker& T)
{
    // Shorter waits add up over several ticks. With 0.025 s waited and Speed 1, X drops by 1.5 and
    // the wait starts again at 0.
    if (T.MoveTime * 60.f >= 1.f)
    {
        T.X -= T.MoveTime * 60.f * T.Speed;
        T.MoveTime = 0.f;
    }
}
} // namespace

// InCount is the number of passes for one-time and general tickers, but the minutes between passes
// for repeating ones.
MTicker::MTicker(const FString& InText, FColor InColor, FLOAT InX, INT InY, INT InLeft, INT InRight,
                 FLOAT InSpeed, INT InCount, FLOAT InDuration)
    : Text(InText), Color(InColor), X(InX), Y(InY), Left(InLeft), Right(InRight), Speed(InSpeed),
      Count(InCount), Duration(InDuration)
{
}

Marquee::Marquee()
{
    guard(Marquee::Marquee);
    Background = LoadObject<UMaterial>(nullptr, TEXT("UI01_RQ.backup_001b"), nullptr, LOAD_NoWarn);
    // Rooted so that garbage collection does not free the material while this object still points
    // to it.
    if (Background)
        Background->AddToRoot();
    unguard;
}

Marquee::~Marquee()
{
    guard(Marquee::~Marquee);
    ClearMarquee();
    for (MTicker*& Ticker : Repeating)
        Free(Ticker);
    Free(Once);
    unguard;
}

// Drops the general tickers only; the repeating ones and the one-time announcement go on.
void Marquee::ClearMarquee()
{
    for (MTicker*& Ticker : General)
        Free(Ticker);
}

// The caller owns the result. X counts from the strip's left edge, so the text begins StartX past
// the right edge. Duration is 0 because Tick reads it for general tickers only.
MTicker* Marquee::NewTicker(const FString& Text, FColor Color, FLOAT Speed, INT Count) const
{
    return new MTicker(Text, Color, StartX + (STRIP_RIGHT - STRIP_LEFT), INT(BaseY), STRIP_LEFT, STRIP_RIGHT,
                       Speed, Count, 0.f);
}

void Marquee::StartGWMarquee(INT Index, INT Minutes, FColor Color, FString Text, FLOAT Speed)
{
    guard(Marquee::StartGWMarquee);
    if (Index < 0 || Index >= REPEATING || Minutes <= 0)
        return;
    Free(Repeating[Index]);
    // The minutes travel in Count: 5 makes Tick wait 300 s from the start of one pass to the next.
    Repeating[Index] = NewTicker(Text, Color, Speed, Minutes);
    unguard;
}

void Marquee::StartGWMarqueeOnce(FString Text, FColor Color, FLOAT Speed)
{
    guard(Marquee::StartGWMarqueeOnce);
    // The interrupted ticker must not jump by time it had gathered before the break.
    if (Running >= 0 && Repeating[Running])
        Repeating[Running]->MoveTime = 0.f;
    Running = -1;
    OncePlaying = 1;
    Free(Once);
    Once = NewTicker(Text, Color, Speed, 1);
    unguard;
}

// Number is 1-based, while StartGWMarquee's Index is 0-based: Number 1 frees Repeating[0].
void Marquee::StopGWMarquee(INT Number)
{
    guard(Marquee::StopGWMarquee);
    if (Number < 1 || Number > REPEATING)
        return;
    Free(Repeating[Number - 1]);
    // If Running still named the emptied slot, Tick would skew past every other repeating ticker,
    // waiting for a pass that cannot end.
    Running = -1;
    unguard;
}

// Takes the first free general slot; returns false for a null text or when all slots are taken,
// and then nothing is queued.
bool Marquee::AddMarquee(const TCHAR* Text, FColor Color, FLOAT Duration)
{
    if (!Text)
        return false;
    for (MTicker*& Slot : General)
    {
        if (Slot)
            continue;
        Slot = new MTicker(FString(Text), Color, StartX + (STRIP_RIGHT - STRIP_LEFT), INT(BaseY), STRIP_LEFT,
                           STRIP_RIGHT, 1.f, 1, Duration);
        return true;
    }
    return false;
}

// While this is false Tick returns at once, so clocks and positions stand still and the
// announcements resume where they stopped.
bool Marquee::Active()
{
    if (!ZkGame::MyPawn())
        return false;
    return !ZkGame::AtServerSelect() && !ZkGame::InRoleLobby();
}

void Marquee::Tick(FLOAT Delta)
{
    guard(Marquee::Tick);
    if (!Active())
        return;
    if (Once)
    {
        Once->MoveTime += Delta;
        Once->Time += Delta;
        // Checked before moving: the pass that ends raises Loops, and the following tick frees the
        // ticker and lets the repeating ones go on.
        if (Once->Loops >= Once->Count)
        {
            Free(Once);
            OncePlaying = 0;
        }
        else if (Once->X < -Once->TextWidth)
        {
            Once->X = FLOAT(Once->Right - Once->Left) + StartX;
            Once->Loops++;
        }
        else
            Move(*Once);
    }
    for (INT i = 0; i < REPEATING; i++)
    {
        MTicker* T = Repeating[i];
        if (!T)
            continue;
        // The interval clock also runs while the ticker is held back, so one that falls due during
        // another's pass starts once the strip is free. If several are due, the lowest index goes
        // first.
        T->Time += Delta;
        if (OncePlaying || (Running != -1 && Running != i))
            continue;
        T->MoveTime += Delta;
        if (FLOAT(T->Count) * 60.f <= T->Time)
        {
            // Its interval has passed: a new pass from the right.
            T->Time = 0.f;
            T->MoveTime = 0.f;
            T->X = FLOAT(T->Right - T->Left) + StartX;
            Running = i;
            PlayBannerSound(TEXT("25z"));
        }
        else if (T->X < -T->TextWidth)
        {
            T->MoveTime = 0.f;
            Running = -1;
        }
        else
            Move(*T);
    }
    GWPlaying = Running != -1;
    const FLOAT ScreenWidth = FLOAT(ZkUi::ScreenWidth());
    for (MTicker*& Slot : General)
    {
        MTicker* T = Slot;
        if (!T)
            continue;
        T->MoveTime += Delta;
        T->Time += Delta;
        // Both conditions must hold: a text still on its first pass outlives its Duration, and one
        // that has finished early scrolls again until the Duration is over.
        if (T->Time > T->Duration && T->Loops >= T->Count)
        {
            Free(Slot);
            continue;
        }
        // Fades over the last second once the passes are done: with 0.4 s left the alpha is 102.
        if (T->Loops >= T->Count && T->Time < T->Duration)
            T->Color.A = T->Duration - T->Time < 1.f ? BYTE((T->Duration - T->Time) * 255.f) : 255;
        if (T->X < -T->TextWidth)
        {
            T->X = ScreenWidth - T->Right - T->Left;
            T->Loops++;
        }
        else if (T->MoveTime * 60.f >= 1.f)
        {
            Move(*T);
            bGeneralMoved = 1;
        }
    }
    unguard;
}

void Marquee::Measure(UCanvas* Canvas, UFont* Font, MTicker& Ticker) const
{
    INT XL = 0, YL = 0;
    Canvas->ClippedStrLen(Font, 1.f, 1.f, XL, YL, *Ticker.Text);
    Ticker.TextWidth = FLOAT(XL);
    Ticker.TextHeight = FLOAT(YL);
    Ticker.Measured = 1;
}

// The origin moves to the strip's left edge and the clip to its width, which is what cuts the
// scrolling text at both ends. The background reaches 2 units above the text and 1 below it.
void Marquee::DrawStrip(UCanvas* Canvas, UFont* Font, MTicker& Ticker) const
{
    Canvas->SetOrigin(FLOAT(Ticker.Left), 0.f);
    Canvas->SetClip(FLOAT(Ticker.Right - Ticker.Left), Canvas->ClipY);
    if (Background)
    {
        Canvas->SetPos(FLOAT(Ticker.Left - 3) - Canvas->OrgX, BaseY - Ticker.TextHeight - 2.f);
        Canvas->DrawTileStretched(Background, 336.f, Ticker.TextHeight + 3.f);
    }
    DrawText(Canvas, Font, Ticker, FLOAT(INT(Ticker.X)), FLOAT(INT(BaseY - Ticker.TextHeight)));
}

void Marquee::Play(UCanvas* Canvas)
{
    guard(Marquee::Play);
    if (!Canvas || !Active())
        return;
    // The canvas is shared with other drawing, so all state changed below is saved here and put
    // back at the end.
    const FLOAT OrgX = Canvas->OrgX, OrgY = Canvas->OrgY, ClipX = Canvas->ClipX, ClipY = Canvas->ClipY;
    UFont* const SavedFont = Canvas->Font;
    const FColor SavedColor = Canvas->DrawColor;
    const BYTE SavedStyle = Canvas->Style;
    UFont* Font = ZkUi::PlateFont() ? ZkUi::PlateFont() : Canvas->Font;
    Canvas->Font = Font;
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    if (Font && Once)
    {
        if (!Once->Measured)
        {
            Measure(Canvas, Font, *Once);
            PlayBannerSound(TEXT("5z"));
        }
        DrawStrip(Canvas, Font, *Once);
    }
    else if (Font)
    {
        // A new repeating announcement starts its first pass at the next
        // tick.
        for (MTicker* T : Repeating)
            if (T && !T->Measured)
            {
                Measure(Canvas, Font, *T);
                T->Time = FLOAT(T->Count) * 60.f;
            }
        if (Running >= 0 && Repeating[Running])
            DrawStrip(Canvas, Font, *Repeating[Running]);
        for (MTicker* T : General)
        {
            if (!T)
                continue;
            if (!T->Measured)
                Measure(Canvas, Font, *T);
            // A repeating strip drawn just before leaves its own origin and clip behind; general
            // tickers run across the screen instead.
            Canvas->SetOrigin(OrgX, OrgY);
            Canvas->SetClip(ZkUi::Present() ? FLOAT(ZkUi::ScreenWidth() - T->Right - T->Left) : ClipX, ClipY);
            DrawText(Canvas, Font, *T, FLOAT(INT(T->X)), FLOAT(T->Y) - T->TextHeight);
        }
    }
    Canvas->SetOrigin(OrgX, OrgY);
    Canvas->SetClip(ClipX, ClipY);
    Canvas->Font = SavedFont;
    Canvas->DrawColor = SavedColor;
    Canvas->Style = SavedStyle;
    unguard;
}

// Glyph by glyph in Font: colour codes change the colour, characters 2 and 3
// draw nothing, and glyphs are cut to the clip. A font whose glyphs are not
// on pages (the stand-in's fonts drawn by the canvas) draws the text whole.
void Marquee::DrawText(UCanvas* Canvas, UFont* Font, const MTicker& Ticker, FLOAT X, FLOAT Y)
{
    FLOAT R = Ticker.Color.R / 255.f, G = Ticker.Color.G / 255.f, B = Ticker.Color.B / 255.f,
          A = Ticker.Color.A / 255.f;
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    // One visible character with a glyph is enough to choose drawing by glyph; characters without
    // one are then skipped.
    bool bGlyphs = false;
    for (TCHAR C : Ticker.Text.GetCharArray())
    {
        INT Page = 0;
        if (C > 32 && C != ColourCode && GUI && GUI->GetFontCharCharacter(Font, C, Page))
        {
            bGlyphs = true;
            break;
        }
    }
    if (!bGlyphs)
    {
        FString Plain;
        const std::u16string& Chars = Ticker.Text.GetCharArray();
        for (size_t i = 0; i < Chars.size(); i++)
        {
            if (Chars[i] == ColourCode)
            {
                // A colour code is four characters long. One at index 4 needs a text of at least
                // 8; if cut short, it ends the text.
                if (i + 3 >= Chars.size())
                    break;
                i += 3;
                continue;
            }
            if (Chars[i] != 2 && Chars[i] != 3)
                Plain += TCHAR(Chars[i]);
        }
        Canvas->DrawColor = Ticker.Color;
        Canvas->DrawTextClipped(X, Y, *Plain);
        return;
    }
    const FLOAT S = Font->Scale;
    const std::u16string& Chars = Ticker.Text.GetCharArray();
    FLOAT PenX = X;
    for (size_t i = 0; i < Chars.size(); i++)
    {
        const TCHAR C = Chars[i];
        if (C == 2 || C == 3)
            continue;
        if (C == ColourCode)
        {
            if (i + 3 >= Chars.size())
                return;
            FLOAT* Parts[3] = {&R, &G, &B};
            // A zero part leaves that component as it was; 255 gives 1.0.
            for (INT k = 0; k < 3; k++)
                if (Chars[i + 1 + k])
                    *Parts[k] = Chars[i + 1 + k] / 255.f;
            // From the first colour code on, the ticker's own alpha no longer applies.
            A = 1.f;
            i += 3;
            continue;
        }
        INT Page = 0;
        const FFontCharacter* Glyph = GUI ? GUI->GetFontCharCharacter(Font, C, Page) : nullptr;
        if (!Glyph)
            continue;
        FLOAT SX = std::floor(Canvas->OrgX + PenX + 0.5f), SY = std::floor(Canvas->OrgY + Y + 0.5f);
        FLOAT U = FLOAT(Glyph->StartU), V = FLOAT(Glyph->StartV);
        FLOAT UL = FLOAT(Glyph->USize), VL = FLOAT(Glyph->VSize);
        const FLOAT Right = Canvas->OrgX + Canvas->ClipX, Bottom = Canvas->OrgY + Canvas->ClipY;
        const bool bOutside =
            SX + UL * S <= Canvas->OrgX || SY + VL * S <= Canvas->OrgY || SX >= Right || SY >= Bottom;
        if (!bOutside)
        {
            if (SX < Canvas->OrgX)
            {
                // Screen units become texels through the scale: at scale 2, a glyph starting 6
                // units left of the clip loses 3 texels, and its U moves on by the same 3 so the
                // rest stays in place.
                const FLOAT Cut = (Canvas->OrgX - SX) / S;
                U += Cut, UL -= Cut, SX = Canvas->OrgX;
            }
            if (SY < Canvas->OrgY)
            {
                const FLOAT Cut = (Canvas->OrgY - SY) / S;
                V += Cut, VL -= Cut, SY = Canvas->OrgY;
            }
            // Needs SX and SY as already moved by the cuts above, since the room left is counted
            // from them.
            UL = Min(UL, FLOAT(INT(Right - SX)) / S);
            VL = Min(VL, FLOAT(INT(Bottom - SY)) / S);
            Canvas->DrawTile(Font->Pages(Page).Texture, SX - Canvas->OrgX, SY - Canvas->OrgY, UL * S, VL * S,
                             U, V, UL, VL, Canvas->Z, FPlane(R, G, B, A), FPlane(0, 0, 0, 0));
        }
        // Uses the uncut glyph size and also runs for glyphs outside the clip, so the spacing does
        // not change as the text scrolls out. The step is truncated: 9 units at scale 1.25 advance
        // by 11.
        PenX += FLOAT(INT((Font->Kerning + Canvas->SpaceX + Glyph->USize) * S));
    }
}
