// 24-bit bitmap files: their size and their pixels as a texture. Only what
// the file really holds is read: a header that claims more rows or columns
// than the file's length carries is refused.
#include "game/hooks/ImageHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
const WORD BitmapSignature = 0x4D42; // "BM"
const WORD TrueColourBits = 24;
const FColor OpaqueBlack(0, 0, 0, 255);

// An open bitmap file with its headers read and checked.
struct FBmpFile
{
    FILE* File = nullptr;
    FBmpInfoHeader Info{};
    INT Width = 0;
    INT Height = 0;
    size_t RowBytes = 0;
    bool bBottomUp = false;

    ~FBmpFile()
    {
        if (File)
            std::fclose(File);
    }
    bool Open(const char* Path)
    {
        File = Path ? appFopen(Path, "rb") : nullptr;
        if (!File)
            return false;
        FBmpFileHeader Head{};
        if (std::fread(&Head, sizeof(Head), 1, File) != 1 || std::fread(&Info, sizeof(Info), 1, File) != 1)
            return false;
        if (Head.Type != BitmapSignature || Info.BitCount != TrueColourBits || Info.Width <= 0 ||
            Info.Height == 0)
            return false;
        const SQWORD Rows = std::llabs(static_cast<SQWORD>(Info.Height));
        RowBytes = (static_cast<size_t>(Info.Width) * 3 + 3) & ~size_t(3);
        if (!HoldsPixels(static_cast<QWORD>(RowBytes) * static_cast<QWORD>(Rows)))
            return false;
        Width = Info.Width;
        Height = static_cast<INT>(Rows);
        bBottomUp = Info.Height > 0;
        return true;
    }
    // The pixels follow the two headers directly.
    bool HoldsPixels(QWORD PixelBytes)
    {
        const long Here = std::ftell(File);
        if (Here < 0 || std::fseek(File, 0, SEEK_END) != 0)
            return false;
        const long End = std::ftell(File);
        if (End < Here || std::fseek(File, Here, SEEK_SET) != 0)
            return false;
        return PixelBytes <= static_cast<QWORD>(End - Here);
    }
};
} // namespace

bool Get24BitBmpFileWidthHeight(const char* Path, int& Width, int& Height)
{
    guard(Get24BitBmpFileWidthHeight);
    Width = Height = 0;
    FBmpFile Bmp;
    if (!Bmp.Open(Path))
        return false;
    Width = Bmp.Width;
    Height = Bmp.Height;
    return true;
    unguard;
}

UTexture* Load24BitBmpFile(const char* Path)
{
    guard(Load24BitBmpFile);
    FBmpFile Bmp;
    if (!Bmp.Open(Path))
        return nullptr;
    std::vector<BYTE> Pixels(Bmp.RowBytes * static_cast<size_t>(Bmp.Height));
    if (std::fread(Pixels.data(), 1, Pixels.size(), Bmp.File) != Pixels.size())
        return nullptr;

    UTexture* Texture = ConstructObject<UTexture>(UTexture::StaticClass(), GetTransientPackage());
    Texture->Format = TEXF_RGBA8;
    Texture->Init(Bmp.Width, Bmp.Height);
    Texture->PostLoad();
    Texture->Clear(OpaqueBlack);
    BYTE* Texels = Texture->Mips(0).DataArray.GetData();
    for (INT Row = 0; Row < Bmp.Height; Row++)
    {
        // Bottom-up files store the texture's first row last.
        const INT FileRow = Bmp.bBottomUp ? Bmp.Height - 1 - Row : Row;
        const BYTE* From = Pixels.data() + static_cast<size_t>(FileRow) * Bmp.RowBytes;
        BYTE* To = Texels + static_cast<size_t>(Row) * Bmp.Width * 4;
        for (INT X = 0; X < Bmp.Width; X++)
            for (INT C = 0; C < 3; C++)
                To[X * 4 + C] = From[X * 3 + C];
    }
    return Texture;
    unguard;
}
