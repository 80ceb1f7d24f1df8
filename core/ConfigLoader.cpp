// The engine's configuration loader with the game's forced bindings: every
// element of every configuration key of the class chain is read from its
// ini, except the keys the game binds itself.
#include "Core.h"
#include "ForcedBindings.h"

namespace
{
// "Name", or "Name[i]" for an element of a static array.
FString ElementKey(const UClass::FConfigKey& Key, INT Element)
{
    if (Key.ArrayDim <= 1)
        return Key.Name;
    return FString::Printf(TEXT("%s[%i]"), *Key.Name, Element);
}

FString SectionOf(const UClass* Class)
{
    if (!Class->ConfigSection.IsEmpty())
        return Class->ConfigSection;
    return FString::Printf(TEXT("%s.%s"), Class->GetPackageName(), Class->GetName());
}

void LoadElement(UObject* Obj, const UClass::FConfigKey& Key, INT Element, const FString& Section,
                 const TCHAR* File)
{
    FString Name = ElementKey(Key, Element);
    if (const TCHAR* Forced = appForcedBinding(*Name))
    {
        Key.ImportText(Obj, Element, Forced);
        return;
    }
    FString Value;
    if (GConfig && GConfig->GetString(*Section, *Name, Value, File))
        Key.ImportText(Obj, Element, *Value);
}
} // namespace

// Each key is read from the section and file of the class that declares it
// (as the engine does for its global configuration), so a subclass of the
// input class still reads the input bindings where they are kept.
void UObject::LoadConfig(const TCHAR* Filename)
{
    for (const UClass* ConfigClass = GetClass(); ConfigClass; ConfigClass = ConfigClass->GetSuperClass())
    {
        FString Section = SectionOf(ConfigClass);
        const TCHAR* File =
            Filename ? Filename : (ConfigClass->ConfigFile.IsEmpty() ? nullptr : *ConfigClass->ConfigFile);
        for (const UClass::FConfigKey& Key : ConfigClass->ConfigKeys)
            for (INT Element = 0; Element < Key.ArrayDim; Element++)
                LoadElement(this, Key, Element, Section, File);
    }
}
