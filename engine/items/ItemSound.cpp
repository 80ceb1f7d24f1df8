// The sound an item makes when it is used.
#include "items/FZkItemMgr.h"

#include "Audio.h"
#include "Engine.h"
#include "game/manager/GameGlobals.h"

// Finds the item's record, loads the sound object named after its SoundNo and plays it at the zero
// vector; an unknown item, a sound under neither name or a missing audio device ends in silence.
void FZkItemMgr::PlayItemSound(WORD ItemID)
{
    guard(FZkItemMgr::PlayItemSound);
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    if (!Item)
        return;
    // "NewSound.7z" first, then "NewSound.007z".
    USound* Sound = LoadObject<USound>(nullptr, *FString::Printf(TEXT("NewSound.%dz"), Item->SoundNo),
                                       nullptr, LOAD_NoWarn);
    // The padding matters only below 100: a SoundNo of 123 gives the same name twice.
    if (!Sound)
        Sound = LoadObject<USound>(nullptr, *FString::Printf(TEXT("NewSound.%03dz"), Item->SoundNo), nullptr,
                                   LOAD_NoWarn);
    if (Sound && GGameEngine && GGameEngine->Audio)
        GGameEngine->Audio->PlaySound(nullptr, 6, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 16, 0.f);
    unguard;
}
