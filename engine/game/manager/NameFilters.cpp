// The forbidden words of chat and the forbidden names of roles and guilds:
// their two list files, the masking of chat texts and the checks of names.
#include "game/manager/FZkGameMgr.h"

#include "game/hooks/BaseGUIController.h"

#include <cstdio>
#include <cstring>

namespace
{
// Reads a list file: a 32-bit count, then records of RecordSize bytes, each
// a zero-terminated Big5 text stored reversed. Entries are converted and
// upper-cased; empty ones and those Keep refuses are left out, and no more
// than MaxEntries are kept whatever the file's count says.
template <INT RecordSize, class KeepFn>
INT LoadList(const char* Path, TCHAR (*Entries)[RecordSize], INT MaxEntries, KeepFn Keep)
{
    FILE* File = appFopen(Path, "rb");
    if (!File)
        return 0;
    INT Count = 0;
    INT Used = 0;
    if (fread(&Count, sizeof(Count), 1, File) != 1)
        Count = 0;
    for (INT i = 0; i < Count && Used < MaxEntries; i++)
    {
        BYTE Record[RecordSize + 1] = {};
        if (fread(Record, RecordSize, 1, File) != 1)
            break;
        FZkGameMgr::DataEnDeCode(Record, RecordSize);
        TCHAR* Entry = Entries[Used];
        winToUNICODE(Entry, reinterpret_cast<const ANSICHAR*>(Record), RecordSize);
        for (TCHAR* C = Entry; *C; C++)
            *C = appToUpper(*C);
        if (Entry[0] && Keep(Entry))
            Used++;
        else
            Entry[0] = 0;
    }
    fclose(File);
    return Used;
}

// A word made only of '*' would be found again in its own masking.
bool IsMaskable(const TCHAR* Word)
{
    for (const TCHAR* C = Word; *C; C++)
        if (*C != '*')
            return true;
    return false;
}

TCHAR* StaticCopy(const TCHAR* Text)
{
    TCHAR* Result = appStaticString1024();
    appStrncpy(Result, Text, STATIC_STRING_SIZE);
    return Result;
}

void ToUpper(TCHAR* Text)
{
    for (TCHAR* C = Text; *C; C++)
        *C = appToUpper(*C);
}
} // namespace

void FZkGameMgr::LoadDirtyWords()
{
    guard(FZkGameMgr::LoadDirtyWords);
    DirtyWordCount =
        LoadList<DIRTY_WORD_LEN>("..\\Data\\DirtyWords.dws", DirtyWords, MAX_DIRTY_WORDS, IsMaskable);
    unguard;
}

void FZkGameMgr::LoadDirtyNames()
{
    guard(FZkGameMgr::LoadDirtyNames);
    DirtyNameCount = LoadList<DIRTY_NAME_LEN>("..\\Data\\CDirtyNames.dws", DirtyNames, MAX_DIRTY_NAMES,
                                              [](const TCHAR*) { return true; });
    unguard;
}

TCHAR* FZkGameMgr::MaskDirtyWords(const TCHAR* Text, bool& Found)
{
    guard(FZkGameMgr::MaskDirtyWords);
    Found = false;
    TCHAR* Result = TransferHoloAlphabetToHalf(Text);
    if (!Result[0])
        return Result;
    TCHAR Search[STATIC_STRING_SIZE];
    appStrncpy(Search, Result, STATIC_STRING_SIZE);
    ToUpper(Search);
    for (INT i = 0; i < DirtyWordCount; i++)
    {
        const TCHAR* Word = DirtyWords[i];
        const INT Length = appStrlen(Word);
        if (!Length || !IsMaskable(Word))
            continue;
        while (const TCHAR* At = appStrstr(Search, Word))
        {
            Found = true;
            const INT Start = static_cast<INT>(At - Search);
            for (INT c = Start; c < Start + Length; c++)
                Search[c] = Result[c] = '*';
        }
    }
    return Result;
    unguard;
}

namespace
{
// A Big5 name as the filters compare it: wide, half width, upper case.
TCHAR* ComparableName(FZkGameMgr& Mgr, const char* Name)
{
    TCHAR Wide[STATIC_STRING_SIZE];
    winToUNICODE(Wide, Name ? Name : "", STATIC_STRING_SIZE);
    TCHAR* Result = Mgr.TransferHoloAlphabetToHalf(Wide);
    ToUpper(Result);
    return Result;
}
} // namespace

TCHAR* FZkGameMgr::CheckDirtyNames(const char* Name)
{
    guard(FZkGameMgr::CheckDirtyNames);
    const TCHAR* Converted = ComparableName(*this, Name);
    if (GGUIController)
        if (TCHAR* Answer = GGUIController->CheckDirtyName(Converted))
            return Answer;
    const INT NameLength = appStrlen(Converted);
    for (INT i = 0; i < DirtyNameCount; i++)
    {
        const TCHAR* Dirty = DirtyNames[i];
        const INT DirtyLength = appStrlen(Dirty);
        if (!DirtyLength)
            continue;
        const bool bFound = DirtyLength <= NameLength ? appStrstr(Converted, Dirty) != nullptr
                                                      : appStrstr(Dirty, Converted) != nullptr;
        if (bFound)
            return StaticCopy(Dirty);
    }
    return nullptr;
    unguard;
}

TCHAR* FZkGameMgr::CheckDirtyNameRQ(const char* Name)
{
    guard(FZkGameMgr::CheckDirtyNameRQ);
    TCHAR* Converted = ComparableName(*this, Name);
    for (INT i = 0; i < DirtyNameCount; i++)
        if (DirtyNames[i][0] && appStrstr(Converted, DirtyNames[i]))
            return Converted;
    return nullptr;
    unguard;
}

bool FZkGameMgr::NameIsValid(char* Name)
{
    guard(FZkGameMgr::NameIsValid);
    if (!Name)
        return true;
    if (CheckDirtyNameRQ(Name))
        return false;
    for (const BYTE* C = reinterpret_cast<const BYTE*>(Name); *C; C++)
    {
        const bool bAlnum = (*C >= '0' && *C <= '9') || (*C >= 'A' && *C <= 'Z') || (*C >= 'a' && *C <= 'z');
        if (bAlnum)
            continue;
        if (*C < 0x81 || *C > 0xFE)
            return false;
        const BYTE Trail = C[1];
        if (!((Trail >= 0x40 && Trail <= 0x7E) || (Trail >= 0xA1 && Trail <= 0xFE)))
            return false; // also a lead byte at the end
        C++;
    }
    return true;
    unguard;
}
