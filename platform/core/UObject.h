// The object system: objects with a name, an outer, a class and flags in one
// object table; classes registered by "Package.Name"; events dispatched by
// name to native handlers; garbage collection by reachability.
#pragma once

#include "FName.h"
#include "OutputDevice.h"
#include "FileManager.h"
#include "TMap.h"

class UClass;
class UPackage;

// Object flags.
enum EObjectFlags : DWORD
{
    RF_Transactional = 0x00000001,
    RF_Unreachable = 0x00000002, // not reached by the last marking
    RF_Public = 0x00000004,
    RF_TagGarbage = 0x00000040, // tagged for collection (required flags of the root walk)
    RF_Transient = 0x00004000,
    RF_RootSet = 0x00008000,    // kept by every collection
    RF_Standalone = 0x00080000, // kept by a collection whose KeepFlags name it
    RF_Destroyed = 0x00800000,  // Destroy has run
    RF_Native = 0x04000000,     // a class or other object made by the program itself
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
    // Takes a slot of the object table; StaticConstructObject gives it its
    // class, outer, name and flags before the constructor body of a subclass
    // runs. The destructor frees the slot.
    UObject();
    virtual ~UObject();
    // An object is one slot of the table: it is never copied.
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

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
    // Whether the class is SomeBase or derives from it (true for null).
    UBOOL IsA(UClass* SomeBase) const;
    // Whether SomeOuter is among the outers (true for null).
    UBOOL IsIn(UObject* SomeOuter) const;
    // Moves the object to another name and outer (the outer stays when null);
    // a name already taken in that outer is a fatal error.
    void Rename(const TCHAR* NewName, UObject* NewOuter = nullptr);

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
    virtual UBOOL ScriptConsoleExec(const TCHAR* /*Cmd*/, FOutputDevice& /*Ar*/, UObject* /*Executor*/)
    {
        return 0;
    }

    // The object table and collection.
    static INT GetObjectArrayNum();
    static UObject* GetIndexedObject(INT Index);
    // Marks everything unreachable, then reachable again from the root set,
    // the native objects and the objects with KeepFlags, then deletes the
    // unreachable non-native objects and name entries.
    static void CollectGarbage(DWORD KeepFlags);
    // The marking phase alone (used by the game's incremental collection):
    // afterwards RF_Unreachable is set on exactly the objects, and
    // RF_NameUnreachable on exactly the name entries, that nothing kept.
    static void MarkUnreachable(DWORD KeepFlags);
    // Deletes the object in a slot (Destroy, then delete); keeps the slot empty.
    static void DeleteIndexedObject(INT Index);
    // The game's incremental collection: marking, then purges of at most 30
    // objects a call (1 while work remains, 0 when done).
    static void CollectGarbage_ZkA(DWORD KeepFlags);
    static INT CollectGarbage_ZkB();
    // The exit purge: sets GIsExitPurge, destroys every object and deletes
    // the non-native ones (native objects belong to their module's static
    // registration and stay allocated until the process ends).
    static void StaticExit();
    static UBOOL GIsExitPurge;

private:
    friend struct FObjectInternals;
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

    // A native class "InPackage.InName", registered at once (its outer is the
    // package of that name). InCtor may be null for a class that cannot be
    // constructed by name.
    UClass(const TCHAR* InPackage, const TCHAR* InName, UClass* InSuper, FConstructor InCtor, DWORD InSize);
    ~UClass() override;
    static UClass* StaticClass();
    typedef UObject Super;

    UClass* GetSuperClass() const { return SuperClass; }
    UBOOL IsChildOf(const UClass* SomeBase) const;
    const TCHAR* GetPackageName() const { return *PackageName; }
    DWORD GetPropertiesSize() const { return PropertiesSize; }
    UObject* Construct() const { return Constructor(); }
    void Serialize(FArchive& Ar) override;

    // Binds a native handler to an event of this class (and its subclasses);
    // the event's name is made native so that collections keep it.
    void AddEvent(FName Event, FNativeEvent Handler);
    // The handler of this class or the nearest super class that has one.
    FNativeEvent FindEvent(FName Event) const;

    // Configuration: the ini section ("Package.Name" unless set) and keys.
    FString ConfigSection;
    FString ConfigFile; // null/empty: the main ini
    TArray<FConfigKey> ConfigKeys;

private:
    friend struct FObjectInternals;
    FString PackageName;
    UClass* SuperClass;
    FConstructor Constructor;
    DWORD PropertiesSize;
    TMap<FName, FNativeEvent> Events;
    INT UniqueNameCount = 0; // the next number of a generated object name
};

