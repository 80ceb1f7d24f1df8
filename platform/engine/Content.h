// Content by name. The installation's packages of content are described by
// one catalogue file, "Content.txt" in the System folder: one line an object,
//   <Class> <Package.Name> [Key=Value ...]
// where Class is an engine class ("Texture", "Sound", "SkeletalMesh", ...;
// "Engine." is implied) or, for the actors of a level, an actor class
// ("SceneManager", "Engine.PlayerStart"), and a level itself is the line
// "Level <Map>.MyLevel". Lists are comma-separated, parts of an item
// colon-separated. Blank lines and lines starting with ';' or '#' are skipped.
// Loading a name that is not listed gives null, as the engine does.
#pragma once

#include "EngineTypes.h"

struct ENGINE_API FContentEntry
{
    FString ClassName;
    FString Package;
    FString Name;
    TArray<FString> Keys;
    TArray<FString> Values;

    // The value of a key (ignoring case), or Default.
    const TCHAR* Get(const TCHAR* Key, const TCHAR* Default = TEXT("")) const;
    UBOOL Has(const TCHAR* Key) const;
    INT GetInt(const TCHAR* Key, INT Default = 0) const;
    FLOAT GetFloat(const TCHAR* Key, FLOAT Default = 0.f) const;
    // "X,Y,Z"; missing components are 0.
    FVector GetVector(const TCHAR* Key, FVector Default = FVector()) const;
    FRotator GetRotator(const TCHAR* Key) const;
    // The comma-separated items of a value (none when the key is missing).
    TArray<FString> GetList(const TCHAR* Key) const;
    // The class this line names ("Texture" is "Engine.Texture"), or null.
    UClass* FindClass() const;
};

// Fills an object made from a catalogue line with the line's properties.
using FContentImporter = void (*)(UObject* Object, const FContentEntry& Entry);

class ENGINE_API FContentCatalogue
{
public:
    // Reads a catalogue file in place of what was read before; false (and an
    // empty catalogue) when it can't be read.
    UBOOL Load(const TCHAR* Filename);
    // Reads the installation's catalogue once, unless one was read already.
    void LoadDefault();
    void AddLine(const TCHAR* Line);
    void Empty();
    INT Num() const { return Entries.Num(); }

    // The entry of "Package.Name" (ignoring case), or null.
    const FContentEntry* Find(const TCHAR* PackageDotName) const;
    // Every entry of a package, in file order.
    TArray<const FContentEntry*> FindPackage(const TCHAR* Package) const;

    // Importers by class; an object gets those of its class and its supers,
    // the base class's first.
    static void RegisterImporter(UClass* Class, FContentImporter Importer);
    static void Import(UObject* Object, const FContentEntry& Entry);

    // Makes the object "Package.Name" of Class (or a subclass) from its line,
    // or null when it is not listed or of another class. The engine's content
    // loader (StaticLoadObject files the object under its name).
    static UObject* LoadObject(UClass* Class, const TCHAR* PackageDotName);

private:
    TArray<FContentEntry> Entries;
    UBOOL bLoaded = 0;
};

extern ENGINE_API FContentCatalogue GContent;
// The file name of the installation's catalogue, relative to System/.
#define CONTENT_CATALOGUE_FILE TEXT("Content.txt")
