// A sound: its length (0 = unknown, it plays until stopped), its own radius
// and, for sounds made from a file, the file's name.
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

    // Lets the audio subsystem drop what plays this sound.
    void Destroy() override;
    FLOAT GetDuration() const { return Duration; }
};
