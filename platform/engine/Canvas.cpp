#include "Canvas.h"
#include "Client.h"
#include "Font.h"
#include "Material.h"

IMPLEMENT_CLASS(UCanvas)

void UCanvas::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Font);
    SerializeRef(Ar, SmallFont);
    SerializeRef(Ar, MedFont);
    SerializeRef(Ar, Viewport);
}

void UCanvas::Init(UViewport* InViewport)
{
    Viewport = InViewport;
    if (!SmallFont)
        SmallFont =
            static_cast<UFont*>(StaticConstructObject(UFont::StaticClass(), this, FName(TEXT("SmallFont"))));
    MedFont = SmallFont;
    Font = SmallFont;
}

void UCanvas::Update()
{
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
    Drawn.Empty();
    FrameCount++;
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
    Item.X = OrgX + X;
    Item.Y = OrgY + Y;
    Item.XL = XL;
    Item.YL = YL;
    Item.U = U;
    Item.V = V;
    Item.UL = UL;
    Item.VL = VL;
    Item.Color = FColor(static_cast<BYTE>(Clamp(Color.X, 0.f, 1.f) * 255.f),
                        static_cast<BYTE>(Clamp(Color.Y, 0.f, 1.f) * 255.f),
                        static_cast<BYTE>(Clamp(Color.Z, 0.f, 1.f) * 255.f),
                        static_cast<BYTE>(Clamp(Color.W, 0.f, 1.f) * 255.f));
    Item.Style = Style;
    Record(Item);
}

void UCanvas::DrawTileAtPen(UMaterial* Material, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL)
{
    DrawTile(Material, CurX, CurY, XL, YL, U, V, UL, VL, Z, ColorPlane(DrawColor), FPlane());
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
    const FLOAT Fit = Min(XL / U, YL / V);
    const FLOAT W = U * Fit, H = V * Fit;
    const FLOAT Shift = Justification == 1 ? 0.5f : (Justification == 2 ? 1.f : 0.f);
    DrawTile(Material, CurX + (XL - W) * Shift, CurY + (YL - H) * Shift, W, H, 0.f, 0.f, U, V, Z,
             ColorPlane(DrawColor), FPlane());
}

void UCanvas::DrawTileScaled(UMaterial* Material, FLOAT XScale, FLOAT YScale)
{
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
    const FLOAT UPer = UL / XL, VPer = VL / YL;
    DrawTile(Material, X0, Y0, X1 - X0, Y1 - Y0, (X0 - X) * UPer, (Y0 - Y) * VPer, (X1 - X0) * UPer,
             (Y1 - Y0) * VPer, Z, ColorPlane(DrawColor), FPlane());
}

void UCanvas::DrawTextJustified(const TCHAR* Text, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2)
{
    INT XL = 0, YL = 0;
    StrLen(Text, XL, YL);
    FLOAT X = X1;
    if (Justification == 1)
        X = X1 + (X2 - X1 - XL) * 0.5f;
    else if (Justification == 2)
        X = X2 - XL;
    const FLOAT SavedClip = ClipX;
    ClipX = Min(ClipX, X2);
    DrawTextClipped(X, Y1 + (Y2 - Y1 - YL) * 0.5f, Text);
    ClipX = SavedClip;
}

void UCanvas::DrawText(const TCHAR* Text, UBOOL CR)
{
    INT XL = 0, YL = 0;
    StrLen(Text, XL, YL);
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
    Item.XL = Pen - X;
    Item.YL = Font ? static_cast<FLOAT>(Font->Height) : 0.f;
    Item.Color = DrawColor;
    Item.Style = Style;
    Record(Item);
}

void UCanvas::StrLen(const TCHAR* Text, INT& XL, INT& YL)
{
    ClippedStrLen(Font, 1.f, 1.f, XL, YL, Text);
}

void UCanvas::ClippedStrLen(UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, INT& XL, INT& YL, const TCHAR* Text)
{
    XL = YL = 0;
    if (!InFont)
        return;
    InFont->StringSize(Text, XL, YL);
    XL = appRound(XL * ScaleX);
    YL = appRound(YL * ScaleY);
}

INT UCanvas::CountDrawn(FCanvasItem::EKind Kind) const
{
    INT Count = 0;
    for (const FCanvasItem& Item : Drawn)
        Count += Item.Kind == Kind;
    return Count;
}
