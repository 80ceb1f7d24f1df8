/*
 * Draws the role panels on the canvas and logs whom they show. Draw asks GetRoleBars for both
 * roles in one record, then hands each to DrawPanel, which paints it and stores the positions and
 * lit widths in Own or Target. The log is kept apart from the drawing: ToldOwn and ToldTarget
 * remember the last text told, so a panel drawn every frame is not logged every frame.
 */
#include "RoleBarsPage.h"

#include "PanelTextures.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"

#include "Canvas.h"
#include "Material.h"
#include "game/hooks/RoleBarPageRecords.h"

namespace
{
constexpr FLOAT Margin = 8.f;
constexpr FLOAT NameRow = 18.f;
constexpr FLOAT BarRow = 16.f;
// The bars' colours, lit and dark.
const FColor Lit[FRoleBarsPage::BARS] = {FColor(220, 40, 40, 255), FColor(50, 110, 235, 255),
                                         FColor(245, 165, 30, 255)};
const FColor Dark(70, 58, 58, 255);
const TCHAR* const Labels[FRoleBarsPage::BARS] = {TEXT("HP"), TEXT("MP"), TEXT("SP")};

void Fill(UCanvas& Canvas, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, const FColor& Colour)
{
    // An empty bar has a lit width of 0, and its tile is skipped.
    if (W <= 0.f)
        return;
    Canvas.DrawTile(ZkPanelTextures::White(), X, Y, W, H, 0.f, 0.f, 8.f, 8.f, 0.f, ColorPlane(Colour),
                    FPlane());
}

// One panel: the frame, the name line, then a row a bar with its label
// before it and its value after it.
void DrawPanel(UCanvas& Canvas, FRoleBarsPage::FPanel& Panel, FLOAT Left, const FString& Name,
               const FColor& NameColour, const FGUIRoleBar (&Bars)[FRoleBarsPage::BARS])
{
    Panel.Left = Left, Panel.Top = FRoleBarsPage::PanelTop;
    Canvas.DrawColor = FColor(255, 255, 255, 255);
    Canvas.DrawTileStretchedULVL(ZkPanelTextures::Frame(), Left, Panel.Top, FRoleBarsPage::PanelWidth,
                                 FRoleBarsPage::PanelHeight, ZkPanelTextures::FrameCorner,
                                 ZkPanelTextures::FrameCorner);
    Canvas.DrawColor = NameColour;
    Canvas.ZK_DrawText(0, Left + Margin, Panel.Top + 3.f, Left + FRoleBarsPage::PanelWidth - Margin,
                       Panel.Top + 3.f + NameRow, *Name);
    // With the top at 48 the rows start at 70, 86 and 102, and the last ends at 118, inside the
    // panel's bottom edge at 122. Another bar or a taller row needs a larger PanelHeight.
    FLOAT Y = Panel.Top + 4.f + NameRow;
    for (INT i = 0; i < FRoleBarsPage::BARS; i++, Y += BarRow)
    {
        const FLOAT BarX = Left + Margin + 24.f;
        // Centres the bar in its row: (16 - 10) / 2 leaves 3 pixels above and below.
        const FLOAT BarY = Y + (BarRow - FRoleBarsPage::BarHeight) * 0.5f;
        // For example 45 of 200 over 140 pixels is 31.5, cut to 31.
        const INT Width = FRoleBarsPage::LitWidth(Bars[i].Cur, Bars[i].Max, FRoleBarsPage::BarWidth);
        // The dark bar is laid at full width first and the lit part painted over it, so the order
        // matters.
        Fill(Canvas, BarX, BarY, FLOAT(FRoleBarsPage::BarWidth), FLOAT(FRoleBarsPage::BarHeight), Dark);
        Fill(Canvas, BarX, BarY, FLOAT(Width), FLOAT(FRoleBarsPage::BarHeight), Lit[i]);
        Panel.Bars[i] = FRoleBarsPage::FBar{BarX, BarY, Width};
        Canvas.DrawColor = FColor(230, 230, 230, 255);
        Canvas.ZK_DrawText(0, Left + Margin, Y, BarX, Y + BarRow, Labels[i]);
        const FString Value =
            Bars[i].Max > 0 ? FString::Printf(TEXT("%d/%d"), Bars[i].Cur, Bars[i].Max) : FString(TEXT("-"));
        Canvas.ZK_DrawText(0, BarX + FRoleBarsPage::BarWidth + 4.f, Y, Left + FRoleBarsPage::PanelWidth - 4.f,
                           Y + BarRow, *Value);
    }
    // The draw colour belongs to the shared canvas, so it is left white for whatever draws next.
    Canvas.DrawColor = FColor(255, 255, 255, 255);
    Panel.bDrawn = 1;
}
// What a panel shows, for the play log.
FString Told(const FString& Name, const FGUIRoleBar (&Bars)[FRoleBarsPage::BARS])
{
    FString Text = FPlayLog::Quoted(Name);
    for (INT i = 0; i < FRoleBarsPage::BARS; i++)
        Text += Bars[i].Max > 0 ? FString::Printf(TEXT(", %s %d/%d"), Labels[i], Bars[i].Cur, Bars[i].Max)
                                : FString::Printf(TEXT(", %s -"), Labels[i]);
    return Text;
}
} // namespace

void FRoleBarsPage::Draw(UZK_GUIController& GUI, UCanvas* Canvas)
{
    // Cleared before any early return, so a frame that draws nothing does not leave a panel marked
    // as drawn. The other fields keep their last values.
    Own.bDrawn = Target.bDrawn = 0;
    if (!Canvas)
        return;
    FGUINativeRoleBars Bars;
    // Without the own role no target panel is drawn either.
    if (!GUI.CallNative(TEXT("GetRoleBars"), Bars) || !Bars.bOwn)
        return;
    DrawPanel(*Canvas, Own, Margin, FString::Printf(TEXT("%s  Lv %d"), *Bars.Name, Bars.Level),
              FColor(255, 240, 200, 255), Bars.Bars);
    // Only the name is compared, so a change of level or of a bar's value writes no new line.
    if (ToldOwn != Bars.Name)
        FPlayLog::Get().Line(FString(TEXT("role panel: ")) + Told(Bars.Name, Bars.Bars));
    ToldOwn = Bars.Name;
    // A target is told again once its HP's limit is known.
    const bool bKnown = Bars.TargetBars[FGUINativeRoleBars::BAR_HP].Max > 0;
    // The "|" makes the text differ once the limit is known: a target is told as "Name" and again
    // as "Name|". No target gives an empty text, so picking the same one again later is told anew.
    const FString TargetName = Bars.bTarget ? Bars.TargetName + (bKnown ? TEXT("|") : TEXT("")) : FString();
    if (ToldTarget != TargetName && Bars.bTarget)
        FPlayLog::Get().Line(FString(TEXT("target panel: ")) + Told(Bars.TargetName, Bars.TargetBars));
    ToldTarget = TargetName;
    // Centred on the canvas and cut to a whole pixel: a ClipX of 1024 puts the left edge at 382.
    if (Bars.bTarget)
        DrawPanel(*Canvas, Target, FLOAT(INT((Canvas->ClipX - PanelWidth) * 0.5f)), Bars.TargetName,
                  Bars.bTargetDead ? FColor(150, 150, 150, 255) : FColor(255, 210, 120, 255),
                  Bars.TargetBars);
}
