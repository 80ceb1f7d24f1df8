// The client's incremental garbage collection: one marking call, then purges
// that destroy at most a few objects each, so that a collection can be spread
// over many frames.
#include "Core.h"

namespace
{
constexpr INT ObjectsPerPurge = 30;

// The pass in progress: the next slot of the object table to examine,
// walking down.
UBOOL bPurgeInProgress = 0;
INT PurgeIndex = 0;

bool ShouldPurge(const UObject* Obj)
{
    if (UObject::GIsExitPurge)
        return true;
    return (Obj->GetFlags() & RF_Unreachable) && !(Obj->GetFlags() & RF_Native);
}

// The table may have shrunk since the pass started.
UObject* SlotObject(INT Index)
{
    return Index < UObject::GetObjectArrayNum() ? UObject::GetIndexedObject(Index) : nullptr;
}

void PurgeObject(INT Index, UObject* Obj)
{
    Obj->ConditionalDestroy();
    if (SlotObject(Index) == Obj)
        delete Obj;
}

void PurgeUnreachableNames()
{
    for (INT i = 0; i < FName::GetMaxNames(); i++)
    {
        if (!FName::IsValidIndex(i))
            continue;
        DWORD Flags = FName(static_cast<EName>(i)).GetFlags();
        if ((Flags & RF_NameUnreachable) && !(Flags & RF_NameNative))
            FName::DeleteEntry(i);
    }
}
} // namespace

void UObject::CollectGarbage_ZkA(DWORD KeepFlags)
{
    MarkUnreachable(KeepFlags);
}

INT UObject::CollectGarbage_ZkB()
{
    if (!bPurgeInProgress)
    {
        PurgeIndex = GetObjectArrayNum() - 1;
        bPurgeInProgress = 1;
    }

    GIsGarbageCollecting = 1;
    INT Destroyed = 0;
    INT Index = PurgeIndex;
    for (; Index >= 0 && Destroyed < ObjectsPerPurge; Index--)
    {
        UObject* Obj = SlotObject(Index);
        if (Obj && ShouldPurge(Obj))
        {
            PurgeObject(Index, Obj);
            Destroyed++;
        }
    }
    GIsGarbageCollecting = 0;

    if (Index >= 0)
    {
        PurgeIndex = Index;
        return 1;
    }
    PurgeUnreachableNames();
    bPurgeInProgress = 0;
    return 0;
}
