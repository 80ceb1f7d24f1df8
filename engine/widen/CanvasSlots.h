// The game's additions to the canvas, included inside UCanvas: depth-tested
// plate drawing and the measure of text with embedded codes.

// The whole of Material stretched over XL x YL at (X, Y), at depth InZ.
void DrawTileStretchedCheckZ(class UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT InZ);
// Formats, then draws justified (0 left, 1 centred, 2 right) in the box at
// depth InZ.
void DrawTextJustifiedCheckZ(BYTE Justification, FLOAT X1, FLOAT Y1, FLOAT X2, FLOAT Y2, FLOAT InZ,
                             const TCHAR* Format, ...);
// The size of a text whose codes (character 28 and five digits) take their
// room; colour codes (ESC and three characters) take none.
void ClippedStrLenEX(class UFont* InFont, FLOAT ScaleX, FLOAT ScaleY, FLOAT& XL, FLOAT& YL,
                     const TCHAR* Text);
