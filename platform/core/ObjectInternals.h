// What the parts of the object system share and nothing else sees: setting
// an object's identity, the construction in progress, the class registry
// and the children lookup.
#pragma once

#include "UObject.h"

#include <string>

struct FObjectInternals
{
    // The identity StaticConstructObject hands to the UObject constructor of
    // the object being made (consumed by the first UObject constructed).
    struct FPendingInit
    {
        UClass* Class;
        UObject* Outer;
        FName Name;
        DWORD Flags;
    };
    static FPendingInit*& PendingInit();

    static void SetIdentity(UObject* Obj, UClass* Class, UObject* Outer, FName Name, DWORD Flags)
    {
        Obj->Class = Class;
        Obj->Outer = Outer;
        Obj->Name = Name;
        Obj->ObjectFlags |= Flags;
    }
    static void SetClass(UObject* Obj, UClass* Class) { Obj->Class = Class; }
    static void SetOuter(UObject* Obj, UObject* Outer) { Obj->Outer = Outer; }
    static UClass::FConstructor GetConstructor(const UClass* C) { return C->Constructor; }
    static INT NextUniqueNumber(UClass* C) { return C->UniqueNameCount++; }
    static const FString& PackageOf(const UClass* C) { return C->PackageName; }

    // The direct child of Outer (a top-level object when Outer is null)
    // called Name, of any class.
    static UObject* FindChild(UObject* Outer, FName Name);

    // The class registry, keyed by "package.name" in lower case.
    static void RegisterClass(UClass* C);
    static void UnregisterClass(UClass* C);
    // Counts a package as loaded: it has registered classes, so its library
    // (if it has one) is not opened again.
    static void MarkPackageLoaded(const TCHAR* Package);
};

// Lower-case copy of an ASCII text (package and class names).
std::u16string FoldObjectName(const TCHAR* Text);
