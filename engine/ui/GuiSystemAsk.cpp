// The system question: the server's picture of a question, shown on its page
// until the server ends it.
#include "ui/FZkGUIDataMgr.h"

#include "Material.h"
#include "game/manager/ZkUi.h"

namespace
{
// The texture is larger than the picture, which fills only its first 192 columns and 48 rows.
constexpr INT TextureWidth = 256;
constexpr INT TextureHeight = 64;
// The picture the server sends: 48 rows of 192 pixels, two bytes each.
constexpr INT PictureWidth = 192;
constexpr INT PictureHeight = 48;
constexpr INT MarkByte = 99;

// A rooted texture is never garbage collected, so the root mark has to go before the pointer is
// forgotten.
void DropTexture(UTexture*& Texture)
{
    if (Texture)
        Texture->RemoveFromRoot();
    Texture = nullptr;
}

// A 5-6-5 pixel as an opaque colour, its low bits zero.
FColor PixelColour(const BYTE* Pixel)
{
    // The low byte comes first. A pixel of 0xFFFF becomes 248, 252, 248, because the shifts leave
    // the low bits empty.
    const WORD P = static_cast<WORD>(Pixel[0] | (Pixel[1] << 8));
    return FColor(static_cast<BYTE>(((P >> 11) & 0x1F) * 8), static_cast<BYTE>(((P >> 5) & 0x3F) * 4),
                  static_cast<BYTE>((P & 0x1F) * 8), 255);
}

// Pixels must hold 192 * 48 * 2 = 18432 bytes. Source and texture rows differ in length, so each
// has its own stride: the pixel at X = 1, Y = 1 is read from byte 386 and written to byte 1028.
void WritePicture(UTexture& Texture, const BYTE* Pixels)
{
    if (!Texture.Mips.Num() || Texture.Mips(0).DataArray.Num() < TextureWidth * TextureHeight * 4)
        return;
    BYTE* Texels = &Texture.Mips(0).DataArray(0);
    for (INT Y = 0; Y < PictureHeight; Y++)
        for (INT X = 0; X < PictureWidth; X++)
        {
            const FColor C = PixelColour(Pixels + 2 * (Y * PictureWidth + X));
            BYTE* T = Texels + 4 * (Y * TextureWidth + X);
            // Texels are stored blue first, with alpha last.
            T[0] = C.B;
            T[1] = C.G;
            T[2] = C.R;
            T[3] = C.A;
        }
}
} // namespace

void FZkGUIDataMgr::SetSystemAskData(BYTE Kind, WORD, const char* Pixels)
{
    guard(FZkGUIDataMgr::SetSystemAskData);
    SystemAskKind = Kind;
    bSystemAskIdle = 0;
    DropTexture(SystemAskTexture);
    if (!Pixels)
        return;
    UTexture* Texture = ConstructObject<UTexture>(UTexture::StaticClass(), GetTransientPackage());
    if (!Texture)
        return;
    SystemAskTexture = Texture;
    // This byte lies inside the picture data, as the high byte of pixel 49 in the first row, so it
    // is drawn as well.
    SystemAskMark = static_cast<BYTE>(Pixels[MarkByte]);
    Texture->Format = TEXF_RGBA8;
    Texture->Init(TextureWidth, TextureHeight);
    Texture->PostLoad();
    // Keeps the texture from garbage collection until DropTexture releases it.
    Texture->AddToRoot();
    WritePicture(*Texture, reinterpret_cast<const BYTE*>(Pixels));
    SystemAskText.Empty();
    ZkUi::OpenMenu(TEXT("ZKGUI.XQ_SystemAsk"), FString(), FString());
    // A start other than 0 makes TickSystemAsk refresh the question's pages every frame;
    // ResetSystemAsk stops that by setting it to 0.
    SystemAskStart = appSeconds();
    unguard;
}

void FZkGUIDataMgr::ResetSystemAsk()
{
    guard(FZkGUIDataMgr::ResetSystemAsk);
    DropTexture(SystemAskTexture);
    SystemAskStart = 0.0;
    bSystemAskIdle = 1;
    unguard;
}
