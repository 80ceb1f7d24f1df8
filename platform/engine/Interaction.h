// Interactions: objects that see a viewport's input and draw over it (the
// console, the GUI controller), and the master that creates them by class
// name and keeps the base menu and the console.
#pragma once

#include "EngineTypes.h"

class UPlayer;
class UInteractionMaster;
class UViewport;

class ENGINE_API UInteraction : public UObject
{
    DECLARE_CLASS(UInteraction, UObject, Engine)
public:
    // The first flag word: bit 0 is bActive.
    DWORD bActive : 1 = 1;
    DWORD bVisible : 1 = 0;
    DWORD bRequiresTick : 1 = 0;
    DWORD bNativeEvents : 1 = 0;
    UPlayer* ViewportOwner = nullptr;
    UInteractionMaster* Master = nullptr;

    void Serialize(FArchive& Ar) override;
    // After creation ("Initialized" event).
    virtual void Initialize();
    // A key event; true when the interaction took it ("KeyEvent").
    virtual UBOOL KeyEvent(EInputKey Key, EInputAction Action, FLOAT Delta);
};

// The parameters of the "OpenMenu" event the engine raises on a GUI
// controller: the menu's class name, two texts and the event's answer.
struct FOpenMenuParms
{
    FString Menu;
    FString Param1;
    FString Param2;
    UBOOL ReturnValue = 0;
};

// The console: keeps what was typed and runs it on its viewport.
class ENGINE_API UConsole : public UInteraction
{
    DECLARE_CLASS(UConsole, UInteraction, Engine)
public:
    TArray<FString> History;
    UBOOL ConsoleCommand(const TCHAR* Cmd);
};

class ENGINE_API UInteractionMaster : public UObject
{
    DECLARE_CLASS(UInteractionMaster, UObject, Engine)
public:
    UObject* Client = nullptr;
    UInteraction* BaseMenu = nullptr;
    UInteraction* Console = nullptr;
    TArray<UInteraction*> GlobalInteractions;

    void Serialize(FArchive& Ar) override;
    // Loads the class (a child of UInteraction) and makes an interaction of
    // it: for a viewport, one of its local interactions, else a global one.
    // Null when the class can't be loaded.
    UInteraction* AddInteraction(const TCHAR* ClassName, UPlayer* AttachTo = nullptr);
    void RemoveInteraction(UInteraction* Interaction);
    void SetBaseMenu(UInteraction* Menu) { BaseMenu = Menu; }
    // Offers a key event to the viewport's interactions, then the global
    // ones, newest first; true when one took it.
    UBOOL ProcessInput(UViewport* Viewport, EInputKey Key, EInputAction Action, FLOAT Delta);
};
