// The game's additions to the canvas, included inside UCanvas: its font of
// single-byte characters, text with control codes (colour codes, hot-key
// markers, embedded codes), TrueType text, nine-slice variants and clock
// wipes.

// The font of characters up to 255, and the name it is loaded by.
class UFont* SingleByteFont = nullptr;
FString SingleByteFontName;

// Unformatted text justified (0 left, 1 centred, 2 right) in the box.
virtual void ZK_DrawText(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, const TCHAR* Text);
// Formats, then draws from StartX inside the box (negative scrolls the text
// out on the left), vertically centred.
virtual void DrawText_ClipL(FLOAT StartX, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, const TCHAR* Format, ...);
// Formats, then draws justified in the box with every glyph at depth InZ.
virtual void DrawTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT InZ,
                                     const TCHAR* Format, ...);
// Code text (character 28 and five digits reserve room) justified in the box.
virtual void DrawCodeTextJustified(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                   const TCHAR* Text);
// The size of code text.
virtual void ClippedStrLenEX(class UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, FLOAT& XL, FLOAT& YL,
                             const TCHAR* Text);
// Lines that fit Width, broken at any character; EOL starts a new line.
virtual void WrapStringToArray_NotHandleWhiteSpace(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width,
                                                   class UFont* InFont, TCHAR EOL);
virtual void XQ_AppWrapStringToArray(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width,
                                     class UFont* InFont, TCHAR EOL);

// Nine-slices: from the texture's top-left UL x VL texels; with the pieces
// scaled from the texture's quadrants; at a depth.
virtual void DrawTileStretchedULVL(class UMaterial* Material, FLOAT Left, FLOAT Top, FLOAT Width,
                                   FLOAT Height, FLOAT UL, FLOAT VL);
virtual void DrawTileStretchedOrScaled(class UMaterial* Material, FLOAT Left, FLOAT Top, FLOAT Width,
                                       FLOAT Height, FLOAT, FLOAT);
// The whole of Material stretched over XL x YL at (X, Y), at depth InZ.
virtual void DrawTileStretchedCheckZ(class UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL,
                                     FLOAT InZ);

// Cool-down wipes: the swept part of a textured box, from twelve o'clock;
// by eighths of the fraction, or by true angle.
void DrawSquareClocked(FLOAT Fraction, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, class UMaterial* Material,
                       FPlane Colour, bool bCounterClockwise, bool bInvert);
void DrawTileClocked(FLOAT Fraction, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, class UMaterial* Material,
                     FPlane Colour, bool bCounterClockwise, bool bInvert);

// TrueType text through GTTFontInterface (nothing without it).
FTTFont_FontData* TTFont_GetNewFontData(const FTTFont_FontType& Type);
FTTFont_FontData* TTFont_GetFontData();
INT TTFont_SetFontDataByID(BYTE FontID);
INT TTFont_SetFontData(FTTFont_FontData* InFont);
void TTFont_ClippedStrLen(FLOAT& XL, FLOAT& YL, const TCHAR* Text);
void TTFont_ClippedStrLenEX(FLOAT& XL, FLOAT& YL, const TCHAR* Text);
INT TTFont_DrawString(INT X, INT Y, const TCHAR* Text, FPlane Colour, INT bClip, INT ClipLeft, INT ClipTop,
                      INT ClipRight, INT ClipBottom, INT bUnderline, FLOAT InZ);
INT TTFont_DrawCodeString(INT X, INT Y, const TCHAR* Text, FPlane Colour, INT bClip, INT ClipLeft,
                          INT ClipTop, INT ClipRight, INT ClipBottom, INT bUnderline, FLOAT InZ);
// Justified in a screen box (the origin is not added); clipped only when the
// text overflows it.
void TTFont_DrawTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                    const TCHAR* Text, FLOAT InZ);
void TTFont_DrawCodeTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                        const TCHAR* Text, FLOAT InZ);
// The same in the font of a selector or of an ID; the current font comes
// back afterwards.
void TTFont_DrawTextJustified(const FTTFont_FontType& Type, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2,
                              FLOAT Y2, const TCHAR* Text, FLOAT InZ);
void TTFont_DrawTextJustifiedByID(BYTE FontID, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                  const TCHAR* Text, FLOAT InZ);
void TTFont_DrawCodeTextJustifiedByID(BYTE FontID, BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2,
                                      const TCHAR* Text, FLOAT InZ);
// Wrapped into the clip width from the pen down: drawn (Style not 0) or only
// measured; XL and YL grow by the size.
void TTFont_WrappedPrint(BYTE InStyle, INT& XL, INT& YL, INT bCenterLines, const TCHAR* Text);
void TTFont_WrapStringToArray(const TCHAR* Text, TArray<FString>* OutArray, FLOAT Width, TCHAR EOL,
                              INT bHandleWhiteSpace);

// The size of a one-line text by the font rule of canvas text (the engine's
// ClippedStrLen measures through it): colour codes take no room.
void GameClippedStrLen(class UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, INT& XL, INT& YL, const TCHAR* Text);

// The glyph tiles of the text cores: drawn into the pixels, and the text
// recorded once as a whole by the operation that drew it.
INT GameDrawText(class UFont* InFont, const TCHAR* Text, FLOAT ScaleX, FLOAT ScaleY, INT DrawX, INT DrawY,
                 FPlane Colour, UBOOL bClip, UBOOL bUnderline, FLOAT InZ);
