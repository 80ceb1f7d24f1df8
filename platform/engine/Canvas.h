// The canvas a viewport draws its 2D overlay on: clip, origin, pen position,
// colour, style and font, tiles and text. It records what each frame drew, so
// a test reads the frame as items, and rasterises it into its pixels (the
// viewport's size), so a test or the picture of the last frame shows it.
#pragma once

#include "CanvasPixels.h"
#include "EngineTypes.h"

// --- Types of the game's additions to the canvas.
#if __has_include("widen/CanvasTypes.h")
#include "widen/CanvasTypes.h"
#endif
// ---

class FCanvasUtil;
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

    // Multiplied into the colour of TrueType text and wipes; the forced
    // alpha replaces theirs while bForceAlpha is set.
    FPlane ColorModulate{1.f, 1.f, 1.f, 1.f};
    UBOOL bForceAlpha = 0;
    FLOAT ForcedAlpha = 1.f;
    // TrueType text gets a shadow one pixel right and down.
    BYTE bRenderTextShadow = 0;
    FColor TextShadowColor{0, 0, 0, 255};
    // Font names of the four sizes, loaded by Init (the game names them).
    FString TinyFontName, SmallFontName, MedFontName, LargeFontName;
    UFont* TinyFont = nullptr;
    UFont* LargeFont = nullptr;

    // What the current frame drew, and the number of frames begun.
    TArray<FCanvasItem> Drawn;
    INT FrameCount = 0;
    // The frame's pixels, and the drawing utility that queues triangles
    // and tiles into them.
    FCanvasPixels Pixels;
    FCanvasUtil* pCanvasUtil = nullptr;
    // Where the last frame's picture goes when the canvas goes away (a PNG
    // file; none when empty).
    // Writes the frame drawn so far to PicturePath now; no picture is
    // written at the end afterwards.
    void WritePicture();
    FString PicturePath;

    void Serialize(FArchive& Ar) override;
    void Destroy() override;
    virtual void Init(UViewport* InViewport);
    // The game's part of Init before the default font is made
    // (ENGINE_GAME_HOOK default: nothing): the fonts loaded by name.
    void GameInitFonts();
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
    // The same into the pixels only (glyphs of a text recorded as a whole);
    // (X, Y) relative to the origin.
    void PaintTile(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL,
                   FLOAT VL, FPlane Color);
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
    // Lines that fit Width, broken only before a space, an EOL or the end;
    // the spaces that would start a new line are dropped.
    virtual void WrapStringToArray(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width, UFont* InFont,
                                   TCHAR EOL);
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
    // The glyphs of a recorded text into the pixels.
    void PaintText(FLOAT X, FLOAT Y, const TCHAR* Text);
};

// An 0..1 colour plane from a colour.
inline FPlane ColorPlane(const FColor& C)
{
    return FPlane(C.R / 255.f, C.G / 255.f, C.B / 255.f, C.A / 255.f);
}

// A colour from an 0..1 plane, each component cut to that range and rounded.
inline FColor PlaneColor(const FPlane& P)
{
    const auto Byte = [](FLOAT F) { return static_cast<BYTE>(Clamp(F, 0.f, 1.f) * 255.f + 0.5f); };
    return FColor(Byte(P.X), Byte(P.Y), Byte(P.Z), Byte(P.W));
}
