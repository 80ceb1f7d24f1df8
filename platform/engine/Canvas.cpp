/*
 * Draws a viewport's 2D overlay twice over: as items in Drawn, which tell what the frame
 * contained, and as colours in Pixels. Update begins a frame by resetting the pen, clip and style
 * and clearing both. The tile helpers work out a box and texels and end in DrawTile, while the
 * text calls measure with StrLen and end in DrawTextClipped. The drawing utility queues work of
 * its own for the same pixels, so it is flushed before they are painted over, cleared or written
 * out.
 */
#include "Canvas.h"
#include "Client.h"
#include "Font.h"
#include "Material.h"
#include "PngWriter.h"
#include "RenderDevice.h"

IMPLEMENT_CLASS(UCanvas)

void UCanvas::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Font);
    SerializeRef(Ar, SmallFont);
    SerializeRef(Ar, MedFont);
    SerializeRef(Ar, TinyFont);
    SerializeRef(Ar, LargeFont);
#if __has_include("widen/CanvasSlots.h")
    SerializeRef(Ar, SingleByteFont);
#endif
    SerializeRef(Ar, Viewport);
}

void UCanvas::WritePicture()
{
    if (pCanvasUtil)
        pCanvasUtil->Flush();
    if (!PicturePath.IsEmpty())
        WritePng(PicturePath.ToUtf8().c_str(), Pixels);
    // With the path emptied, Destroy does not write the file a second time.
    PicturePath.Empty();
}

void UCanvas::Destroy()
{
    // The queue must reach Pixels before the picture is written, and the utility holds a pointer
    // to Pixels, so it is deleted only after that.
    if (pCanvasUtil)
        pCanvasUtil->Flush();
    if (!PicturePath.IsEmpty())
        WritePng(PicturePath.ToUtf8().c_str(), Pixels);
    delete pCanvasUtil;
    pCanvasUtil = nullptr;
    Super::Destroy();
}

void UCanvas::Init(UViewport* InViewport)
{
    Viewport = InViewport;
    // A repeated Init changes the viewport but keeps the utility already made.
    if (!pCanvasUtil)
    {
        pCanvasUtil = new FCanvasUtil(nullptr, nullptr);
        pCanvasUtil->Pixels = &Pixels;
    }
    // The game's fonts come first; the plain SmallFont below is made only if they left that slot
    // empty, and MedFont then falls back to it.
    GameInitFonts();
    if (!SmallFont)
        SmallFont =
            static_cast<UFont*>(StaticConstructObject(UFont::StaticClass(), this, FName(TEXT("SmallFont"))));
    MedFont = MedFont ? MedFont : SmallFont;
    Font = SmallFont;
    // The canvas's fonts draw glyphs rendered from the TrueType face.
    for (UFont* Each : {TinyFont, SmallFont, MedFont, LargeFont})
        if (Each)
            Each->bRenderGlyphs = 1;
}

ENGINE_GAME_HOOK void UCanvas::GameInitFonts() {}

void UCanvas::Update()
{
    // Without a viewport the canvas keeps its last size.
    SizeX = Viewport ? Viewport->SizeX : SizeX;
    SizeY = Viewport ? Viewport->SizeY : SizeY;
    ClipX = static_cast<FLOAT>(SizeX);
    ClipY = static_cast<FLOAT>(SizeY);
    OrgX = OrgY = CurX = CurY = 0.f;
    SpaceX = SpaceY = 0.f;
    Style = STY_Normal;
    DrawColor = FColor(255, 255, 255, 255);
    bCenter = 0;
    Font = SmallFont;
    // The record keeps its room from frame to frame (a frame draws about
    // as much as the last), so that drawing allocates nothing once warm.
    Drawn.Empty(Max(Drawn.Num(), 1));
    FrameCount++;
    // Whatever the last frame left queued goes into the old pixels here; flushed any later, it
    // would show up in the new frame.
    if (pCanvasUtil)
        pCanvasUtil->Flush();
    // Resize also leaves the picture opaque black, so both branches start the frame alike.
    if (Pixels.GetWidth() != SizeX || Pixels.GetHeight() != SizeY)
        Pixels.Resize(SizeX, SizeY);
    else
        Pixels.Clear(FColor(0, 0, 0, 255));
}

void UCanvas::Record(FCanvasItem Item)
{
    Drawn.AddItem(Item);
}

