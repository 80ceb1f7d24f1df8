/*
 * Turns key events into commands and keeps the values that those commands set. While the module
 * starts, a table of key names is built and each named key becomes a configuration key of the
 * class, so that LoadConfig in Init can fill Bindings. Process then splits a key's binding and
 * sends each command through the viewport, or straight to Exec when there is none. The input words
 * in Exec read the current action and delta that Process sets around them, so they mean little
 * outside a key event.
 */
#include "Input.h"
#include "Client.h"

#include <utility>

IMPLEMENT_CLASS(UInput)

namespace
{
// Names points either at literals or into Generated of the same object. A copied table would point
// into the one it was copied from, so KeyNames hands out a reference.
struct FKeyNames
{
    const TCHAR* Names[IK_MAX + 1] = {};
    TCHAR Generated[IK_MAX + 1][16] = {};

    FKeyNames()
    {
        const std::pair<EInputKey, const TCHAR*> Known[] = {
            {IK_LeftMouse, TEXT("LeftMouse")},
            {IK_RightMouse, TEXT("RightMouse")},
            {IK_MiddleMouse, TEXT("MiddleMouse")},
            {IK_Backspace, TEXT("Backspace")},
            {IK_Tab, TEXT("Tab")},
            {IK_Enter, TEXT("Enter")},
            {IK_Shift, TEXT("Shift")},
            {IK_Ctrl, TEXT("Ctrl")},
            {IK_Alt, TEXT("Alt")},
            {IK_Pause, TEXT("Pause")},
            {IK_CapsLock, TEXT("CapsLock")},
            {IK_Escape, TEXT("Escape")},
            {IK_Space, TEXT("Space")},
            {IK_PageUp, TEXT("PageUp")},
            {IK_PageDown, TEXT("PageDown")},
            {IK_End, TEXT("End")},
            {IK_Home, TEXT("Home")},
            {IK_Left, TEXT("Left")},
            {IK_Up, TEXT("Up")},
            {IK_Right, TEXT("Right")},
            {IK_Down, TEXT("Down")},
            {IK_PrintScrn, TEXT("PrintScrn")},
            {IK_Insert, TEXT("Insert")},
            {IK_Delete, TEXT("Delete")},
            {IK_Tilde, TEXT("Tilde")},
            {IK_MouseX, TEXT("MouseX")},
            {IK_MouseY, TEXT("MouseY")},
            {IK_MouseZ, TEXT("MouseZ")},
            {IK_MouseWheelUp, TEXT("MouseWheelUp")},
            {IK_MouseWheelDown, TEXT("MouseWheelDown")},
        };
        for (auto& [Key, Name] : Known)
            Names[Key] = Name;
        for (INT i = 0; i <= IK_MAX; i++)
        {
            // A name from the list above wins over a generated one.
            if (Names[i])
                continue;
            // The key's number is printed as a character here and for the letters, which relies on
            // these keys having their character codes as values.
            if (i >= IK_0 && i <= IK_0 + 9)
                appSprintf(Generated[i], TEXT("%c"), i);
            else if (i >= IK_A && i < IK_A + 26)
                appSprintf(Generated[i], TEXT("%c"), i);
            else if (i >= IK_NumPad0 && i < IK_NumPad0 + 10)
                appSprintf(Generated[i], TEXT("NumPad%i"), i - IK_NumPad0);
            else if (i >= IK_F1 && i < IK_F1 + 24)
                appSprintf(Generated[i], TEXT("F%i"), i - IK_F1 + 1);
            else
                continue;
            Names[i] = Generated[i];
        }
    }
};

const FKeyNames& KeyNames()
{
    // Built on first use, so the static initialiser below can ask for names whatever the order of
    // initialisation.
    static const FKeyNames Table;
    return Table;
}

// One configuration key per named key: its text becomes the key's binding.
template <INT K> void ImportBinding(UObject* Object, INT, const TCHAR* Text)
{
    static_cast<UInput*>(Object)->Bindings[K] = Text;
}

// An importer is a plain function pointer and is not told its key, so the pack makes one
// ImportBinding for each key number.
template <INT... K> void RegisterBindingKeys(UClass* Class, std::integer_sequence<INT, K...>)
{
    using FImport = void (*)(UObject*, INT, const TCHAR*);
    const FImport Importers[] = {&ImportBinding<K>...};
    // Entry i of Importers belongs to key i because the sequence runs from 0 to IK_MAX. Keys
    // without a name get no configuration key.
    for (INT i = 0; i <= IK_MAX; i++)
        if (KeyNames().Names[i] && i != IK_None)
            Class->ConfigKeys.AddItem(UClass::FConfigKey{KeyNames().Names[i], 1, Importers[i]});
}

const bool Registered = []
{
    UClass* Class = UInput::StaticClass();
    Class->ConfigSection = TEXT("Engine.Input");
    Class->ConfigFile = TEXT("User");
    RegisterBindingKeys(Class, std::make_integer_sequence<INT, IK_MAX + 1>{});
    return true;
}();
} // namespace

