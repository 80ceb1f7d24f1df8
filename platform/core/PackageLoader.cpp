// Loading classes and objects by "Package.Name". The classes of a run-time
// package come from its library lib<Package>.so in the program's folder,
// which registers them while it loads; other objects come from the content
// loader the engine installs.
#include "ObjectInternals.h"

#include "CoreApp.h"

#include <dlfcn.h>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Remembers how each package load ended, keyed by FoldObjectName's result, so names that fold
// alike share one entry. Entries are not removed, so a recorded result holds for the rest of the
// run.
struct FPackageState
{
    std::unordered_set<std::u16string> Loaded;          // folded names
    std::unordered_map<std::u16string, FString> Failed; // folded name -> why
};

FPackageState& Packages()
{
    // Created on the first call and never deleted, so code that registers packages during static
    // start-up, or runs during exit, can still use it.
    static auto* P = new FPackageState;
    return *P;
}

// While this is null, StaticLoadObject can only return objects that are already in memory.
FContentLoader GContentLoader = nullptr;

// A package name is one word, so that its library can only be a file of
// the program's folder.
bool IsPlainName(const TCHAR* Name)
{
    if (!Name || !*Name)
        return false;
    for (; *Name; Name++)
    {
        const TCHAR C = *Name;
        if (!((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') || C == u'_'))
            return false;
    }
    return true;
}

// Tries each package's library at most once. Why is written only when the result is false.
bool OpenPackageLibrary(const TCHAR* Package, FString& Why)
{
    // Tested before the lookup, so a malformed name is reported but not recorded in Failed.
    if (!IsPlainName(Package))
    {
        Why = FString(TEXT("'")) + Package + TEXT("' is not a package name");
        return false;
    }
    FPackageState& State = Packages();
    const std::u16string Key = FoldObjectName(Package);
    if (State.Loaded.count(Key))
        return true;
    // A repeated request gets the first failure's text without touching the disk, so a library
    // added later is not noticed in this run.
    if (auto It = State.Failed.find(Key); It != State.Failed.end())
    {
        Why = It->second;
        return false;
    }
    const TCHAR* BaseDir = appBaseDir();
    // With base folder "/game/" and package "Engine" this gives "/game/libEngine.so". No slash is
    // inserted, so the folder text has to end in one.
    const std::string Path = appToUtf8(BaseDir ? BaseDir : TEXT("")) + "lib" + appToUtf8(Package) + ".so";
    // RTLD_NOW makes an unresolved symbol fail here and not at a later call; RTLD_GLOBAL lets
    // libraries opened afterwards link against this one. The handle is not kept, so the library
    // and the classes it registered stay for good.
    if (dlopen(Path.c_str(), RTLD_NOW | RTLD_GLOBAL))
    {
        State.Loaded.insert(Key);
        return true;
    }
    // dlerror clears its message when read, so it is called once and the result kept.
    const char* Error = dlerror();
    Why = FString(TEXT("Can't load the package library: ")) +
          FString(appFromUtf8(Error ? Error : Path.c_str()));
    State.Failed.emplace(Key, Why);
    return false;
}

// A failed load is fatal with LOAD_NoFail; otherwise it is warned about
// unless LOAD_NoWarn, and gives null.
std::nullptr_t LoadFailed(DWORD LoadFlags, const FString& What, const FString& Why)
{
    if (LoadFlags & LOAD_NoFail)
        appErrorf(TEXT("Failed to load '%s': %s"), *What, *Why);
    if (!(LoadFlags & LOAD_NoWarn) && GWarn)
        GWarn->Logf(TEXT("Failed to load '%s': %s"), *What, *Why);
    // The nullptr_t result converts to both UClass* and UObject*, so both loaders can return this
    // call directly.
    return nullptr;
}

// An outer with path "Engine" and the name "Pawn" give "Engine.Pawn". With a null outer or
// ANY_PACKAGE, Name has to contain the package itself.
FString QualifiedName(UObject* InOuter, const TCHAR* Name)
{
    FString Full = InOuter && InOuter != ANY_PACKAGE ? InOuter->GetPathName() + TEXT(".") : FString();
    return Full += Name;
}

// "Package.Name" or deeper, with no empty part.
bool IsObjectPath(const FString& Full)
{
    const std::u16string& Text = Full.GetCharArray();
    // The search for a dot comes first, so an empty text fails before front() and back(), which
    // need a character. "A.B.C" passes; "A", ".A", "A." and "A..B" do not.
    return Text.find(u'.') != std::u16string::npos && Text.front() != u'.' && Text.back() != u'.' &&
           Text.find(u"..") == std::u16string::npos;
}

FString ClassNameOf(const UClass* Class)
{
    return Class ? FString(Class->GetName()) : FString(TEXT("Object"));
}
} // namespace

// Loaded is consulted before Failed, so a mark also overrides an earlier failed attempt.
void FObjectInternals::MarkPackageLoaded(const TCHAR* Package)
{
    Packages().Loaded.insert(FoldObjectName(Package));
}

UBOOL appLoadPackageLibrary(const TCHAR* Package)
{
    FString Why;
    return OpenPackageLibrary(Package, Why);
}

// Returns the loader that was installed before, so that a caller can put it back.
FContentLoader appSetContentLoader(FContentLoader Loader)
{
    FContentLoader Previous = GContentLoader;
    GContentLoader = Loader;
    return Previous;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* /*Filename*/,
                        DWORD LoadFlags)
{
    guard(StaticLoadClass);
    const FString Full = QualifiedName(InOuter, Name);
    if (!IsObjectPath(Full))
        return LoadFailed(LoadFlags, Full, TEXT("Not a Package.Name name"));
    UClass* Class = appFindClass(*Full);
    if (!Class)
    {
        FString Why;
        // The part before the first dot names the library: "A.B.C" opens libA.so. IsObjectPath has
        // made sure that there is a dot.
        if (!OpenPackageLibrary(*Full.Left(Full.InStr(TEXT("."))), Why))
            return LoadFailed(LoadFlags, Full, Why);
        // Looked up again because opening the library may have registered the class.
        Class = appFindClass(*Full);
        if (!Class)
            return LoadFailed(LoadFlags, Full, TEXT("Can't find class"));
    }
    if (BaseClass && !Class->IsChildOf(BaseClass))
        return LoadFailed(LoadFlags, Full,
                          FString(TEXT("Class is not a child of ")) + BaseClass->GetPathName());
    return Class;
    unguard;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                          DWORD LoadFlags)
{
    guard(StaticLoadObject);
    if (Class && Class->IsChildOf(UClass::StaticClass()))
        return StaticLoadClass(nullptr, InOuter, Name, Filename, LoadFlags);
    const FString Full = QualifiedName(InOuter, Name);
    if (!IsObjectPath(Full))
        return LoadFailed(LoadFlags, Full, TEXT("Not a Package.Name name"));
    // Searched without a class, so an object of another class under this name is reported as a
    // mismatch and the content loader is not asked.
    if (UObject* Found = StaticFindObject(nullptr, nullptr, *Full))
    {
        if (Found->IsA(Class))
            return Found;
        return LoadFailed(LoadFlags, Full,
                          FString(TEXT("Is a ")) + ClassNameOf(Found->GetClass()) + TEXT(", not a ") +
                              ClassNameOf(Class));
    }
    UObject* Loaded = GContentLoader ? GContentLoader(Class, *Full) : nullptr;
    if (!Loaded)
        return LoadFailed(LoadFlags, Full, TEXT("Can't find object"));
    // Tested before the rename, so an object of the wrong class is not moved into the package.
    if (!Loaded->IsA(Class))
        return LoadFailed(LoadFlags, Full,
                          FString(TEXT("The loaded object is a ")) + ClassNameOf(Loaded->GetClass()) +
                              TEXT(", not a ") + ClassNameOf(Class));
    // The object is known by the name it was asked for, inside its package.
    const INT Dot = Full.InStr(TEXT("."), true);
    // The last dot splits the path: "Pkg.Group.Obj" becomes "Obj" inside the package "Pkg.Group".
    Loaded->Rename(*Full.Mid(Dot + 1), CreatePackage(nullptr, *Full.Left(Dot)));
    return Loaded;
    unguard;
}
