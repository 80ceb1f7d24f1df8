// Battle voices: short spoken files of the speech folder, one held and
// playing at a time, up to ten more waiting in the queue.
#include "Audio.h"
#include "BaseEngine.h"
#include "Sound.h"
#include "game/hooks/AudioHooks.h"
#include "game/manager/FZkGameMgr.h"

namespace
{
const DWORD VoiceSoundFlags = 4;
const INT VoiceSlot = 1;
const FLOAT VoiceVolume = 0.6f;
const INT VoicePlayFlags = 532;
const INT VoiceNameChars = 128;

namespace BattleVoicesLocal
{
UAudioSubsystem* Audio()
{
    return GEngine ? GEngine->Audio : nullptr;
}
} // namespace BattleVoicesLocal
} // namespace

// Plays at once when no voice is held. Otherwise the name goes into the first free queue slot, one
// whose first character is zero, and is dropped when none is free. BattleVoiceTick releases the
// held voice and calls back here with the next name.
void FZkGameMgr::PlayBattleVoice(TCHAR* Name)
{
    guard(FZkGameMgr::PlayBattleVoice);
    if (!Name)
        return;
    if (HeldVoice)
    {
        for (TCHAR* Slot : VoiceQueue)
            if (!Slot[0])
            {
                appStrncpy(Slot, Name, VoiceNameChars);
                return;
            }
        return;
    }
    const FString File = ZkVoiceFolder() + TEXT("\\") + Name + TEXT(".ogg");
    if (GFileManager->FileSize(*File) < 1)
        return;
    USound* Voice = USound::CreateFromFile(File, VoiceSoundFlags);
    if (!Voice)
        return;
    // Held even without an audio subsystem; the next tick then counts it as finished and releases
    // it.
    HeldVoice = Voice;
    if (BattleVoicesLocal::Audio())
        BattleVoicesLocal::Audio()->PlaySound(nullptr, VoiceSlot, Voice, FVector(0, 0, 0), VoiceVolume,
                                              Voice->BaseRadius, 1.f, VoicePlayFlags, 0.f);
    bVoiceFinished = 0;
    unguard;
}

void FZkGameMgr::BattleVoiceTick(FLOAT)
{
    guard(FZkGameMgr::BattleVoiceTick);
    // The held voice has finished once no source plays it any more.
    if (HeldVoice && !bVoiceFinished &&
        (!BattleVoicesLocal::Audio() || !BattleVoicesLocal::Audio()->CountPlaying(HeldVoice)))
        bVoiceFinished = 1;
    if (!bVoiceFinished)
        return;
    USound* Voice = HeldVoice;
    // Must be null before PlayBattleVoice runs below, or the next name would be queued again
    // instead of played.
    HeldVoice = nullptr;
    bVoiceFinished = 0;
    if (Voice)
        Voice->ConditionalDestroy();
    if (!VoiceQueue[0][0])
        return;
    // Copied out first because the shift below overwrites slot 0.
    TCHAR Next[VoiceNameChars];
    appStrncpy(Next, VoiceQueue[0], VoiceNameChars);
    for (INT i = 1; i < MAX_VOICE_QUEUE; i++)
        appStrncpy(VoiceQueue[i - 1], VoiceQueue[i], VoiceNameChars);
    // The shift leaves the last slot's name in place, so without this a full queue would repeat
    // its last voice.
    VoiceQueue[MAX_VOICE_QUEUE - 1][0] = 0;
    PlayBattleVoice(Next);
    unguard;
}
