// The game's members of the canvas's drawing utility, included inside
// FCanvasUtil: TrueType text measured and drawn piece by piece, nine-slices
// in the utility's form, rotated tiles and free-form triangles.

// Measures text (code text: embedded codes too) into Info.
void TTFont_ClippedStrLen(struct FTTFont_StringInfo& Info, const TCHAR* Text, INT bUnderline);
void TTFont_ClippedStrLenEX(struct FTTFont_StringInfo& Info, const TCHAR* Text, INT bUnderline);
// The room of an embedded code: none (nothing is written).
void TTFont_GetCodeStringSize(INT& Width, INT& Height, const TCHAR* Code);
// Draws measured text; the width drawn.
INT TTFont_DrawString(struct FTTFont_StringInfo& Info, INT X, INT Y, FColor Colour, INT bClip, INT ClipLeft,
                      INT ClipTop, INT ClipRight, INT ClipBottom, FLOAT Z, BYTE bShadow, FColor ShadowColour);
INT TTFont_DrawCodeString(struct FTTFont_StringInfo& Info, INT X, INT Y, FColor Colour, INT bClip,
                          INT ClipLeft, INT ClipTop, INT ClipRight, INT ClipBottom, FLOAT Z, BYTE bShadow,
                          FColor ShadowColour);

// The corners of a nine-slice's pieces, four a piece (top-left, top-right,
// bottom-right, bottom-left), pieces in the order top-left corner, top span,
// top-right corner, left side, centre, right side, bottom-left corner,
// bottom span, bottom-right corner.
struct StretchQuadInfo
{
    FVector Points[36];
};
// A nine-slice of the whole material, in corner form, in Colour.
void DrawTileStretched(UMaterial* Material, FLOAT Left, FLOAT Top, FLOAT Width, FLOAT Height, FColor Colour);
// The nine-slice of a Width x Height box at (0, 0) turned by Angle degrees
// about its top-left corner, and that shape drawn at (Left, Top).
StretchQuadInfo GetStretchRotInfo(UMaterial* Material, FLOAT Width, FLOAT Height, FLOAT Angle);
void DrawRotStretched(StretchQuadInfo& Info, UMaterial* Material, FLOAT Left, FLOAT Top, FLOAT Width,
                      FLOAT Height, FColor Colour);
// B, C and D turned by Angle degrees about A.
void GetCanvasRotQuad(FVector& A, FVector& B, FVector& C, FVector& D, FLOAT Angle);
// A tile whose texture turns by quarter turns (or whose corners turn
// freely about its centre at other angles).
void DrawTileRotateClockwise(FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT U1, FLOAT V1, FLOAT U2, FLOAT V2,
                             FLOAT Z, UMaterial* Material, FColor Colour, FLOAT Angle);
// Free-form textured primitives (texture positions in texels).
void DrawTriangle(TArray<FVector>& Points, TArray<FVector>& TexCoords, UMaterial* Material, FColor Colour);
void DrawQuadrangle(FVector P0, FVector P1, FVector P2, FVector P3, FVector T0, FVector T1, FVector T2,
                    FVector T3, UMaterial* Material, FColor Colour);
