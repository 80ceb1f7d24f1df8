#include "Material.h"
#include "Content.h"

IMPLEMENT_CLASS(UMaterial)
IMPLEMENT_CLASS(UTexture)
IMPLEMENT_CLASS(UFinalBlend)

void UFinalBlend::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Material);
}

namespace
{
void ImportTexture(UObject* Object, const FContentEntry& Entry)
{
    UTexture* Texture = static_cast<UTexture*>(Object);
    Texture->USize = Entry.GetInt(TEXT("USize"), 256);
    Texture->VSize = Entry.GetInt(TEXT("VSize"), 256);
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
