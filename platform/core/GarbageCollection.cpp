// Garbage collection by reachability: every object and name entry is marked
// unreachable, the marks are cleared on everything the roots reach through
// the objects' Serialize, and what stays marked (and is not native) goes.
#include "ObjectInternals.h"

#include "CoreApp.h"

#include <bit>

UBOOL UObject::GIsExitPurge = 0;

namespace
{
static_assert(sizeof(FName) == sizeof(INT), "a name is its table index");

FName NameAt(INT Index)
{
    return std::bit_cast<FName>(Index);
}

// The marking walk. An object reached for the first time loses its mark and
// waits on a stack until its own references are walked, so that long chains
// of references need no deep recursion.
class FArchiveTagUsed : public FArchive
{
public:
    FArchive& operator<<(UObject*& Obj) override
    {
        Reach(Obj);
        return *this;
    }
    FArchive& operator<<(FName& N) override
    {
        N.ClearFlags(RF_NameUnreachable);
        return *this;
    }
    void Reach(UObject* Obj)
    {
        if (Obj && (Obj->GetFlags() & RF_Unreachable))
        {
            Obj->ClearFlags(RF_Unreachable);
            Pending.AddItem(Obj);
        }
    }
    void WalkPending()
    {
        while (Pending.Num())
        {
            UObject* Obj = Pending.Last();
            Pending.Remove(Pending.Num() - 1);
            Obj->Serialize(*this);
        }
    }

private:
    TArray<UObject*> Pending;
};

bool IsGarbage(const UObject* Obj)
{
    return Obj && (Obj->GetFlags() & (RF_Unreachable | RF_Native)) == RF_Unreachable;
}

struct FCollectingScope
{
    FCollectingScope() { GIsGarbageCollecting = 1; }
    ~FCollectingScope() { GIsGarbageCollecting = 0; }
};

void DeleteUnreachableNames()
{
    for (INT i = 0; i < FName::GetMaxNames(); i++)
        if (FName::IsValidIndex(i) &&
            (NameAt(i).GetFlags() & (RF_NameUnreachable | RF_NameNative)) == RF_NameUnreachable)
            FName::DeleteEntry(i);
}
} // namespace

void UObject::MarkUnreachable(DWORD KeepFlags)
{
    guard(UObject::MarkUnreachable);
    const INT Num = GetObjectArrayNum();
    for (INT i = 0; i < Num; i++)
        if (UObject* Obj = GetIndexedObject(i))
            Obj->SetFlags(RF_Unreachable);
    for (INT i = 0; i < FName::GetMaxNames(); i++)
        if (FName::IsValidIndex(i))
            NameAt(i).SetFlags(RF_NameUnreachable);

    FArchiveTagUsed Ar;
    const DWORD RootFlags = (RF_RootSet | RF_Native | KeepFlags) & ~RF_Unreachable;
    for (INT i = 0; i < Num; i++)
    {
        UObject* Obj = GetIndexedObject(i);
        if (Obj && (Obj->GetFlags() & RootFlags))
            Ar.Reach(Obj);
    }
    Ar.WalkPending();
    unguard;
}

void UObject::CollectGarbage(DWORD KeepFlags)
{
    guard(UObject::CollectGarbage);
    MarkUnreachable(KeepFlags);
    FCollectingScope Collecting;
    // Every doomed object is destroyed before any is deleted, so that Destroy
    // may still look at the others.
    for (INT i = 0; i < GetObjectArrayNum(); i++)
        if (UObject* Obj = GetIndexedObject(i); IsGarbage(Obj))
            Obj->ConditionalDestroy();
    for (INT i = 0; i < GetObjectArrayNum(); i++)
        if (IsGarbage(GetIndexedObject(i)))
            DeleteIndexedObject(i);
    DeleteUnreachableNames();
    unguard;
}

void UObject::StaticExit()
{
    guard(UObject::StaticExit);
    GIsExitPurge = 1;
    FCollectingScope Collecting;
    for (INT i = 0; i < GetObjectArrayNum(); i++)
        if (UObject* Obj = GetIndexedObject(i))
            Obj->ConditionalDestroy();
    for (INT i = 0; i < GetObjectArrayNum(); i++)
        if (UObject* Obj = GetIndexedObject(i); Obj && !(Obj->GetFlags() & RF_Native))
            DeleteIndexedObject(i);
    unguard;
}
