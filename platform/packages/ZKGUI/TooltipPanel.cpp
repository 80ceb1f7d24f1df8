/*
 * Holds one tooltip's texts and icon and draws them as a framed panel on each frame once something
 * has been shown. Show only stores the content; Draw measures and wraps the body anew, sizes the
 * frame from the result, and then paints from top to bottom. Because the frame lies behind the
 * text, all measuring has to be finished before the first tile is drawn. The first Draw after a
 * Show also writes the log line, when the rows and size are known.
 */
#include "TooltipPanel.h"

#include "PanelTextures.h"
#include "PlayLog.h"

#include "Canvas.h"
#include "Material.h"

namespace
{
constexpr FLOAT Pad = 8.f;
constexpr FLOAT TitleRow = 22.f;
constexpr FLOAT IconRow = 20.f;
constexpr FLOAT IconSize = 16.f;
constexpr FLOAT FooterRow = 20.f;
constexpr BYTE FontID = 0;
// Character 28 and five digits below 300 keep 16 pixels of code text free.
const TCHAR IconCode[] = {28, '0', '0', '2', '0', '1', ' ', 0};
} // namespace

// The panel keeps the bare Icon pointer and draws through it until another Show replaces it, so
// the material must live that long. Clearing bLogged lets even an identical tooltip be logged
// again.
void FTooltipPanel::Show(const FString& InTitle, const FString& InSubtitle, const FString& InBody,
                         const FString& InFooter, UMaterial* InIcon)
{
    Title = InTitle, Subtitle = InSubtitle, Body = InBody, Footer = InFooter, Icon = InIcon;
    bShown = 1;
    bLogged = 0;
}

void FTooltipPanel::Draw(UCanvas* Canvas)
{
    if (!bShown || !Canvas)
        return;
    // The body's height as the clip's width wraps it, measured only.
    const FLOAT SavedClipX = Canvas->ClipX, SavedCurX = Canvas->CurX, SavedCurY = Canvas->CurY;
    INT BodyXL = 0, BodyYL = 0;
    // The print wraps at ClipX and starts from the pen position. Both belong to the canvas's other
    // users too, so they are put back before anything is painted.
    Canvas->ClipX = BodyWidth;
    Canvas->SetPos(0.f, 0.f);
    Canvas->TTFont_WrappedPrint(0, BodyXL, BodyYL, 0, *Body);
    Canvas->ClipX = SavedClipX;
    Canvas->SetPos(SavedCurX, SavedCurY);
    Rows.Empty();
    Canvas->TTFont_WrapStringToArray(*Body, &Rows, BodyWidth, '\n', 1);
    // The tallest row sets the step for all of them, so rows stay evenly spaced.
    FLOAT RowHeight = 0.f, Widest = 0.f;
    for (const FString& Row : Rows)
    {
        FLOAT XL = 0.f, YL = 0.f;
        Canvas->TTFont_ClippedStrLenEX(XL, YL, *Row);
        RowHeight = Max(RowHeight, YL);
        Widest = Max(Widest, XL);
    }
    Width = static_cast<INT>(BodyWidth + 2 * Pad);
    // The body was measured twice, as one print and as separate rows, and the larger height wins
    // so that neither overflows. With a print of 40 and three rows of 14, the body takes 42 and
    // the panel 16 + 22 + 20 + 42 + 20 = 120.
    Height = static_cast<INT>(2 * Pad + TitleRow + IconRow + Max(FLOAT(BodyYL), RowHeight * Rows.Num()) +
                              FooterRow);

    UMaterial* Frame = ZkPanelTextures::Frame();
    const FColor Saved = Canvas->DrawColor;
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    Canvas->DrawTileStretchedULVL(Frame, Left, Top, FLOAT(Width), FLOAT(Height), ZkPanelTextures::FrameCorner,
                                  ZkPanelTextures::FrameCorner);
    const FLOAT X1 = Left + Pad, X2 = Left + Width - Pad;
    FLOAT Y = Top + Pad;
    Canvas->DrawColor = FColor(255, 255, 120, 255);
    Canvas->TTFont_DrawTextJustifiedByID(FontID, 0, X1, Y, X2, Y + TitleRow, *Title, 0.f);
    Y += TitleRow;
    // The icon goes into the room its code keeps at the row's start.
    Canvas->DrawColor = FColor(200, 220, 255, 255);
    Canvas->DrawCodeTextJustified(0, X1, Y, X2, Y + IconRow, *(FString(IconCode) + Subtitle));
    // Without an icon the row keeps its gap and the subtitle does not move. An icon is scaled from
    // its full size to 16 by 16 and sits 2 pixels below the top of the 20 pixel row.
    if (Icon)
        Canvas->DrawTile(Icon, X1, Y + (IconRow - IconSize) * 0.5f, IconSize, IconSize, 0.f, 0.f,
                         FLOAT(Icon->MaterialUSize()), FLOAT(Icon->MaterialVSize()), 0.f,
                         FPlane(1.f, 1.f, 1.f, 1.f), FPlane(0.f, 0.f, 0.f, 0.f));
    Y += IconRow;
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    for (INT i = 0; i < Rows.Num(); i++, Y += RowHeight)
    {
        // The first row may hold the art's codes; the others are plain text
        // with the colour carried over.
        if (i == 0)
            Canvas->TTFont_DrawCodeTextJustifiedCheckZ(0, X1, Y, X2, Y + RowHeight, *Rows(i), 0.f);
        else
            Canvas->TTFont_DrawTextJustifiedCheckZ(0, X1, Y, X2, Y + RowHeight, *Rows(i), 0.f);
    }
    Canvas->DrawColor = FColor(180, 180, 180, 255);
    // The footer is placed from the panel's bottom edge, not from Y, so it stays put when the rows
    // end short of the measured body.
    Canvas->TTFont_DrawCodeTextJustifiedByID(FontID, 2, X1, Top + Height - Pad - FooterRow, X2,
                                             Top + Height - Pad, *Footer, 0.f);
    Canvas->DrawColor = Saved;
    if (bLogged)
        return;
    bLogged = 1;
    FString Line = FString(TEXT("tooltip: ")) + FPlayLog::Quoted(Title) + TEXT(" ") +
                   FPlayLog::Quoted(Subtitle) + FString::Printf(TEXT(", %d rows: "), Rows.Num());
    for (INT i = 0; i < Rows.Num(); i++)
        Line +=
            (i ? FString(TEXT(" / ")) : FString()) + FPlayLog::Quoted(FPlayLog::ColourCodes(Rows(i), false));
    if (!Footer.IsEmpty())
        Line += FString(TEXT("; footer ")) + FPlayLog::Quoted(Footer);
    FPlayLog::Get().Line(Line + FString::Printf(TEXT(" (%d x %d)"), Width, Height));
}
