// The alliance flag's picture: a 32 x 32 texture of four bytes a texel
// (blue, green, red, alpha), as the flag cache and the server's answers fill
// it.
#pragma once

#include "Core.h"

class UTexture;

namespace AllyFlag
{
constexpr INT Side = 32;
constexpr INT Pixels = Side * Side;
constexpr INT StreamBytes = Pixels * 3; // the inflated image: blue, green, red
constexpr INT MipBytes = Pixels * 4;    // the texture's texels

// A new flag texture, opaque black and rooted (never collected); null when
// the engine cannot make one.
UTexture* MakeTexture();
// The texture's texels: MipBytes bytes, or null for a texture of another
// size.
BYTE* Texels(UTexture& Texture);
// The picture of the server's answer: the image's three bytes a pixel into
// the texels, pure green (0, 255, 0) transparent.
void FillFromPixels(UTexture& Texture, const BYTE (&Image)[StreamBytes]);
// Inflates what the answer holds of the stream (Bytes of it, at most
// StreamBytes read) into Image; when it is no zlib stream, those bytes as
// they stand. What the stream does not fill stays zero.
void Unpack(const char* Stream, INT Bytes, BYTE (&Image)[StreamBytes]);
} // namespace AllyFlag