// A package: the outer of the objects and classes loaded with it.
class CORE_API UPackage : public UObject
{
public:
    static UClass* StaticClass();
    typedef UObject Super;
};

// The outer that StaticFindObject takes to mean any outer.
#define ANY_PACKAGE (reinterpret_cast<UObject*>(-1))

// Declares the class machinery inside a class body. The registered name is
// the C++ name without its prefix letter ("UGameEngine" is "GameEngine").
#define DECLARE_CLASS(TClass, TSuperClass, TPackage)                                                         \
public:                                                                                                      \
    typedef TSuperClass Super;                                                                               \
    typedef TClass ThisClass;                                                                                \
    static UClass* StaticClass();                                                                            \
    static UObject* InternalConstructor()                                                                    \
    {                                                                                                        \
        return new TClass();                                                                                 \
    }                                                                                                        \
    static constexpr const TCHAR* StaticPackage()                                                            \
    {                                                                                                        \
        return TEXT(#TPackage);                                                                              \
    }

// Defines the class object, registered when the module loads.
#define IMPLEMENT_CLASS(TClass)                                                                              \
    UClass* TClass::StaticClass()                                                                            \
    {                                                                                                        \
        static UClass* C =                                                                                   \
            appRegisterClass(TClass::StaticPackage(), &TEXT(#TClass)[1], TClass::Super::StaticClass(),       \
                             &TClass::InternalConstructor, sizeof(TClass));                                  \
        return C;                                                                                            \
    }                                                                                                        \
    static UClass* const TClass##_Registered = TClass::StaticClass();

CORE_API UClass* appRegisterClass(const TCHAR* Package, const TCHAR* Name, UClass* Super,
                                  UClass::FConstructor Ctor, DWORD Size);
// The class registered as "Package.Name", or null.
CORE_API UClass* appFindClass(const TCHAR* PackageDotName);

// The top-level package "Transient", in the root set: the default outer.
CORE_API UPackage* GetTransientPackage();
// Finds or creates the package of that name ("A.B" is B inside A).
CORE_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PkgName);

// Makes an object of Class. A null outer means the transient package (a
// package then is top-level); NAME_None gets a unique name, the class's name
// followed by a number. A null class, a class that cannot be constructed and
// a name already taken in the outer are fatal errors.
CORE_API UObject* StaticConstructObject(UClass* Class, UObject* InOuter = nullptr, FName Name = NAME_None,
                                        DWORD SetFlags = 0);
// A name "ClassName<n>" that no object of Outer has.
CORE_API FName MakeUniqueObjectName(UObject* Outer, UClass* Class);
// Loads the class "Package.Name" (Name is inside InOuter when one is given;
// Filename is not used, packages are found by name): a package that is not
// loaded yet is opened as lib<Package>.so from the program's folder, which
// registers its classes. Missing, or not a child of BaseClass: fatal with
// LOAD_NoFail, else null, with a warning to GWarn unless LOAD_NoWarn.
CORE_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name,
                                 const TCHAR* Filename, DWORD LoadFlags);
// Finds an object by "Package.Name" of that class; one not yet in memory is
// asked of the content loader (installed by the engine) and named
// "Package.Name" inside that package. Missing or of another class: fatal
// with LOAD_NoFail, else null (warned as StaticLoadClass does).
CORE_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                                   DWORD LoadFlags);
// The object of that class (any class when null) at the path Name
// ("Package.Group.Name") below InOuter, or top-level when InOuter is null;
// with ANY_PACKAGE a plain name is looked for in every outer.
CORE_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name);
// The content loader: makes the object named "Package.Name" of Class, or null.
using FContentLoader = UObject* (*)(UClass* Class, const TCHAR* PackageDotName);
// Installs the loader; returns the one it replaces.
CORE_API FContentLoader appSetContentLoader(FContentLoader Loader);
// Opens the package library lib<Package>.so from appBaseDir(); true when it
// is (now) loaded. A package whose classes are registered already counts as
// loaded; a failure is remembered and not retried. Package names are plain
// words (letters, digits, '_'), so the library is always one of the
// program's folder.
CORE_API UBOOL appLoadPackageLibrary(const TCHAR* Package);

template <class T>
T* ConstructObject(UClass* Class = T::StaticClass(), UObject* Outer = nullptr, FName Name = NAME_None,
                   DWORD Flags = 0)
{
    check(Class->IsChildOf(T::StaticClass()));
    return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags));
}
template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename, DWORD LoadFlags)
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
