// Classes: the three core classes, the registration of native classes by
// "Package.Name" while their modules load, and the class chain.
#include "ObjectInternals.h"

#include <unordered_map>

namespace
{
// The registered classes by folded "package.name". Made once and never
// freed, as classes register and unregister during static initialisation
// and destruction.
std::unordered_map<std::u16string, UClass*>& Registry()
{
    static auto* R = new std::unordered_map<std::u16string, UClass*>;
    return *R;
}

std::u16string RegistryKey(const TCHAR* Package, const TCHAR* Name)
{
    return FoldObjectName(Package) + u'.' + FoldObjectName(Name);
}

// Set while the core classes are made: they cannot name their own class or
// package yet, so MakeCoreClasses fills both in afterwards.
bool GBootingCore = false;

struct FCoreClasses
{
    UClass* Object;
    UClass* Class;
    UClass* Package;
};

template <class T> UObject* ConstructNative()
{
    return new T();
}

// "Core.Object", "Core.Class" and "Core.Package" stand on each other (every
// class is a Core.Class, in a package that is a Core.Package), so they are
// made together, before any other class.
FCoreClasses MakeCoreClasses()
{
    GBootingCore = true;
    FCoreClasses C;
    C.Object = new UClass(TEXT("Core"), TEXT("Object"), nullptr, &ConstructNative<UObject>, sizeof(UObject));
    C.Class = new UClass(TEXT("Core"), TEXT("Class"), C.Object, nullptr, sizeof(UClass));
    C.Package =
        new UClass(TEXT("Core"), TEXT("Package"), C.Object, &ConstructNative<UPackage>, sizeof(UPackage));
    GBootingCore = false;

    UPackage* Core = new UPackage;
    FObjectInternals::SetIdentity(Core, C.Package, nullptr, FName(TEXT("Core")), RF_Native | RF_Public);
    for (UClass* K : {C.Object, C.Class, C.Package})
    {
        FObjectInternals::SetClass(K, C.Class);
        FObjectInternals::SetOuter(K, Core);
        FObjectInternals::RegisterClass(K);
    }
    return C;
}

const FCoreClasses& CoreClasses()
{
    static const FCoreClasses C = MakeCoreClasses();
    return C;
}
} // namespace

std::u16string FoldObjectName(const TCHAR* Text)
{
    std::u16string Folded;
    for (; Text && *Text; Text++)
        Folded += (*Text >= u'A' && *Text <= u'Z') ? static_cast<TCHAR>(*Text + (u'a' - u'A')) : *Text;
    return Folded;
}

UClass* UObject::StaticClass()
{
    return CoreClasses().Object;
}

UClass* UClass::StaticClass()
{
    return CoreClasses().Class;
}

UClass* UPackage::StaticClass()
{
    return CoreClasses().Package;
}

UClass::UClass(const TCHAR* InPackage, const TCHAR* InName, UClass* InSuper, FConstructor InCtor,
               DWORD InSize)
    : PackageName(InPackage), SuperClass(InSuper), Constructor(InCtor), PropertiesSize(InSize)
{
    FObjectInternals::SetIdentity(this, nullptr, nullptr, FName(InName), RF_Native | RF_Public);
    if (GBootingCore)
        return;
    FObjectInternals::SetClass(this, UClass::StaticClass());
    // The package of native classes is the program's own, like the classes.
    UPackage* Package = CreatePackage(nullptr, InPackage);
    Package->SetFlags(RF_Native);
    FObjectInternals::SetOuter(this, Package);
    FObjectInternals::RegisterClass(this);
}

UClass::~UClass()
{
    FObjectInternals::UnregisterClass(this);
}

UBOOL UClass::IsChildOf(const UClass* SomeBase) const
{
    for (const UClass* C = this; C; C = C->SuperClass)
        if (C == SomeBase)
            return 1;
    return 0;
}

void UClass::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    UObject* Parent = SuperClass;
    Ar << Parent;
    SuperClass = static_cast<UClass*>(Parent);
}

void FObjectInternals::RegisterClass(UClass* C)
{
    // A second class of the same name leaves the first registered.
    Registry().emplace(RegistryKey(*C->PackageName, C->GetName()), C);
    MarkPackageLoaded(*C->PackageName);
}

void FObjectInternals::UnregisterClass(UClass* C)
{
    auto It = Registry().find(RegistryKey(*C->PackageName, C->GetName()));
    if (It != Registry().end() && It->second == C)
        Registry().erase(It);
}

UClass* appRegisterClass(const TCHAR* Package, const TCHAR* Name, UClass* Super, UClass::FConstructor Ctor,
                         DWORD Size)
{
    CoreClasses();
    auto It = Registry().find(RegistryKey(Package, Name));
    if (It != Registry().end())
        return It->second;
    return new UClass(Package, Name, Super, Ctor, Size);
}

UClass* appFindClass(const TCHAR* PackageDotName)
{
    CoreClasses();
    auto It = Registry().find(FoldObjectName(PackageDotName));
    return It == Registry().end() ? nullptr : It->second;
}
