// A sound: its length (0 = unknown, it plays until stopped), its own radius
// and, for sounds made from a file, the file's name and the sound flags it
// was made with.
#pragma once

#include "EngineTypes.h"

class ENGINE_API USound : public UObject
{
    DECLARE_CLASS(USound, UObject, Engine)
public:
    FLOAT Duration = 0.f;
    // How far it is heard when a play gives no radius.
    FLOAT BaseRadius = 1000.f;
    FString FileName;
    DWORD SoundFlags = 0;

    // Lets the audio subsystem drop what plays this sound.
    void Destroy() override;
    FLOAT GetDuration() const { return Duration; }

    // A sound made from a sound file, without a name, in Outer (the
    // transient package when null); null when the file cannot be read. Its
    // length comes from the file's Ogg Vorbis pages.
    static USound* CreateFromFile(const FString& Path, DWORD Flags, UObject* Outer = nullptr);
    // The length in seconds of Ogg Vorbis bytes: the last page's sample
    // position over the identification header's rate; 0 when they don't
    // tell.
    static FLOAT OggDuration(const BYTE* Data, INT Size);
};
