#include "Sound.h"
#include "Audio.h"
#include "BaseEngine.h"
#include "Content.h"

IMPLEMENT_CLASS(USound)

void USound::Destroy()
{
    if (GEngine && GEngine->Audio)
        GEngine->Audio->NoteDestroy(this);
    Super::Destroy();
}

namespace
{
void ImportSound(UObject* Object, const FContentEntry& Entry)
{
    USound* Sound = static_cast<USound*>(Object);
    Sound->Duration = Entry.GetFloat(TEXT("Duration"), 1.f);
    Sound->BaseRadius = Entry.GetFloat(TEXT("Radius"), Sound->BaseRadius);
    Sound->FileName = Entry.Get(TEXT("File"));
}

const bool Registered = (FContentCatalogue::RegisterImporter(USound::StaticClass(), &ImportSound), true);
} // namespace
