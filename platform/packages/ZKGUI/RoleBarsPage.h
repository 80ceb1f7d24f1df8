// The HUD's role panels, drawn each frame in the world: the own role's at
// the top left and the selected target's at the top middle, each a framed
// panel with the name and three bars, HP, MP and rage, lit from the left
// as far as the value goes of its limit, the value beside the bar. A bar
// the game knows no limit of stays dark. The play log tells the own panel
// as it first shows, and the target's as it shows another target or learns
// its HP.
#pragma once

#include "Core.h"

class UCanvas;
class UZK_GUIController;

class FRoleBarsPage
{
public:
    void Draw(UZK_GUIController& GUI, UCanvas* Canvas);

    enum
    {
        BARS = 3
    };
    // A bar as last drawn: its box on the screen and how many of its
    // pixels from the left are lit.
    struct FBar
    {
        FLOAT X = 0.f, Y = 0.f;
        INT Lit = 0;
    };
    struct FPanel
    {
        UBOOL bDrawn = 0;
        FLOAT Left = 0.f, Top = 0.f;
        FBar Bars[BARS];
    };
    FPanel Own, Target;
    // Whom the log told the panels of last.
    FString ToldOwn, ToldTarget;

    static constexpr FLOAT PanelWidth = 260.f;
    static constexpr FLOAT PanelHeight = 74.f;
    static constexpr FLOAT PanelTop = 48.f;
    static constexpr INT BarWidth = 140;
    static constexpr INT BarHeight = 10;
    // The lit part of a bar: Cur of Max over Width (a value above 0 shows
    // at least a pixel; none without a limit).
    static INT LitWidth(INT Cur, INT Max, INT Width)
    {
        if (Max <= 0 || Cur <= 0)
            return 0;
        if (Cur >= Max)
            return Width;
        const INT Lit = static_cast<INT>(static_cast<long long>(Cur) * Width / Max);
        return Lit < 1 ? 1 : Lit;
    }
};
