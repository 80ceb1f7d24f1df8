/*
 * Reads a text catalogue of content, one object a line, and builds objects from it on request.
 * Load splits the file and AddLine turns each line into an entry of class, package, name and
 * key/value pairs. LoadObject finds an entry in the global catalogue, constructs its class and
 * lets the registered importers fill the object in from the entry's keys. Values stay as text
 * until a typed getter converts them.
 */
#include "Content.h"

FContentCatalogue GContent;

namespace
{
struct FImporterEntry
{
    UClass* Class;
    FContentImporter Importer;
};

// The list is built on first use, so an importer can be registered from another file's static
// initialiser, whatever order those run in.
TArray<FImporterEntry>& Importers()
{
    static TArray<FImporterEntry> List;
    return List;
}

FLOAT ParseFloat(const FString& S)
{
    return S.IsEmpty() ? 0.f : appAtof(*S);
}
} // namespace

// Keys and Values run in parallel, one index for both. When a key is repeated on a line, its first
// value wins.
const TCHAR* FContentEntry::Get(const TCHAR* Key, const TCHAR* Default) const
{
    for (INT i = 0; i < Keys.Num(); i++)
        if (Keys(i) == Key)
            return *Values(i);
    return Default;
}

UBOOL FContentEntry::Has(const TCHAR* Key) const
{
    return Get(Key, nullptr) != nullptr;
}

INT FContentEntry::GetInt(const TCHAR* Key, INT Default) const
{
    const TCHAR* V = Get(Key, nullptr);
    return V ? appAtoi(V) : Default;
}

FLOAT FContentEntry::GetFloat(const TCHAR* Key, FLOAT Default) const
{
    const TCHAR* V = Get(Key, nullptr);
    return V ? appAtof(V) : Default;
}

// Default stands in only for an absent key, not for missing parts: "5,6" gives (5, 6, 0), not the
// default's Z.
FVector FContentEntry::GetVector(const TCHAR* Key, FVector Default) const
{
    if (!Has(Key))
        return Default;
    TArray<FString> P = GetList(Key);
    return FVector(P.Num() > 0 ? ParseFloat(P(0)) : 0.f, P.Num() > 1 ? ParseFloat(P(1)) : 0.f,
                   P.Num() > 2 ? ParseFloat(P(2)) : 0.f);
}

// An absent key gives a zero rotator, as the list is then empty.
FRotator FContentEntry::GetRotator(const TCHAR* Key) const
{
    TArray<FString> P = GetList(Key);
    return FRotator(P.Num() > 0 ? appAtoi(*P(0)) : 0, P.Num() > 1 ? appAtoi(*P(1)) : 0,
                    P.Num() > 2 ? appAtoi(*P(2)) : 0);
}

TArray<FString> FContentEntry::GetList(const TCHAR* Key) const
{
    TArray<FString> Items;
    const TCHAR* V = Get(Key, nullptr);
    if (V && *V)
        FString(V).ParseIntoArray(TEXT(","), &Items);
    return Items;
}

// A name without a dot is taken from the Engine package: "Texture" is looked up as
// "Engine.Texture".
UClass* FContentEntry::FindClass() const
{
    if (ClassName.InStr(TEXT(".")) != INDEX_NONE)
        return appFindClass(*ClassName);
    return appFindClass(*(FString(TEXT("Engine.")) + ClassName));
}

UBOOL FContentCatalogue::Load(const TCHAR* Filename)
{
    Empty();
    // Set before the file is read, and after Empty clears it, so that LoadDefault doesn't try a
    // missing file again on every request.
    bLoaded = 1;
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, Filename))
        return 0;
    // The byte array has no terminating zero, so its length is passed along.
    std::string Text(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
    FString Wide(appFromUtf8(Text.c_str()));
    TArray<FString> Lines;
    Wide.Replace(TEXT("\r"), TEXT("")).ParseIntoArray(TEXT("\n"), &Lines);
    for (const FString& Line : Lines)
        AddLine(*Line);
    return 1;
}