void UInput::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Viewport);
}

const TCHAR* UInput::GetKeyName(EInputKey Key)
{
    // A key without a name gives an empty text, not null, so callers can log the result directly.
    const TCHAR* Name = KeyNames().Names[Key];
    return Name ? Name : TEXT("");
}

UBOOL UInput::FindKeyName(const TCHAR* Name, EInputKey& Key)
{
    // Case is ignored. Key is left unwritten when nothing matches, so callers must test the result
    // first.
    for (INT i = 1; i <= IK_MAX; i++)
        if (KeyNames().Names[i] && appStricmp(KeyNames().Names[i], Name) == 0)
        {
            Key = static_cast<EInputKey>(i);
            return 1;
        }
    return 0;
}

void UInput::Init(UViewport* InViewport)
{
    Viewport = InViewport;
    LoadConfig();
}

UBOOL UInput::Process(FOutputDevice& Ar, EInputKey Key, EInputAction Action, FLOAT Delta)
{
    // A key reads as held while its release runs, and up afterwards.
    if (Action == IST_Press)
        KeyDownTable[Key] = 1;
    // The destructor clears the key on every way out, so a key without a binding is tracked too.
    struct FReleaseAfter
    {
        BYTE& Down;
        bool bRelease;
        ~FReleaseAfter()
        {
            if (bRelease)
                Down = 0;
        }
    } ReleaseAfter{KeyDownTable[Key], Action == IST_Release};
    if (Bindings[Key].IsEmpty())
        return 0;
    // Saved and put back because a command may lead to another Process call, after which the outer
    // binding must still see its own action and delta.
    EInputAction OldAction = CurrentAction;
    FLOAT OldDelta = CurrentDelta;
    CurrentAction = Action;
    CurrentDelta = Delta;
    // The commands are copies, so a "SET INPUT" that rebinds this very key does not disturb the
    // loop.
    TArray<FString> Commands;
    Bindings[Key].ParseIntoArray(TEXT("|"), &Commands);
    for (const FString& Command : Commands)
    {
        FString Trimmed = Command.Trim();
        if (Trimmed.IsEmpty())
            continue;
        if (Viewport)
            Viewport->Exec(*Trimmed, Ar);
        else
            Exec(*Trimmed, Ar);
    }
    CurrentAction = OldAction;
    CurrentDelta = OldDelta;
    return 1;
}

FLOAT UInput::GetValue(const TCHAR* InName) const
{
    // A name that was never set reads as 0, which TOGGLE and COUNT below also rely on.
    return Values.FindRef(InName);
}

