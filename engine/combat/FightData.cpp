// The fight manager's own data files: the martial arts with their index
// and long-cooldown groups, the statuses, the strengthening ribbons and the
// skill books, with their lookups.
#include "combat/FZkFightMgr.h"

#include "combat/WogonBookScramble.h"

#include <cstdio>
#include <string>

// Loads the fight data tables from DataFolder and answers lookups on them by ID or by position.
// The loaders must run first: until then the lookups return null or a count of 0 rather than fail.
// The long-cooldown groups are derived from the arts, so they are rebuilt together with the art
// table. Books are kept as records in an array, while the other data stays inside table objects.
void FZkFightMgr::LoadWogonData()
{
    guard(FZkFightMgr::LoadWogonData);
    delete m_WogonDataTable;
    m_WogonDataTable = new WogonDataTable("wogon1.DAT", DataFolder);
    for (TArray<WORD>& Group : LongCoolDownGroups)
        Group.Empty();
    const INT Count = m_WogonDataTable->GetRecordAmount();
    for (INT Position = 0; Position < Count; Position++)
    {
        // Group numbers in the records start at 1 and the array at 0, so an art with LongCDGroup 3
        // goes into entry 2. Arts with 0 or a number above SkillCDGroup_MAX join no group.
        const WogonDataType* Art = m_WogonDataTable->At(static_cast<WORD>(Position));
        if (Art && Art->LongCDGroup >= 1 && Art->LongCDGroup <= SkillCDGroup_MAX)
            LongCoolDownGroups[Art->LongCDGroup - 1].AddItem(Art->WogonID);
    }
    unguard;
}

// The old books are dropped before the file is opened, so a failed open leaves the list empty.
// Pointers obtained from GetWogonBookData don't survive a reload.
void FZkFightMgr::LoadWogonBook()
{
    guard(FZkFightMgr::LoadWogonBook);
    WogonBooks.Empty();
    const std::string Path = std::string(DataFolder) + "Tz_Book.dat";
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
    {
        GNull->Logf(TEXT("Can not open Tz_Book.dat file!"));
        appDebugMessagef(TEXT("Open Tz_Book.dat error!"));
        return;
    }
    WogonBookType Book;
    // Only whole records are taken; a shorter remainder at the end of the file ends the loop
    // unused.
    while (std::fread(&Book, sizeof(Book), 1, File) == 1)
    {
        // Runs on the record before it is stored, so GetWogonBookData compares the BookID as this
        // call leaves it.
        ZkScrambleWogonBook(Book);
        WogonBooks.AddItem(Book);
    }
    std::fclose(File);
    unguard;
}

void FZkFightMgr::LoadStatusData(const char* FileName)
{
    m_StatusDataTable = new StatusDataTable(FileName, DataFolder);
}

void FZkFightMgr::LoadStrengthenRibbonData(const char* FileName)
{
    m_StrengthenRibbonTable = new StrengthenRibbonTable(FileName, DataFolder);
}

WogonDataType* FZkFightMgr::GetWogonData(WORD WogonID)
{
    return m_WogonDataTable ? m_WogonDataTable->Find(WogonID) : nullptr;
}

// Takes a position in the table, not an art ID; use it with GetWogonDataCount to walk through the
// arts.
WogonDataType* FZkFightMgr::GetWogonDataByIndex(WORD Position)
{
    return m_WogonDataTable ? m_WogonDataTable->At(Position) : nullptr;
}

INT FZkFightMgr::GetWogonDataCount() const
{
    return m_WogonDataTable ? m_WogonDataTable->GetRecordAmount() : 0;
}

// Classes 13 to 18 inclusive count; an unknown ID gives false.
bool FZkFightMgr::IsPetWogon(WORD WogonID)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    return Art && Art->Class >= 13 && Art->Class <= 18;
}

// Group is the number as the art records hold it, starting at 1; a number outside the range gives
// null, while a valid group without arts gives an empty array.
const TArray<WORD>* FZkFightMgr::GetLongCoolDownGroup(INT Group) const
{
    return Group >= 1 && Group <= SkillCDGroup_MAX ? &LongCoolDownGroups[Group - 1] : nullptr;
}

const StatusDataType* FZkFightMgr::GetStatusData(WORD StatusID) const
{
    return m_StatusDataTable ? m_StatusDataTable->GetRecordByID(StatusID) : nullptr;
}

bool FZkFightMgr::IsCanPauseCountDownStatus(WORD StatusID)
{
    return StatusID == 243 || StatusID == 217;
}

const StrengthenRibbonDataType* FZkFightMgr::GetStrengthenRibbonData(BYTE RibbonID) const
{
    // ID 0 is refused, which also keeps the first position tried below, RibbonID - 1, from being
    // negative.
    if (!RibbonID || !m_StrengthenRibbonTable)
        return nullptr;
    const INT Count = m_StrengthenRibbonTable->GetRecordAmount();
    // The ribbons usually lie at their ID's position or one before it.
    for (INT Position : {RibbonID - 1, static_cast<INT>(RibbonID)})
        if (Position < Count)
            if (const StrengthenRibbonDataType* R = m_StrengthenRibbonTable->GetRecordByIndex(BYTE(Position));
                R && R->RibbonID == RibbonID)
                return R;
    // Reached only when both guesses miss: for ID 5, when neither position 4 nor 5 holds ribbon 5.
    // The whole table is then searched and the first match wins.
    for (INT Position = 0; Position < Count; Position++)
        if (const StrengthenRibbonDataType* R = m_StrengthenRibbonTable->GetRecordByIndex(BYTE(Position));
            R && R->RibbonID == RibbonID)
            return R;
    return nullptr;
}

BYTE FZkFightMgr::GetStrengthenRibbonDataCount() const
{
    return m_StrengthenRibbonTable ? static_cast<BYTE>(m_StrengthenRibbonTable->GetRecordAmount()) : 0;
}

// Returns a pointer into the array itself; with duplicate IDs the book read first from the file is
// found.
const WogonBookType* FZkFightMgr::GetWogonBookData(WORD BookID) const
{
    for (const WogonBookType& Book : WogonBooks)
        if (Book.BookID == BookID)
            return &Book;
    return nullptr;
}
