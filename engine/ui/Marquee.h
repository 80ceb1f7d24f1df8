// The scrolling announcement banner of the HUD: a line that moves from
// right to left inside a fixed strip over its background. The server starts
// up to six repeating announcements (each passing again every few minutes)
// and one-off ones that pre-empt them; only one scrolls at a time.
#pragma once

#include "Core.h"

class UCanvas;
class UFont;
class UMaterial;

// One announcement.
struct ENGINE_API MTicker
{
    MTicker(const FString& InText, FColor InColor, FLOAT InX, INT InY, INT InLeft, INT InRight, FLOAT InSpeed,
            INT InCount, FLOAT InDuration);

    FString Text;
    FColor Color;
    FLOAT X;  // the text's left edge, relative to the strip
    INT Y;    // the baseline given at creation
    INT Left; // the strip's edges on the screen
    INT Right;
    FLOAT Speed; // pixels a 1/60 s
    INT Loops = 0;
    INT Count; // one-off: passes to run; repeating: minutes between passes
    FLOAT MoveTime = 0.f;
    FLOAT Time = 0.f;
    FLOAT Duration;
    FLOAT TextWidth = 0.f;
    FLOAT TextHeight = 0.f;
    BYTE Measured = 0;
};

class ENGINE_API Marquee
{
public:
    enum
    {
        GENERAL = 10,
        REPEATING = 6,
        STRIP_LEFT = 3,
        STRIP_RIGHT = 332,
    };

    Marquee();
    ~Marquee();
    Marquee(const Marquee&) = delete;
    Marquee& operator=(const Marquee&) = delete;

    // Frees the general announcements (at relogin).
    void ClearMarquee();
    // Repeating slot Index 0..5, passing every Minutes (above 0).
    void StartGWMarquee(INT Index, INT Minutes, FColor Color, FString Text, FLOAT Speed);
    // One pass of Text that pre-empts the repeating announcements.
    void StartGWMarqueeOnce(FString Text, FColor Color, FLOAT Speed);
    // Stops repeating slot Number 1..6.
    void StopGWMarquee(INT Number);
    void CreateMarquee(FString, INT, FLOAT, INT, FColor, FLOAT, INT, INT) {}
    // A general announcement in the first free slot; false when all are used.
    bool AddMarquee(const TCHAR* Text, FColor Color = FColor(255, 255, 255, 255), FLOAT Duration = 0.f);
    void Tick(FLOAT DeltaSeconds);
    // Places the strip: its baseline 3 px above Height.
    void AdjustHeight(FLOAT Height) { BaseY = Height - 3.f; }
    // Draws the strip, each frame from the GUI package.
    void Play(UCanvas* Canvas);

    MTicker* General[GENERAL]{};
    MTicker* Repeating[REPEATING]{};
    MTicker* Once = nullptr;
    BYTE GWPlaying = 0;
    BYTE bGeneralMoved = 0;
    BYTE OncePlaying = 0;
    INT Running = -1; // the repeating slot that scrolls, -1 none
    FLOAT StartX = 20.f;
    // The strip's baseline on the screen, set when the player enters the
    // world.
    FLOAT BaseY = 0.f;
    UMaterial* Background = nullptr;

private:
    static bool Active();
    MTicker* NewTicker(const FString& Text, FColor Color, FLOAT Speed, INT Count) const;
    void Measure(UCanvas* Canvas, UFont* Font, MTicker& Ticker) const;
    // The strip with its background and the text at (X, Y).
    void DrawStrip(UCanvas* Canvas, UFont* Font, MTicker& Ticker) const;
    static void DrawText(UCanvas* Canvas, UFont* Font, const MTicker& Ticker, FLOAT X, FLOAT Y);
};
