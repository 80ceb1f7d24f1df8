// The input system of a viewport: one binding text per key (the class's
// configuration properties are the key names, in [Engine.Input] of the user
// ini), aliases, and the input commands of a binding (BUTTON, AXIS, COUNT,
// TOGGLE, and ONRELEASE, which runs the rest on the release as on a press)
// whose values it keeps.
#pragma once

#include "EngineTypes.h"

class UViewport;

class ENGINE_API UInput : public UObject
{
    DECLARE_CLASS(UInput, UObject, Engine)
public:
    struct FAlias
    {
        FName Alias;
        FString Command;
    };

    FString Bindings[IK_MAX + 1];
    TArray<FAlias> Aliases;
    // The values the input commands set, by name ("bXAxis", "aMouseX").
    TMap<FString, FLOAT> Values;
    UViewport* Viewport = nullptr;
    // Which keys are held: set by a press, cleared once a release has run.
    BYTE KeyDownTable[IK_MAX + 1] = {};
    UBOOL KeyDown(INT Key) const { return Key >= 0 && Key <= IK_MAX && KeyDownTable[Key]; }

    void Serialize(FArchive& Ar) override;
    // Loads the bindings of the configuration.
    virtual void Init(UViewport* InViewport);
    // A key event: runs the key's binding, each '|'-separated command through
    // the viewport's command chain with the action current. True when the
    // key has a binding.
    virtual UBOOL Process(FOutputDevice& Ar, EInputKey Key, EInputAction Action, FLOAT Delta = 0.f);
    // The input words, then the game's, then the aliases.
    virtual UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar);
    EInputAction GetInputAction() const { return CurrentAction; }
    FLOAT GetInputDelta() const { return CurrentDelta; }
    FLOAT GetValue(const TCHAR* InName) const;

    // Key names ("LeftMouse", "A", "F1", "MouseWheelUp", ...).
    static const TCHAR* GetKeyName(EInputKey Key);
    static UBOOL FindKeyName(const TCHAR* Name, EInputKey& Key);

    // The game's words: -1 when Cmd is none of them, else the result
    // (ENGINE_GAME_HOOK default: -1).
    INT GameExec(const TCHAR* Cmd, FOutputDevice& Ar);

private:
    EInputAction CurrentAction = IST_None;
    FLOAT CurrentDelta = 0.f;
};
