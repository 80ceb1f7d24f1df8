/*
 * Gives textures their texel storage and fills it from content entries, and links final blends to
 * the material they wrap. Init sizes the single level from Format, so the format has to be settled
 * first; Clear and GetTexel then work on RGBA8 levels in the same blue, green, red, alpha byte
 * order that the importer writes. The importers are registered during static initialisation.
 */
#include "Material.h"
#include "Content.h"

#include <cstdlib>

IMPLEMENT_CLASS(UMaterial)
IMPLEMENT_CLASS(UTexture)
IMPLEMENT_CLASS(UScriptedTexture)
IMPLEMENT_CLASS(UFinalBlend)
IMPLEMENT_CLASS(UProxyBitmapMaterial)
IMPLEMENT_CLASS(UColorModifier)
IMPLEMENT_CLASS(UParticleMaterial)

INT UTexture::BytesPerTexel() const
{
    switch (Format)
    {
    case TEXF_P8:
        return 1;
    case TEXF_RGBA7:
    case TEXF_RGB16:
        return 2;
    case TEXF_RGB8:
        return 3;
    case TEXF_RGBA8:
        return 4;
    // TEXF_DXT1 ends up here, so Init gives such a texture a level with its size but no bytes.
    default:
        return 0;
    }
}

void UTexture::Init(INT InUSize, INT InVSize)
{
    // A negative size counts as 0, which gives an empty level.
    USize = Max(InUSize, 0);
    VSize = Max(InVSize, 0);
    Mips.Empty();
    FMipmap Mip;
    Mip.USize = USize;
    Mip.VSize = VSize;
    Mip.DataArray.AddZeroed(USize * VSize * BytesPerTexel());
    Mips.AddItem(Mip);
}

void UTexture::Clear(FColor Color)
{
    if (Format != TEXF_RGBA8)
        return;
    for (FMipmap& Mip : Mips)
        for (INT i = 0; i + 4 <= Mip.DataArray.Num(); i += 4)
        {
            Mip.DataArray(i + 0) = Color.B;
            Mip.DataArray(i + 1) = Color.G;
            Mip.DataArray(i + 2) = Color.R;
            Mip.DataArray(i + 3) = Color.A;
        }
}

FColor UTexture::GetTexel(INT U, INT V) const
{
    if (Format != TEXF_RGBA8 || !Mips.Num() || U < 0 || V < 0 || U >= Mips(0).USize || V >= Mips(0).VSize)
        return FColor();
    // In a level 4 texels wide, texel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const BYTE* T = &Mips(0).DataArray((V * Mips(0).USize + U) * 4);
    return FColor(T[2], T[1], T[0], T[3]);
}

void UFinalBlend::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Material);
}

void UParticleMaterial::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, BitmapMaterial);
}

namespace
{
// "Texels=RRGGBBAA,..." gives a small texture its texels, a row at a time
// from the top (texels not listed stay clear); without it a texture has its
// size only.
void ImportTexture(UObject* Object, const FContentEntry& Entry)
{
    UTexture* Texture = static_cast<UTexture*>(Object);
    Texture->USize = Entry.GetInt(TEXT("USize"), 256);
    Texture->VSize = Entry.GetInt(TEXT("VSize"), 256);
    if (!Entry.Has(TEXT("Texels")))
        return;
    Texture->Format = TEXF_RGBA8;
    // Leaves exactly one zeroed level, so Mips(0) below exists whatever the size.
    Texture->Init(Texture->USize, Texture->VSize);
    const TArray<FString> Texels = Entry.GetList(TEXT("Texels"));
    TArray<BYTE>& Data = Texture->Mips(0).DataArray;
    // Stops at the shorter of the list and the level, so surplus entries are ignored.
    for (INT i = 0; i < Texels.Num() && 4 * i + 3 < Data.Num(); i++)
    {
        const DWORD RGBA = static_cast<DWORD>(std::strtoul(appToAnsi(*Texels(i)).c_str(), nullptr, 16));
        // FF804020 is stored as the bytes 40, 80, FF, 20: blue, green, red, alpha.
        Data(4 * i + 0) = BYTE(RGBA >> 8), Data(4 * i + 1) = BYTE(RGBA >> 16);
        Data(4 * i + 2) = BYTE(RGBA >> 24), Data(4 * i + 3) = BYTE(RGBA);
    }
    Texture->PostLoad();
}

void ImportFinalBlend(UObject* Object, const FContentEntry& Entry)
{
    UFinalBlend* Blend = static_cast<UFinalBlend*>(Object);
    if (Entry.Has(TEXT("Material")))
        Blend->Material = Cast<UMaterial>(StaticLoadObject(
            UMaterial::StaticClass(), nullptr, Entry.Get(TEXT("Material")), nullptr, LOAD_NoWarn));
}

const bool Registered =
    (FContentCatalogue::RegisterImporter(UTexture::StaticClass(), &ImportTexture),
     FContentCatalogue::RegisterImporter(UFinalBlend::StaticClass(), &ImportFinalBlend), true);
} // namespace
