// Making objects: construction by class with a name inside an outer, unique
// names, and the packages that serve as outers.
#include "ObjectInternals.h"

#include "CoreString.h"

UObject* StaticConstructObject(UClass* Class, UObject* InOuter, FName Name, DWORD SetFlags)
{
    guard(StaticConstructObject);
    if (!Class)
        appErrorf(TEXT("StaticConstructObject: no class given"));
    UClass::FConstructor Construct = FObjectInternals::GetConstructor(Class);
    if (!Construct)
        appErrorf(TEXT("Class %s cannot be constructed"), *Class->GetPathName());
    UObject* Outer = InOuter;
    if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
        Outer = GetTransientPackage();
    // Names are unique within an outer. Replacing the holder of a taken name
    // would leave its users with a deleted object, so that is refused.
    if (Name == NAME_None)
        Name = MakeUniqueObjectName(Outer, Class);
    else if (UObject* Existing = FObjectInternals::FindChild(Outer, Name))
        appErrorf(TEXT("Cannot construct %s %s: the name is taken by %s"), Class->GetName(), *Name,
                  *Existing->GetFullName());

    FObjectInternals::FPendingInit Init{Class, Outer, Name, SetFlags};
    FObjectInternals::PendingInit() = &Init;
    UObject* Result;
    try
    {
        Result = Construct();
    }
    catch (...)
    {
        FObjectInternals::PendingInit() = nullptr;
        throw;
    }
    FObjectInternals::PendingInit() = nullptr;
    FObjectInternals::SetIdentity(Result, Class, Outer, Name, SetFlags);
    return Result;
    unguard;
}

FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
    check(Class);
    for (;;)
    {
        const FString Text = FString(Class->GetName()) + appItoa(FObjectInternals::NextUniqueNumber(Class));
        const FName Existing(*Text, FNAME_Find);
        if (Existing == NAME_None || !FObjectInternals::FindChild(Outer, Existing))
            return FName(*Text);
    }
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PkgName)
{
    guard(CreatePackage);
    const std::u16string Path(PkgName ? PkgName : TEXT(""));
    UObject* Outer = InOuter;
    for (size_t Start = 0;;)
    {
        const size_t Dot = Path.find(u'.', Start);
        const std::u16string Part = Path.substr(Start, Dot == std::u16string::npos ? Dot : Dot - Start);
        if (Part.empty())
            appErrorf(TEXT("Bad package name '%s'"), Path.c_str());
        const FName PartName(Part.c_str());
        UPackage* Package = Cast<UPackage>(FObjectInternals::FindChild(Outer, PartName));
        if (!Package)
            Package = static_cast<UPackage*>(StaticConstructObject(UPackage::StaticClass(), Outer, PartName));
        if (Dot == std::u16string::npos)
            return Package;
        Outer = Package;
        Start = Dot + 1;
    }
    unguard;
}

UPackage* GetTransientPackage()
{
    // Native, so that it outlives the exit purge with the pointer kept here.
    static UPackage* const Transient = []
    {
        UPackage* Package = CreatePackage(nullptr, TEXT("Transient"));
        Package->SetFlags(RF_Transient | RF_Native);
        Package->AddToRoot();
        return Package;
    }();
    return Transient;
}
