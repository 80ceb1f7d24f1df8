// The object table and an object's identity: every object holds one slot
// from its construction to its destruction; a deleted object leaves its slot
// empty until a later object takes it. Names, outers and classes answer the
// identity queries and the lookup of objects by path.
#include "ObjectInternals.h"

#include "CoreString.h"

namespace
{
// Maps every live object to a stable index and answers lookups by name from the same array. The
// UObject constructor fills a slot through TakeSlot, and the destructor nulls it and queues its
// index for reuse, so walks over the slots must expect null holes. Names are not indexed:
// FindChild scans the slots comparing name and outer, and Rename and StaticFindObject rely on that
// scan. DeleteIndexedObject runs ConditionalDestroy before the destructor gives up the slot.
struct FObjectTable
{
    TArray<UObject*> Slots;
    TArray<INT> FreeSlots; // emptied slots, the last freed taken first
};

// Made once and never freed: objects may still be deleted while the modules
// run their static destructors.
FObjectTable& Table()
{
    static FObjectTable* T = new FObjectTable;
    return *T;
}

// With three objects in slots 0 to 2, deleting the second queues index 1; the next object gets 1
// and the array stays three long.
INT TakeSlot(UObject* Obj)
{
    FObjectTable& T = Table();
    if (T.FreeSlots.Num() == 0)
        return T.Slots.AddItem(Obj);
    INT Slot = T.FreeSlots.Last();
    T.FreeSlots.Remove(T.FreeSlots.Num() - 1);
    T.Slots(Slot) = Obj;
    return Slot;
}
} // namespace

FObjectInternals::FPendingInit*& FObjectInternals::PendingInit()
{
    static FPendingInit* Pending = nullptr;
    return Pending;
}

UObject::UObject()
{
    Index = TakeSlot(this);
    FObjectInternals::FPendingInit*& Pending = FObjectInternals::PendingInit();
    if (Pending)
    {
        FObjectInternals::SetIdentity(this, Pending->Class, Pending->Outer, Pending->Name, Pending->Flags);
        // Pending refers to the shared pointer itself, so clearing it here keeps objects created
        // by derived constructors from taking this identity too.
        Pending = nullptr;
    }
}

UObject::~UObject()
{
    FObjectTable& T = Table();
    // The index is queued only while the slot still holds this object, so a slot owned by another
    // is never handed out.
    if (T.Slots.IsValidIndex(Index) && T.Slots(Index) == this)
    {
        T.Slots(Index) = nullptr;
        T.FreeSlots.AddItem(Index);
    }
}

INT UObject::GetObjectArrayNum()
{
    return Table().Slots.Num();
}

UObject* UObject::GetIndexedObject(INT Index)
{
    const TArray<UObject*>& Slots = Table().Slots;
    return Slots.IsValidIndex(Index) ? Slots(Index) : nullptr;
}

FString UObject::GetPathName() const
{
    FString Path = Outer ? Outer->GetPathName() + TEXT(".") : FString();
    return Path += GetName();
}

FString UObject::GetFullName() const
{
    FString Full(Class ? Class->GetName() : TEXT("None"));
    return Full + TEXT(" ") + GetPathName();
}

UBOOL UObject::IsA(UClass* SomeBase) const
{
    for (const UClass* C = Class; C; C = C->GetSuperClass())
        if (C == SomeBase)
            return 1;
    // A null base matches any object, which lets StaticFindObject take a null Class as "any
    // class".
    return SomeBase == nullptr;
}

UBOOL UObject::IsIn(UObject* SomeOuter) const
{
    for (const UObject* O = Outer; O; O = O->Outer)
        if (O == SomeOuter)
            return 1;
    return SomeOuter == nullptr;
}

void UObject::Rename(const TCHAR* NewName, UObject* NewOuter)
{
    guard(UObject::Rename);
    // A null NewOuter keeps the current outer; it does not move the object to the top level.
    UObject* TargetOuter = NewOuter ? NewOuter : Outer;
    FName Target = NewName && *NewName ? FName(NewName) : MakeUniqueObjectName(TargetOuter, Class);
    UObject* Existing = FObjectInternals::FindChild(TargetOuter, Target);
    // Finding the object itself is no conflict. The test precedes both assignments, so a refused
    // rename changes nothing.
    if (Existing && Existing != this)
        appErrorf(TEXT("Cannot rename %s to %s: the name is taken by %s"), *GetFullName(), *Target,
                  *Existing->GetFullName());
    Name = Target;
    Outer = TargetOuter;
    unguard;
}

void UObject::AddToRoot()
{
    SetFlags(RF_RootSet);
}

void UObject::RemoveFromRoot()
{
    ClearFlags(RF_RootSet);
}

void UObject::Destroy() {}

void UObject::ConditionalDestroy()
{
    if (ObjectFlags & RF_Destroyed)
        return;
    // Set before the call, so that a Destroy that leads back here returns at once instead of
    // recursing.
    SetFlags(RF_Destroyed);
    Destroy();
}

void UObject::Serialize(FArchive& Ar)
{
    Ar << Name;
    Ar << Outer;
    // The archive takes a UObject reference, so Class goes through a local and is written back in
    // case the archive replaced it. During the marking walk these references keep the name, outer
    // and class alive.
    UObject* ClassObject = Class;
    Ar << ClassObject;
    Class = static_cast<UClass*>(ClassObject);
}

void UObject::DeleteIndexedObject(INT Index)
{
    guard(UObject::DeleteIndexedObject);
    UObject* Obj = GetIndexedObject(Index);
    if (!Obj)
        return;
    Obj->ConditionalDestroy();
    // Destroy may have deleted it already.
    if (GetIndexedObject(Index) == Obj)
        delete Obj;
    unguard;
}

UObject* FObjectInternals::FindChild(UObject* Outer, FName Name)
{
    // A name that FNAME_Find does not know arrives as NAME_None and ends here without a scan.
    if (Name == NAME_None)
        return nullptr;
    for (UObject* Obj : Table().Slots)
        if (Obj && Obj->Name == Name && Obj->Outer == Outer)
            return Obj;
    return nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name)
{
    if (!Name || !*Name)
        return nullptr;
    const std::u16string Path(Name);
    if (InOuter == ANY_PACKAGE)
    {
        if (Path.find(u'.') == std::u16string::npos)
        {
            FName Wanted(Name, FNAME_Find);
            for (INT i = 0; Wanted != NAME_None && i < UObject::GetObjectArrayNum(); i++)
            {
                UObject* Obj = UObject::GetIndexedObject(i);
                if (Obj && Obj->GetFName() == Wanted && Obj->IsA(Class))
                    return Obj;
            }
            return nullptr;
        }
        InOuter = nullptr;
    }
    // Walk the path one component at a time from the given outer.
    UObject* Outer = InOuter;
    for (size_t Start = 0;;)
    {
        const size_t Dot = Path.find(u'.', Start);
        // For "Core.Group.Thing" the dots at 4 and 10 give "Core", "Group", then the rest from 11.
        // Only the last part is tested against Class; the earlier ones may be of any class.
        const std::u16string Part = Path.substr(Start, Dot == std::u16string::npos ? Dot : Dot - Start);
        UObject* Found = FObjectInternals::FindChild(Outer, FName(Part.c_str(), FNAME_Find));
        if (!Found)
            return nullptr;
        if (Dot == std::u16string::npos)
            return Found->IsA(Class) ? Found : nullptr;
        Outer = Found;
        Start = Dot + 1;
    }
}
