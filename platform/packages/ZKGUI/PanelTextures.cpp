/*
 * Builds small square textures in memory, with a function giving the colour for each column and
 * row. Each accessor keeps its texture in a local static, so Make runs on the first call and later
 * calls return the same pointer. Make adds the texture to the root, which keeps garbage collection
 * from taking an object that only a static points to.
 */
#include "PanelTextures.h"

#include "Engine.h"
#include "Material.h"

#include <cstdlib>
#include <functional>

namespace
{
UTexture* Make(INT Size, const std::function<FColor(INT, INT)>& Texel)
{
    UTexture* T = ConstructObject<UTexture>(UTexture::StaticClass(), GetTransientPackage());
    T->Format = TEXF_RGBA8;
    T->Init(Size, Size);
    T->bAlphaTexture = 1;
    T->PostLoad();
    T->AddToRoot();
    BYTE* To = T->Mips(0).DataArray.GetData();
    for (INT V = 0; V < Size; V++)
        for (INT U = 0; U < Size; U++, To += 4)
        {
            const FColor C = Texel(U, V);
            // The bytes are stored blue first, unlike the red-first order of FColor's constructor
            // arguments.
            To[0] = C.B, To[1] = C.G, To[2] = C.R, To[3] = C.A;
        }
    return T;
}
} // namespace

UTexture* ZkPanelTextures::Frame()
{
    static UTexture* T = Make(32,
                              [](INT U, INT V)
                              {
                                  if (U < 16 && V < 16)
                                  {
                                      // The border is two texels wide: columns and rows 0, 1, 14
                                      // and 15 of the 16-texel quarter.
                                      const bool bBorder = U < 2 || V < 2 || U > 13 || V > 13;
                                      return bBorder ? FColor(190, 170, 120, 255) : FColor(24, 28, 40, 255);
                                  }
                                  const BYTE Shade = static_cast<BYTE>(60 + 4 * (V % 16));
                                  return FColor(Shade, Shade, static_cast<BYTE>(Shade + 30), 255);
                              });
    return T;
}

UTexture* ZkPanelTextures::TitleBar()
{
    static UTexture* T = Make(16,
                              [](INT, INT V)
                              {
                                  // Runs from 150 in row 0 to 60 in row 15, so even with 40 added
                                  // it fits a byte.
                                  const BYTE Shade = static_cast<BYTE>(150 - 6 * V);
                                  return FColor(Shade, Shade, static_cast<BYTE>(Shade + 40), 255);
                              });
    return T;
}

UTexture* ZkPanelTextures::Arrow()
{
    // A head from the top middle widening downwards over the upper two
    // thirds, its notch in the last third.
    static UTexture* T = Make(16,
                              [](INT U, INT V)
                              {
                                  // Each row is 2 * Half texels wide, centred between columns 7
                                  // and 8: 2 texels in row 0, 12 in rows 10 and 11, then narrowing
                                  // to 4 in row 15.
                                  const INT Half = V < 11 ? V / 2 + 1 : 6 - (V - 11);
                                  const bool bIn = std::abs(2 * U - 15) <= 2 * Half;
                                  return bIn ? FColor(255, 230, 60, 255) : FColor(0, 0, 0, 0);
                              });
    return T;
}

UTexture* ZkPanelTextures::White()
{
    static UTexture* T = Make(8, [](INT, INT) { return FColor(255, 255, 255, 255); });
    return T;
}
