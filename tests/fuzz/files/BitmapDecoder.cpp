// A 24-bit bitmap file, as the GUI package loads one: its size asked, then
// the file loaded as a texture, whose every texel is read.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "game/hooks/ImageHelpers.h"

namespace BitmapDecoderLocal
{
volatile BYTE GSink;

void DecodeBitmap(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/Fuzz.bmp", Data, Size);
    const char Path[] = "..\\Data\\Fuzz.bmp";
    int Width = 0, Height = 0;
    Get24BitBmpFileWidthHeight(Path, Width, Height);
    UTexture* Texture = Load24BitBmpFile(Path);
    if (!Texture)
        return;
    BYTE Sum = 0;
    for (BYTE Texel : Texture->Mips(0).DataArray)
        Sum = static_cast<BYTE>(Sum + Texel);
    GSink = Sum;
    Texture->ConditionalDestroy();
}

ZK_FUZZ_DECODER(files, "bmp", DecodeBitmap)
} // namespace BitmapDecoderLocal