void UCanvas::DrawTile(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL,
                       FLOAT VL, FLOAT, FPlane Color, FPlane)
{
    FCanvasItem Item;
    Item.Kind = FCanvasItem::Tile;
    Item.Material = Material;
    // The item holds the position with the origin added, but PaintTile below gets plain X and Y
    // because it adds the origin itself.
    Item.X = OrgX + X;
    Item.Y = OrgY + Y;
    Item.XL = XL;
    Item.YL = YL;
    Item.U = U;
    Item.V = V;
    Item.UL = UL;
    Item.VL = VL;
    Item.Color = PlaneColor(Color);
    Item.Style = Style;
    // Recorded whatever its size or place, so a tile that touches no pixel still counts in Drawn.
    Record(Item);
    PaintTile(Material, X, Y, XL, YL, U, V, UL, VL, Color);
}

void UCanvas::PaintTile(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL,
                        FLOAT VL, FPlane Color)
{
    // What the utility queued lies under the tile.
    if (pCanvasUtil)
        pCanvasUtil->Flush();
    // The tile may cover the whole picture: ClipX and ClipY are not consulted here, and
    // DrawTileBound cuts its tile to them beforehand.
    Pixels.DrawTile(FTexelSource(Material), OrgX + X, OrgY + Y, XL, YL, U, V, UL, VL, PlaneColor(Color),
                    Style, Pixels.Whole());
}

void UCanvas::DrawTileAtPen(UMaterial* Material, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL)
{
    DrawTile(Material, CurX, CurY, XL, YL, U, V, UL, VL, Z, ColorPlane(DrawColor), FPlane());
    // The pen moves by the tile's width plus SpaceX, and CurY stays, so successive calls lay out a
    // row.
    CurX += XL + SpaceX;
}

void UCanvas::DrawTileStretched(UMaterial* Material, FLOAT XL, FLOAT YL)
{
    const FLOAT U = Material ? static_cast<FLOAT>(Material->MaterialUSize()) : 0.f;
    const FLOAT V = Material ? static_cast<FLOAT>(Material->MaterialVSize()) : 0.f;
    DrawTile(Material, CurX, CurY, XL, YL, 0.f, 0.f, U, V, Z, ColorPlane(DrawColor), FPlane());
}

void UCanvas::DrawTileJustified(UMaterial* Material, BYTE Justification, FLOAT XL, FLOAT YL)
{
    const FLOAT U = Material ? static_cast<FLOAT>(Material->MaterialUSize()) : 0.f;
    const FLOAT V = Material ? static_cast<FLOAT>(Material->MaterialVSize()) : 0.f;
    if (U <= 0.f || V <= 0.f)
        return;
    // The smaller ratio makes the whole material fit. A 64 by 32 material in a 100 by 100 box gets
    // Min(1.5625, 3.125), so it is drawn 100 by 50, and Justification 1 puts it 25 below the pen.
    const FLOAT Fit = Min(XL / U, YL / V);
    const FLOAT W = U * Fit, H = V * Fit;
    const FLOAT Shift = Justification == 1 ? 0.5f : (Justification == 2 ? 1.f : 0.f);
    DrawTile(Material, CurX + (XL - W) * Shift, CurY + (YL - H) * Shift, W, H, 0.f, 0.f, U, V, Z,
             ColorPlane(DrawColor), FPlane());
}

void UCanvas::DrawTileScaled(UMaterial* Material, FLOAT XScale, FLOAT YScale)
{
    // Without a material the size comes out as 0 by 0, so the tile is recorded but paints nothing.
    const FLOAT U = Material ? static_cast<FLOAT>(Material->MaterialUSize()) : 0.f;
    const FLOAT V = Material ? static_cast<FLOAT>(Material->MaterialVSize()) : 0.f;
    DrawTile(Material, CurX, CurY, U * XScale, V * YScale, 0.f, 0.f, U, V, Z, ColorPlane(DrawColor),
             FPlane());
}

void UCanvas::DrawTileBound(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL)
{
    if (!Material || XL <= 0.f || YL <= 0.f)
        return;
    const FLOAT UL = static_cast<FLOAT>(Material->MaterialUSize());
    const FLOAT VL = static_cast<FLOAT>(Material->MaterialVSize());
    const FLOAT X0 = Max(X, 0.f), Y0 = Max(Y, 0.f);
    const FLOAT X1 = Min(X + XL, ClipX), Y1 = Min(Y + YL, ClipY);
    if (X1 <= X0 || Y1 <= Y0)
        return;
    // Texels per pixel, taken from the uncut box so that cutting does not change the scale. For a
    // 200 texel wide material with X at -10 and XL of 100, UPer is 2: the tile starts at 0, is 90
    // wide and shows 180 texels from texel 20 on.
    const FLOAT UPer = UL / XL, VPer = VL / YL;
    DrawTile(Material, X0, Y0, X1 - X0, Y1 - Y0, (X0 - X) * UPer, (Y0 - Y) * VPer, (X1 - X0) * UPer,
             (Y1 - Y0) * VPer, Z, ColorPlane(DrawColor), FPlane());
}

