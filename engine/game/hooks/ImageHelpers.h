// Small helpers the game added beside the engine object for the script GUI
// package and the name plates: 24-bit bitmap files as textures, text drawn
// onto a render-target material, a text's display width and a file's name
// cut out of its path.
#pragma once

#include "Engine.h"

// The Windows bitmap format's two headers, as a file stores them.
#pragma pack(push, 1)
struct FBmpFileHeader
{
    WORD Type; // "BM"
    DWORD FileSize;
    WORD Reserved[2];
    DWORD PixelOffset;
};
struct FBmpInfoHeader
{
    DWORD HeaderSize;
    INT Width;
    INT Height; // positive: rows stored bottom-up
    WORD Planes;
    WORD BitCount;
    DWORD Compression;
    DWORD ImageSize;
    INT XPixelsPerMeter;
    INT YPixelsPerMeter;
    DWORD ColoursUsed;
    DWORD ColoursImportant;
};
#pragma pack(pop)
static_assert(sizeof(FBmpFileHeader) == 14);
static_assert(sizeof(FBmpInfoHeader) == 40);

// A 24-bit bitmap file as a new transient RGBA8 texture (opaque); null when
// the file is missing, of another format, or shorter than its header says.
ENGINE_API UTexture* Load24BitBmpFile(const char* Path);
// The size of a 24-bit bitmap file (height always positive); false, with
// both 0, under the same conditions.
ENGINE_API bool Get24BitBmpFileWidthHeight(const char* Path, int& Width, int& Height);
// Draws Text with the font's glyphs onto the render target of the scripted
// texture behind Material, from (X, Y), wrapping at the material's width
// less Margin and stopping at its height.
ENGINE_API void DrawTextOnMaterial(FRenderInterface* RI, int X, int Y, UFinalBlend*& Material, UFont* Font,
                                   const TCHAR* Text, FColor Color, int Margin, int LineGap);
// Display cells of a text: one a character, two for codes from 256 up.
ENGINE_API int GetZkStringLength(const TCHAR* Text);
// Despite the name, the file name: the part of Source (at most 255 bytes)
// after its last "\".
ENGINE_API void ExtractFilePath(char* Dest, const char* Source);
