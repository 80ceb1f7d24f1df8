// The canvas a viewport draws its 2D overlay on: clip, origin, pen position,
// colour, style and font, tiles and text. It records what each frame drew, so
// a test reads the frame instead of pixels.
#pragma once

#include "EngineTypes.h"

class UFont;
class UMaterial;
class UViewport;

struct FCanvasItem
{
    enum EKind
    {
        Tile,
        Text
    } Kind = Tile;
    UMaterial* Material = nullptr;
    UFont* Font = nullptr;
    FString String;
    FLOAT X = 0, Y = 0, XL = 0, YL = 0;
    FLOAT U = 0, V = 0, UL = 0, VL = 0;
    FColor Color;
    BYTE Style = STY_Normal;
};

class ENGINE_API UCanvas : public UObject
{
    DECLARE_CLASS(UCanvas, UObject, Engine)
public:
    UFont* Font = nullptr;
    FLOAT SpaceX = 0.f, SpaceY = 0.f;
    FLOAT OrgX = 0.f, OrgY = 0.f;
    FLOAT ClipX = 0.f, ClipY = 0.f;
    FLOAT CurX = 0.f, CurY = 0.f;
    FLOAT Z = 1.f;
    BYTE Style = STY_Normal;
    FColor DrawColor{255, 255, 255, 255};
    UBOOL bCenter = 0;
    UBOOL bNoSmooth = 0;
    INT SizeX = 0, SizeY = 0;
    UViewport* Viewport = nullptr;
    UFont* SmallFont = nullptr;
    UFont* MedFont = nullptr;

    // What the current frame drew, and the number of frames begun.
    TArray<FCanvasItem> Drawn;
    INT FrameCount = 0;

    void Serialize(FArchive& Ar) override;
    virtual void Init(UViewport* InViewport);
    // A new frame: the viewport's size, clip to it, pen and origin at 0, the
    // record emptied.
    virtual void Update();

    void SetClip(FLOAT X, FLOAT Y) { ClipX = X, ClipY = Y; }
    void SetOrigin(FLOAT X, FLOAT Y) { OrgX = X, OrgY = Y; }
    void SetPos(FLOAT X, FLOAT Y) { CurX = X, CurY = Y; }
    void SetDrawColor(BYTE R, BYTE G, BYTE B, BYTE A = 255) { DrawColor = FColor(R, G, B, A); }

    // A tile of Material at (X, Y) of size XL × YL (relative to the origin),
    // from the texels (U, V, UL, VL); drawn in Color.
    virtual void DrawTile(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V,
                          FLOAT UL, FLOAT VL, FLOAT InZ, FPlane Color, FPlane Fog);
    // A tile at the pen, which moves right by XL.
    void DrawTileAtPen(UMaterial* Material, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL);
    // The whole of Material stretched over XL × YL at the pen, in the draw
    // colour.
    void DrawTileStretched(UMaterial* Material, FLOAT XL, FLOAT YL);
    // The whole of Material at the pen, fitted into XL x YL keeping its
    // proportions; Justification 0 puts it at the box's start, 1 in its
    // middle, 2 at its end.
    void DrawTileJustified(UMaterial* Material, BYTE Justification, FLOAT XL, FLOAT YL);
    // The whole of Material at the pen, scaled by XScale and YScale.
    void DrawTileScaled(UMaterial* Material, FLOAT XScale, FLOAT YScale);
    // The whole of Material over XL × YL at (X, Y) in the draw colour, cut
    // to the clip (the texels cut with it); nothing when it lies outside.
    void DrawTileBound(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL);
    // Text in the box from (X1, Y1) to (X2, Y2), vertically centred;
    // Justification 0 left, 1 centred, 2 right.
    void DrawTextJustified(const TCHAR* Text, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2);
    // Text at the pen in the draw colour; with CR the pen goes to the next
    // line, otherwise right of the text.
    virtual void DrawText(const TCHAR* Text, UBOOL CR = 1);
    // Text at (X, Y) relative to the origin, cut at the clip.
    virtual void DrawTextClipped(FLOAT X, FLOAT Y, const TCHAR* Text);
    // The size of a one-line text in the current font.
    void StrLen(const TCHAR* Text, INT& XL, INT& YL);
    void ClippedStrLen(UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, INT& XL, INT& YL, const TCHAR* Text);

    // What the frame drew of each kind.
    INT CountDrawn(FCanvasItem::EKind Kind) const;
    // --- The game's additions to the canvas.
#if __has_include("widen/CanvasSlots.h")
#include "widen/CanvasSlots.h"
#endif
    // ---

protected:
    void Record(FCanvasItem Item);
};

// An 0..1 colour plane from a colour.
inline FPlane ColorPlane(const FColor& C)
{
    return FPlane(C.R / 255.f, C.G / 255.f, C.B / 255.f, C.A / 255.f);
}