void UCanvas::DrawTextJustified(const TCHAR* Text, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2)
{
    INT XL = 0, YL = 0;
    StrLen(Text, XL, YL);
    FLOAT X = X1;
    // Text 50 wide in a box from 100 to 300 starts at 175 when centred and at 250 when set right.
    if (Justification == 1)
        X = X1 + (X2 - X1 - XL) * 0.5f;
    else if (Justification == 2)
        X = X2 - XL;
    const FLOAT SavedClip = ClipX;
    // The clip is narrowed to the box's right edge for this one call and then put back; it is
    // never widened past the caller's own clip.
    ClipX = Min(ClipX, X2);
    DrawTextClipped(X, Y1 + (Y2 - Y1 - YL) * 0.5f, Text);
    ClipX = SavedClip;
}

void UCanvas::DrawText(const TCHAR* Text, UBOOL CR)
{
    INT XL = 0, YL = 0;
    StrLen(Text, XL, YL);
    // Centring uses the span from 0 to ClipX and ignores the pen's CurX.
    FLOAT X = bCenter ? (ClipX - XL) * 0.5f : CurX;
    DrawTextClipped(X, CurY, Text);
    if (CR)
    {
        CurX = 0.f;
        CurY += YL + SpaceY;
    }
    else
        CurX = X + XL + SpaceX;
}

void UCanvas::DrawTextClipped(FLOAT X, FLOAT Y, const TCHAR* Text)
{
    // Characters that would end past the clip are not drawn.
    FString Shown;
    FLOAT Pen = X;
    for (const TCHAR* P = Text; P && *P; P++)
    {
        INT W = 0, H = 0;
        if (Font)
            Font->GetCharSize(*P, W, H);
        // The first character that does not fit ends the text, even if a narrower one follows.
        // With ClipX at 100, a start at 80 and characters 8 wide, two are kept and the pen stops
        // at 96.
        if (Pen + W > ClipX)
            break;
        Shown += *P;
        Pen += W;
    }
    FCanvasItem Item;
    Item.Kind = FCanvasItem::Text;
    Item.Font = Font;
    Item.String = Shown;
    Item.X = OrgX + X;
    Item.Y = OrgY + Y;
    // The width of the part shown, not of the whole text passed in.
    Item.XL = Pen - X;
    Item.YL = Font ? static_cast<FLOAT>(Font->Height) : 0.f;
    Item.Color = DrawColor;
    Item.Style = Style;
    Record(Item);
    PaintText(X, Y, *Shown);
}

void UCanvas::PaintText(FLOAT X, FLOAT Y, const TCHAR* Text)
{
#if __has_include("widen/CanvasSlots.h")
    // Positions are rounded down to whole pixels, also when centring gave a half.
    GameDrawText(Font, Text, 1.f, 1.f, appFloor(X), appFloor(Y), ColorPlane(DrawColor), 1, 0, Z);
#else
    (void)X, (void)Y, (void)Text;
#endif
}

void UCanvas::StrLen(const TCHAR* Text, INT& XL, INT& YL)
{
    ClippedStrLen(Font, 1.f, 1.f, XL, YL, Text);
}

void UCanvas::ClippedStrLen(UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, INT& XL, INT& YL, const TCHAR* Text)
{
    // Both sizes are set before the font is checked, so a caller without a font gets 0 by 0.
    XL = YL = 0;
    if (!InFont)
        return;
#if __has_include("widen/CanvasSlots.h")
    GameClippedStrLen(InFont, ScaleX, ScaleY, XL, YL, Text);
#else
    InFont->StringSize(Text, XL, YL);
    // The whole string is measured first and rounded once after scaling: 33 wide at 1.25 gives 41.
    XL = appRound(XL * ScaleX);
    YL = appRound(YL * ScaleY);
#endif
}

INT UCanvas::CountDrawn(FCanvasItem::EKind Kind) const
{
    INT Count = 0;
    for (const FCanvasItem& Item : Drawn)
        Count += Item.Kind == Kind;
    return Count;
}
