// The engine's names: one case-insensitive table of texts, each with flags
// (the suppression flag of a log category lives there). The hard-coded names
// of EName hold the first slots, carry the native flag and are never deleted;
// a slot freed by DeleteEntry is invalid until a new name takes it.
#pragma once

#include "FString.h"

// Hard-coded names, in table order. Its type is fixed, so that any name
// index may be held as an EName, as the name table's walks do.
enum EName : INT
{
    NAME_None = 0,
    NAME_Log,
    NAME_Init,
    NAME_Exit,
    NAME_Warning,
    NAME_Error,
    NAME_Critical,
    NAME_Title,
    NAME_Cmd,
    NAME_Heading,
    NAME_SubHeading,
    NAME_Debug,
    NAME_DevLoad,
    NAME_DevGarbage,
    NAME_DevNet,
    NAME_DevAudio,
    NAME_ScriptLog,
    NAME_MaxHardcoded
};

enum EFindName
{
    FNAME_Find,
    FNAME_Add
};

// Flags of a name entry (the unreachable and native flags serve the
// collection of unused names).
enum ENameFlags : DWORD
{
    RF_Suppress = 0x00001000,
    RF_NameUnreachable = 0x00000002,
    RF_NameNative = 0x04000000,
};

class CORE_API FName
{
public:
    FName(EName N = NAME_None) : Index(N) {}
    // Finds or adds Name; with FNAME_Find an unknown name gives NAME_None.
    FName(const TCHAR* Name, EFindName Find = FNAME_Add);

    // The text; "None" for a deleted slot.
    const TCHAR* operator*() const;
    INT GetIndex() const { return Index; }
    DWORD GetFlags() const;
    void SetFlags(DWORD Flags) const;
    void ClearFlags(DWORD Flags) const;
    bool operator==(const FName& O) const { return Index == O.Index; }
    bool operator!=(const FName& O) const { return Index != O.Index; }
    bool operator==(EName N) const { return Index == N; }
    bool operator!=(EName N) const { return Index != N; }

    // The table is built on first use (also during static initialisation),
    // so it is always initialised once asked.
    static bool GetInitialized();
    // The number of slots, deleted ones included.
    static INT GetMaxNames();
    // Whether Index is a slot holding a name (not deleted, not past the end).
    static bool IsValidIndex(INT Index);
    // Frees a slot; hard-coded and invalid slots are left alone.
    static void DeleteEntry(INT Index);

private:
    INT Index;
};

inline DWORD GetTypeHash(const FName N)
{
    return static_cast<DWORD>(N.GetIndex());
}
