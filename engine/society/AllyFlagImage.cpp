/*
 * Turns the flag data of a server answer into a texture the engine can draw. Unpack inflates the
 * bytes into a fixed image of three bytes a pixel, and FillFromPixels widens that image to four
 * bytes a texel in a texture such as MakeTexture builds. Texels guards the writing by handing out
 * the first mip only when its size is exactly right.
 */
#include "society/AllyFlagImage.h"

#include "Engine.h"
#include "FileManager.h"

#include <algorithm>
#include <cstring>

namespace AllyFlag
{
UTexture* MakeTexture()
{
    UTexture* Texture = ConstructObject<UTexture>(UTexture::StaticClass(), GetTransientPackage());
    if (!Texture)
        return nullptr;
    Texture->Format = TEXF_RGBA8;
    Texture->Init(Side, Side);
    Texture->PostLoad();
    Texture->AddToRoot();
    Texture->bAlphaTexture = 1;
    Texture->Clear(FColor(0, 0, 0, 255));
    return Texture;
}

BYTE* Texels(UTexture& Texture)
{
    if (Texture.Mips.Num() < 1 || Texture.Mips(0).DataArray.Num() != MipBytes)
        return nullptr;
    return &Texture.Mips(0).DataArray(0);
}

void FillFromPixels(UTexture& Texture, const BYTE (&Image)[StreamBytes])
{
    BYTE* Texel = Texels(Texture);
    if (!Texel)
        return;
    for (INT i = 0; i < Pixels; i++, Texel += 4)
    {
        const BYTE* Pixel = &Image[i * 3];
        std::memcpy(Texel, Pixel, 3);
        const bool bGreen = Pixel[0] == 0 && Pixel[1] == 255 && Pixel[2] == 0;
        // Only the exact green is cut out: (0, 255, 0) gets alpha 0, while (0, 254, 0) stays
        // opaque at 255.
        Texel[3] = bGreen ? 0 : 255;
    }
}

void Unpack(const char* Stream, INT Bytes, BYTE (&Image)[StreamBytes])
{
    std::memset(Image, 0, sizeof(Image));
    const INT Held = Stream ? std::clamp(Bytes, 0, StreamBytes) : 0;
    const BYTE* Src = reinterpret_cast<const BYTE*>(Stream);
    DWORD Inflated = StreamBytes;
    // A result of 0 means success. After any other result the image may be partly written, so it
    // is zeroed again before the raw bytes go in.
    if (Held > 0 && GFileManager && GFileManager->Uncompress(Image, Inflated, Src, Held) == 0)
        return;
    // Not a stream that fits: the picture is the bytes themselves.
    std::memset(Image, 0, sizeof(Image));
    if (Held > 0)
        std::memcpy(Image, Src, Held);
}
} // namespace AllyFlag
