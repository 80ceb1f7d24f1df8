// The object system: objects with a name, an outer, a class and flags in one
// object table; classes registered by "Package.Name"; events dispatched by
// name to native handlers; garbage collection by reachability.
#pragma once

#include "FileManager.h"
#include "FName.h"
#include "TMap.h"

class UClass;
class UPackage;

// Object flags.
enum EObjectFlags : DWORD
{
    RF_Transactional = 0x00000001,
    RF_Unreachable = 0x00000002, // not reached by the last marking
    RF_Public = 0x00000004,
    RF_TagGarbage = 0x00000040,  // tagged for collection (required flags of the root walk)
    RF_Transient = 0x00004000,
    RF_RootSet = 0x00008000,     // kept by every collection
    RF_Standalone = 0x00080000,  // kept like the root set
    RF_Destroyed = 0x00800000,   // Destroy has run
    RF_Native = 0x04000000,      // a class or other object made by the program itself
};

// Load flags.
enum ELoadFlags : DWORD
{
    LOAD_None = 0x0000,
    LOAD_NoFail = 0x0001, // a failure is fatal
    LOAD_NoWarn = 0x0002, // a failure is not logged
    LOAD_Quiet = 0x2000,
};

// A native event handler: Parms points to the event's parameter block.
using FNativeEvent = void (*)(class UObject* Self, void* Parms);

class CORE_API UObject
{
public:
    UObject();
    virtual ~UObject();

    // The object's part of the class chain.
    static UClass* StaticClass();
    typedef UObject ThisClass;

    const TCHAR* GetName() const { return *Name; }
    FName GetFName() const { return Name; }
    UObject* GetOuter() const { return Outer; }
    UClass* GetClass() const { return Class; }
    INT GetIndex() const { return Index; }
    DWORD GetFlags() const { return ObjectFlags; }
    void SetFlags(DWORD F) { ObjectFlags |= F; }
    void ClearFlags(DWORD F) { ObjectFlags &= ~F; }
    // "Package.Group.Name".
    FString GetPathName() const;
    // "Class Package.Name".
    FString GetFullName() const;
    UBOOL IsA(UClass* SomeBase) const;
    UBOOL IsIn(UObject* SomeOuter) const;

    void AddToRoot();
    void RemoveFromRoot();

    // Called once before the object is deleted (by collection or at exit).
    virtual void Destroy();
    void ConditionalDestroy();
    // Walks the object's references: each UObject* member is passed to Ar, so
    // that marking finds what this object keeps alive.
    virtual void Serialize(FArchive& Ar);
    // Sends a script event by name to the class's native handler (looked up
    // through the super classes); an event with no handler is a fatal error.
    virtual void ProcessEvent(FName Event, void* Parms);
    // Whether the class or one of its supers handles Event.
    UBOOL HasEvent(FName Event) const;
    // Loads the class's configuration keys from its ini section (see UClass).
    virtual void LoadConfig(const TCHAR* Filename = nullptr);
    // A console command for the object; true when handled.
    virtual UBOOL ScriptConsoleExec(const TCHAR* /*Cmd*/, FOutputDevice& /*Ar*/, UObject* /*Executor*/) { return 0; }

    // The object table and collection.
    static INT GetObjectArrayNum();
    static UObject* GetIndexedObject(INT Index);
    // Marks everything unreachable, then reachable again from the root set and
    // the objects with KeepFlags, then deletes the unreachable non-native ones.
    static void CollectGarbage(DWORD KeepFlags);
    // The marking phase alone (used by the game's incremental collection).
    static void MarkUnreachable(DWORD KeepFlags);
    // Deletes the object in a slot (Destroy, then delete); keeps the slot empty.
    static void DeleteIndexedObject(INT Index);
    // The game's incremental collection: marking, then purges of at most 30
    // objects a call (1 while work remains, 0 when done).
    static void CollectGarbage_ZkA(DWORD KeepFlags);
    static INT CollectGarbage_ZkB();
    // Destroys every object (the exit purge).
    static void StaticExit();
    static UBOOL GIsExitPurge;

private:
    friend CORE_API UObject* StaticConstructObject(UClass*, UObject*, FName, DWORD);
    friend class UClass;
    INT Index = INDEX_NONE;
    DWORD ObjectFlags = 0;
    FName Name;
    UObject* Outer = nullptr;
    UClass* Class = nullptr;
};

// A class: its name, package, super class, constructor and native events.
class CORE_API UClass : public UObject
{
public:
    using FConstructor = UObject* (*)();
    // A configuration key of the class: its name, the number of elements and
    // how a value's text is imported into an object.
    struct FConfigKey
    {
        FString Name;
        INT ArrayDim;
        void (*ImportText)(UObject* Obj, INT Element, const TCHAR* Text);
    };

    UClass(const TCHAR* InPackage, const TCHAR* InName, UClass* InSuper, FConstructor InCtor, DWORD InSize);
    static UClass* StaticClass();

