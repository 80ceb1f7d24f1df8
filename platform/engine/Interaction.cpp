/*
 * Creates interactions, offers them key events and forwards console commands. An interaction
 * belongs either to one player's local list or to the master's global list, as AddInteraction
 * decides by AttachTo. ProcessInput walks those lists until a script "KeyEvent" reports the key as
 * used.
 */
#include "Interaction.h"
#include "Client.h"

IMPLEMENT_CLASS(UInteraction)
IMPLEMENT_CLASS(UConsole)
IMPLEMENT_CLASS(UInteractionMaster)

void UInteraction::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, ViewportOwner);
    SerializeRef(Ar, Master);
}

void UInteraction::Initialize()
{
    if (HasEvent(FName(TEXT("Initialized"))))
        ProcessEvent(FName(TEXT("Initialized")), nullptr);
}

UBOOL UInteraction::KeyEvent(EInputKey Key, EInputAction Action, FLOAT Delta)
{
    static const FName NAME_KeyEvent(TEXT("KeyEvent"));
    // Returning 0 lets ProcessInput offer the key to the next interaction.
    if (!bActive || !HasEvent(NAME_KeyEvent))
        return 0;
    // The event's parameters in order, with the result last. It starts at 0, so a handler that
    // sets nothing leaves the key unused.
    struct
    {
        BYTE Key;
        BYTE Action;
        FLOAT Delta;
        UBOOL ReturnValue;
    } Parms{static_cast<BYTE>(Key), static_cast<BYTE>(Action), Delta, 0};
    ProcessEvent(NAME_KeyEvent, &Parms);
    return Parms.ReturnValue;
}

UBOOL UConsole::ConsoleCommand(const TCHAR* Cmd)
{
    // Recorded first, so a command that fails or finds no viewport is in the history too.
    History.AddItem(Cmd);
    UViewport* Viewport = Cast<UViewport>(ViewportOwner);
    return Viewport && Viewport->ConsoleCommand(Cmd);
}

void UInteractionMaster::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Client);
    SerializeRef(Ar, BaseMenu);
    SerializeRef(Ar, Console);
    SerializeRefs(Ar, GlobalInteractions);
}

UInteraction* UInteractionMaster::AddInteraction(const TCHAR* ClassName, UPlayer* AttachTo)
{
    UClass* InteractionClass =
        StaticLoadClass(UInteraction::StaticClass(), nullptr, ClassName, nullptr, LOAD_NoWarn);
    if (!InteractionClass)
        return nullptr;
    UInteraction* Interaction = static_cast<UInteraction*>(
        StaticConstructObject(InteractionClass, AttachTo ? static_cast<UObject*>(AttachTo) : this));
    // The links and the list entry come before Initialize, so the "Initialized" event finds the
    // interaction fully attached.
    Interaction->Master = this;
    Interaction->ViewportOwner = AttachTo;
    if (AttachTo)
        AttachTo->LocalInteractions.AddItem(Interaction);
    else
        GlobalInteractions.AddItem(Interaction);
    Interaction->Initialize();
    return Interaction;
}

void UInteractionMaster::RemoveInteraction(UInteraction* Interaction)
{
    if (!Interaction)
        return;
    GlobalInteractions.RemoveItem(Interaction);
    if (Interaction->ViewportOwner)
        Interaction->ViewportOwner->LocalInteractions.RemoveItem(Interaction);
    // The shortcuts are cleared as well, or they would go on naming a removed interaction.
    if (BaseMenu == Interaction)
        BaseMenu = nullptr;
    if (Console == Interaction)
        Console = nullptr;
}

UBOOL UInteractionMaster::ProcessInput(UViewport* Viewport, EInputKey Key, EInputAction Action, FLOAT Delta)
{
    // The player's own interactions come before the global ones, and the newest of each list
    // first. Counting down also keeps the index good if an interaction removes itself during its
    // event.
    if (Viewport)
        for (INT i = Viewport->LocalInteractions.Num() - 1; i >= 0; i--)
            if (Viewport->LocalInteractions(i)->KeyEvent(Key, Action, Delta))
                return 1;
    for (INT i = GlobalInteractions.Num() - 1; i >= 0; i--)
        if (GlobalInteractions(i)->KeyEvent(Key, Action, Delta))
            return 1;
    return 0;
}
