// The name table: one per process, found by case-insensitive text. It lives
// in a function-local static so that names made during the static
// initialisation of any module find it ready.
#include "FName.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// The texts of the hard-coded names, in EName order.
const TCHAR* const HardcodedNames[] = {
    TEXT("None"),     TEXT("Log"),        TEXT("Init"),   TEXT("Exit"),     TEXT("Warning"),    TEXT("Error"),
    TEXT("Critical"), TEXT("Title"),      TEXT("Cmd"),    TEXT("Heading"),  TEXT("SubHeading"), TEXT("Debug"),
    TEXT("DevLoad"),  TEXT("DevGarbage"), TEXT("DevNet"), TEXT("DevAudio"), TEXT("ScriptLog"),
};
// Checks only the count. The constructor of FNameTable gives a text the slot of its position, so a
// new name must also go to the same place here and in EName.
static_assert(ARRAY_COUNT(HardcodedNames) == NAME_MaxHardcoded);

struct FNameEntry
{
    std::u16string Text;
    DWORD Flags = 0;
    bool bValid = false;
};

std::u16string FoldCase(const TCHAR* Text)
{
    std::u16string Key;
    for (; *Text; Text++)
        Key += appToLower(*Text);
    return Key;
}

class FNameTable
{
public:
    FNameTable()
    {
        // Nothing is in FreeSlots yet, so Add appends and slot i gets text i: "Warning", the fifth
        // text, gets slot 4, which is NAME_Warning.
        for (const TCHAR* Text : HardcodedNames)
            Add(Text, RF_NameNative);
    }

    INT Find(const TCHAR* Text) const
    {
        auto It = ByText.find(FoldCase(Text));
        return It == ByText.end() ? INDEX_NONE : It->second;
    }

    INT Add(const TCHAR* Text, DWORD Flags = 0)
    {
        INT Index;
        if (!FreeSlots.empty())
        {
            // A freed slot is reused before the table grows. An FName that still holds the old
            // index then reads as the new name.
            Index = FreeSlots.back();
            FreeSlots.pop_back();
        }
        else
        {
            Index = static_cast<INT>(Entries.size());
            Entries.emplace_back();
        }
        Entries[Index] = FNameEntry{Text, Flags, true};
        ByText[FoldCase(Text)] = Index;
        return Index;
    }

    void Delete(INT Index)
    {
        // The IsValid test also stops a second Delete of the same slot, which would put it in
        // FreeSlots twice and hand it to two names.
        if (Index < NAME_MaxHardcoded || !IsValid(Index))
            return;
        // The key is made from the entry's text, so this must come before the entry is cleared.
        ByText.erase(FoldCase(Entries[Index].Text.c_str()));
        Entries[Index] = FNameEntry();
        FreeSlots.push_back(Index);
    }

    bool IsValid(INT Index) const
    {
        return Index >= 0 && Index < static_cast<INT>(Entries.size()) && Entries[Index].bValid;
    }
    // The pointer is good only until the next Add, which may move the entries as the vector grows.
    FNameEntry* Entry(INT Index) { return IsValid(Index) ? &Entries[Index] : nullptr; }
    INT Num() const { return static_cast<INT>(Entries.size()); }

private:
    std::vector<FNameEntry> Entries;
    std::unordered_map<std::u16string, INT> ByText; // folded text -> slot
    std::vector<INT> FreeSlots;
};

FNameTable& Names()
{
    static FNameTable Table;
    return Table;
}
} // namespace

FName::FName(const TCHAR* Name, EFindName FindType) : Index(NAME_None)
{
    if (!Name || !*Name)
        return;
    // A known name keeps the spelling it was first added with: FName(TEXT("warning")) gets slot 4,
    // and its text stays "Warning".
    Index = Names().Find(Name);
    if (Index == INDEX_NONE)
        Index = FindType == FNAME_Add ? Names().Add(Name) : NAME_None;
}

const TCHAR* FName::operator*() const
{
    const FNameEntry* E = Names().Entry(Index);
    return E ? E->Text.c_str() : TEXT("None");
}

DWORD FName::GetFlags() const
{
    const FNameEntry* E = Names().Entry(Index);
    return E ? E->Flags : 0;
}

void FName::SetFlags(DWORD Flags) const
{
    if (FNameEntry* E = Names().Entry(Index))
        E->Flags |= Flags;
}

void FName::ClearFlags(DWORD Flags) const
{
    if (FNameEntry* E = Names().Entry(Index))
        E->Flags &= ~Flags;
}

bool FName::GetInitialized()
{
    Names();
    return true;
}

INT FName::GetMaxNames()
{
    // Deleted slots count too, so a walk up to this number must test each index with IsValidIndex.
    return Names().Num();
}

bool FName::IsValidIndex(INT Index)
{
    return Names().IsValid(Index);
}

void FName::DeleteEntry(INT Index)
{
    Names().Delete(Index);
}