void FContentCatalogue::LoadDefault()
{
    if (!bLoaded)
        Load(CONTENT_CATALOGUE_FILE);
}

// "Texture Pkg.Rock Size=64 Masked" gives class Texture, package Pkg, name Rock, and the keys Size
// = 64 and Masked = 1. Blank lines, lines starting with ; or #, and lines without a dotted path
// add nothing.
void FContentCatalogue::AddLine(const TCHAR* Line)
{
    FString Text = FString(Line).Trim();
    if (Text.IsEmpty() || Text[0] == ';' || Text[0] == '#')
        return;
    const TCHAR* Stream = *Text;
    FString ClassName, Path;
    if (!ParseToken(Stream, ClassName, 0) || !ParseToken(Stream, Path, 0))
        return;
    FContentEntry Entry;
    Entry.ClassName = ClassName;
    if (!Path.Split(TEXT("."), &Entry.Package, &Entry.Name))
        return;
    FString Pair;
    while (ParseToken(Stream, Pair, 0))
    {
        FString Key, Value;
        if (!Pair.Split(TEXT("="), &Key, &Value))
        {
            Key = Pair;
            Value = TEXT("1");
        }
        Entry.Keys.AddItem(Key);
        Entry.Values.AddItem(Value);
    }
    Entries.AddItem(Entry);
    // A catalogue filled by hand counts as loaded too, so LoadDefault won't replace its entries
    // with the file's.
    bLoaded = 1;
}

void FContentCatalogue::Empty()
{
    Entries.Empty();
    bLoaded = 0;
}

// The first matching entry wins. The pointer is into Entries, so don't keep it across a Load,
// AddLine or Empty.
const FContentEntry* FContentCatalogue::Find(const TCHAR* PackageDotName) const
{
    FString Package, Name;
    if (!FString(PackageDotName).Split(TEXT("."), &Package, &Name))
        return nullptr;
    for (const FContentEntry& Entry : Entries)
        if (Entry.Package == Package && Entry.Name == Name)
            return &Entry;
    return nullptr;
}

TArray<const FContentEntry*> FContentCatalogue::FindPackage(const TCHAR* Package) const
{
    TArray<const FContentEntry*> Result;
    for (const FContentEntry& Entry : Entries)
        if (Entry.Package == Package)
            Result.AddItem(&Entry);
    return Result;
}

// A class may have several importers; Import runs them in the order they were registered.
void FContentCatalogue::RegisterImporter(UClass* Class, FContentImporter Importer)
{
    Importers().AddItem(FImporterEntry{Class, Importer});
}

void FContentCatalogue::Import(UObject* Object, const FContentEntry& Entry)
{
    // The chain from the object's class up, applied from the base down so a
    // subclass's importer sees its supers' work.
    TArray<UClass*> Chain;
    for (UClass* C = Object->GetClass(); C; C = C->GetSuperClass())
        Chain.InsertItem(0, C);
    for (UClass* C : Chain)
        for (const FImporterEntry& I : Importers())
            if (I.Class == C)
                I.Importer(Object, Entry);
}

UObject* FContentCatalogue::LoadObject(UClass* Class, const TCHAR* PackageDotName)
{
    GContent.LoadDefault();
    const FContentEntry* Entry = GContent.Find(PackageDotName);
    if (!Entry)
        return nullptr;
    UClass* EntryClass = Entry->FindClass();
    // Checked before anything is constructed; a null Class accepts an entry of any class.
    if (!EntryClass || (Class && !EntryClass->IsChildOf(Class)))
        return nullptr;
    // Made in the transient package; the object system then files it under
    // the name it was asked for.
    UObject* Object = StaticConstructObject(EntryClass, GetTransientPackage(), NAME_None, RF_Public);
    if (Object)
        Import(Object, *Entry);
    return Object;
}