    UClass* GetSuperClass() const { return SuperClass; }
    UBOOL IsChildOf(const UClass* SomeBase) const;
    const TCHAR* GetPackageName() const { return *PackageName; }
    DWORD GetPropertiesSize() const { return PropertiesSize; }
    UObject* Construct() const { return Constructor(); }

    void AddEvent(FName Event, FNativeEvent Handler) { Events.Set(Event, Handler); }
    FNativeEvent FindEvent(FName Event) const;

    // Configuration: the ini section ("Package.Name" unless set) and keys.
    FString ConfigSection;
    FString ConfigFile; // null/empty: the main ini
    TArray<FConfigKey> ConfigKeys;

private:
    FString PackageName;
    UClass* SuperClass;
    FConstructor Constructor;
    DWORD PropertiesSize;
    TMap<FName, FNativeEvent> Events;
};

// A package: the outer of the objects and classes loaded with it.
class CORE_API UPackage : public UObject
{
public:
    static UClass* StaticClass();
};

// Declares the class machinery inside a class body. The registered name is
// the C++ name without its prefix letter ("UGameEngine" is "GameEngine").
#define DECLARE_CLASS(TClass, TSuperClass, TPackage)                                                       \
public:                                                                                                      \
    typedef TSuperClass Super;                                                                               \
    typedef TClass ThisClass;                                                                                \
    static UClass* StaticClass();                                                                            \
    static UObject* InternalConstructor() { return new TClass(); }                                          \
    static constexpr const TCHAR* StaticPackage() { return TEXT(#TPackage); }

// Defines the class object, registered when the module loads.
#define IMPLEMENT_CLASS(TClass)                                                                              \
    UClass* TClass::StaticClass()                                                                            \
    {                                                                                                        \
        static UClass* C = appRegisterClass(TClass::StaticPackage(), TEXT(#TClass) + 1,                    \
                                            TClass::Super::StaticClass(), &TClass::InternalConstructor,      \
                                            sizeof(TClass));                                                 \
        return C;                                                                                            \
    }                                                                                                        \
    static UClass* const TClass##_Registered = TClass::StaticClass();

CORE_API UClass* appRegisterClass(const TCHAR* Package, const TCHAR* Name, UClass* Super,
                                  UClass::FConstructor Ctor, DWORD Size);
// The class registered as "Package.Name", or null.
CORE_API UClass* appFindClass(const TCHAR* PackageDotName);

CORE_API UPackage* GetTransientPackage();
// Finds or creates the package of that name.
CORE_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PkgName);

CORE_API UObject* StaticConstructObject(UClass* Class, UObject* InOuter = nullptr, FName Name = NAME_None,
                                        DWORD SetFlags = 0);
// Loads the class "Package.Name": a package that is not loaded yet is opened
// as lib<Package>.so from the program's folder, which registers its classes.
// Missing, or not a child of BaseClass: fatal with LOAD_NoFail, else null.
CORE_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                                 DWORD LoadFlags);
// Finds an object by "Package.Name" of that class; one not yet in memory is
// asked of the content loader (installed by the engine). Missing: fatal with
// LOAD_NoFail, else null.
CORE_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                                   DWORD LoadFlags);
CORE_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name);
// The content loader: makes the object named "Package.Name" of Class, or null.
using FContentLoader = UObject* (*)(UClass* Class, const TCHAR* PackageDotName);
CORE_API void appSetContentLoader(FContentLoader Loader);
// Opens the package library lib<Package>.so; true when it is (now) loaded.
CORE_API UBOOL appLoadPackageLibrary(const TCHAR* Package);

template <class T> T* ConstructObject(UClass* Class = T::StaticClass(), UObject* Outer = nullptr,
                                      FName Name = NAME_None, DWORD Flags = 0)
{
    check(Class->IsChildOf(T::StaticClass()));
    return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags));
}
template <class T> UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename, DWORD LoadFlags)
{
    return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}
template <class T> T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename, DWORD LoadFlags)
{
    return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags));
}
template <class T> T* FindObject(UObject* Outer, const TCHAR* Name)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}
template <class T> T* Cast(UObject* Src)
{
    return Src && Src->IsA(T::StaticClass()) ? static_cast<T*>(Src) : nullptr;
}
template <class T> const T* Cast(const UObject* Src)
{
    return Src && Src->IsA(T::StaticClass()) ? static_cast<const T*>(Src) : nullptr;
}

// Every live object of class T (or a subclass), in table order.
template <class T> class TObjectIterator
{
public:
    TObjectIterator() { Advance(); }
    explicit operator bool() const { return Index < UObject::GetObjectArrayNum(); }
    void operator++() { Advance(); }
    T* operator*() const { return static_cast<T*>(UObject::GetIndexedObject(Index)); }
    T* operator->() const { return **this; }

private:
    void Advance()
    {
        while (++Index < UObject::GetObjectArrayNum())
        {
            UObject* O = UObject::GetIndexedObject(Index);
            if (O && O->IsA(T::StaticClass()))
                return;
        }
    }
    INT Index = -1;
};
