// The event bar and the sound that plays while it shows.
#include "ui/FZkGUIDataMgr.h"

#include "Audio.h"
#include "Engine.h"
#include "Sound.h"

namespace
{
namespace GuiEventBarLocal
{
UAudioSubsystem* Audio()
{
    return GEngine ? GEngine->Audio : nullptr;
}
} // namespace GuiEventBarLocal

USound* EventBarSound()
{
    return LoadObject<USound>(nullptr, TEXT("NewSound.3z"), nullptr, LOAD_NoWarn);
}

// Stops the sources that play the sound of that object index; false when
// none does.
bool StopSoundsOf(UAudioSubsystem& Audio, DWORD SoundIndex)
{
    bool bFound = false;
    for (FSoundSource* Source : Audio.Sources)
        if (Source->Sound && static_cast<DWORD>(Source->Sound->GetIndex()) == SoundIndex)
        {
            Source->Stop();
            bFound = true;
        }
    return bFound;
}
} // namespace

void FZkGUIDataMgr::SetEventBar(bool bOn)
{
    guard(FZkGUIDataMgr::SetEventBar);
    if (EventBarSoundIndex != 0)
    {
        if (UAudioSubsystem* A = GuiEventBarLocal::Audio(); A && !StopSoundsOf(*A, EventBarSoundIndex))
            if (USound* Sound = EventBarSound())
                A->SoundQueue.RemoveItem(Sound);
        EventBarSoundIndex = 0;
    }
    if (!bOn)
    {
        bEventBar = 0;
        return;
    }
    USound* Sound = EventBarSound();
    if (UAudioSubsystem* A = GuiEventBarLocal::Audio(); Sound && A)
    {
        A->PlaySound(nullptr, 7, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 18, 0.f);
        EventBarSoundIndex = static_cast<DWORD>(Sound->GetIndex());
    }
    bEventBar = 1;
    unguard;
}