UBOOL UInput::Exec(const TCHAR* Str, FOutputDevice& Ar)
{
    const TCHAR* Cmd = Str;
    FString Token;
    if (ParseCommand(&Cmd, TEXT("BUTTON")))
    {
        if (ParseToken(Cmd, Token, 0))
            Values.Set(Token, CurrentAction == IST_Release ? 0.f : 1.f);
        return 1;
    }
    if (ParseCommand(&Cmd, TEXT("TOGGLE")))
    {
        // Only the press counts, so the release does not flip the value back.
        if (ParseToken(Cmd, Token, 0) && CurrentAction == IST_Press)
            Values.Set(Token, Values.FindRef(Token) != 0.f ? 0.f : 1.f);
        return 1;
    }
    if (ParseCommand(&Cmd, TEXT("COUNT")))
    {
        if (ParseToken(Cmd, Token, 0) && CurrentAction == IST_Press)
            Values.Set(Token, Values.FindRef(Token) + 1.f);
        return 1;
    }
    if (ParseCommand(&Cmd, TEXT("AXIS")))
    {
        FLOAT Speed = 1.f;
        if (ParseToken(Cmd, Token, 0))
        {
            Parse(Cmd, TEXT("SPEED="), Speed);
            // Movement adds up: a delta of 3 with SPEED=2 adds 6, and a second such event makes
            // 12.
            Values.Set(Token, Values.FindRef(Token) + CurrentDelta * Speed);
        }
        return 1;
    }
    if (ParseCommand(&Cmd, TEXT("ONRELEASE")))
    {
        // The rest runs on the release as it would on a press.
        if (CurrentAction == IST_Release)
        {
            // Without the switch, a BUTTON in the rest would write 0. The release is put back
            // afterwards for the binding's remaining commands.
            CurrentAction = IST_Press;
            Viewport ? Viewport->Exec(Cmd, Ar) : Exec(Cmd, Ar);
            CurrentAction = IST_Release;
        }
        return 1;
    }
    if (ParseCommand(&Cmd, TEXT("KEYNAME")))
    {
        // The mask keeps any typed number, even a negative one, within the table.
        Ar.Log(GetKeyName(static_cast<EInputKey>(appAtoi(Cmd) & IK_MAX)));
        return 1;
    }
    if (ParseCommand(&Cmd, TEXT("KEYBINDING")))
    {
        EInputKey Key;
        if (FindKeyName(Cmd, Key))
            Ar.Log(*Bindings[Key]);
        return 1;
    }
    if (ParseCommand(&Cmd, TEXT("SET")) && ParseCommand(&Cmd, TEXT("INPUT")))
    {
        EInputKey Key;
        // What follows the key's name becomes the binding; when nothing follows, the key is left
        // unbound.
        if (ParseToken(Cmd, Token, 0) && FindKeyName(*Token, Key))
            Bindings[Key] = FString(Cmd).Trim();
        return 1;
    }
    // A "SET" without "INPUT" has already moved Cmd past its first word, so parsing starts again
    // from the whole text.
    Cmd = Str;
    if (ParseCommand(&Cmd, TEXT("BINDINGTOKEY")))
    {
        FString Wanted = FString(Cmd).Trim();
        // The whole binding must match, and only the first such key is logged.
        for (INT i = 0; i <= IK_MAX; i++)
            if (!Bindings[i].IsEmpty() && Bindings[i] == Wanted)
            {
                Ar.Log(GetKeyName(static_cast<EInputKey>(i)));
                break;
            }
        return 1;
    }
    INT GameResult = GameExec(Str, Ar);
    if (GameResult >= 0)
        return GameResult;
    for (const FAlias& Alias : Aliases)
    {
        Cmd = Str;
        // The alias's command replaces the entire text, so words typed after the alias are
        // dropped. The first matching alias decides the result.
        if (ParseCommand(&Cmd, *Alias.Alias))
            return Viewport ? Viewport->Exec(*Alias.Command, Ar) : Exec(*Alias.Command, Ar);
    }
    return 0;
}
