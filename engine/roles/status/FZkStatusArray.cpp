/*
 * Keeps a role's statuses in one array, the good ones first and the bad ones after them, with
 * GoodCount as the border. A second table maps the server's index to a position in that array, so
 * each insertion or removal that moves entries must also adjust the table. A counter for each kind
 * answers kind queries without a search. The good and bad views hold no entries of their own: they
 * read the array they point to, the bad one shifted by GoodCount. Definitions come from the fight
 * manager, and without one nothing can be added or removed.
 */
#include "roles/status/FZkStatusArray.h"

#include "combat/FZkFightMgr.h"
#include "combat/StatusDataType.h"
#include "game/manager/ZkGame.h"

#include <cstring>

namespace
{
const Status NoStatus{};

// Any other value of GoodBadType counts as good and goes into the front part.
bool IsBad(const StatusDataType& Data)
{
    return Data.GoodBadType == SGB_Bad;
}

// A definition that takes part in the medicine-group test.
bool IsSimMedicine(const StatusDataType& Data)
{
    return Data.bSimMedicine != 0 && Data.MedicineTestA == 0 && Data.MedicineTestB == 3;
}
} // namespace

FZkStatusArray::FZkStatusArray() : StatusList{}, StatusCount(0), GoodCount(0), KindCount{}
{
    for (BYTE& Entry : ServerIndexTable)
        Entry = NO_POSITION;
}

const StatusDataType* FZkStatusArray::GetStatusData(WORD StatusID)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight ? Fight->GetStatusData(StatusID) : nullptr;
}

// Finds the earliest position, so with duplicates the one nearest the front is meant.
INT FZkStatusArray::FindFirst(WORD StatusID) const
{
    for (INT i = 0; i < StatusCount; i++)
        if (StatusList[i].StatusID == StatusID)
            return i;
    return INDEX_NONE;
}

bool FZkStatusArray::AddStatus(WORD StatusID, FLOAT Time, DWORD Param1, DWORD Param2, DWORD Param3,
                               BYTE ServerIndex)
{
    guard(FZkStatusArray::AddStatus);
    const StatusDataType* Data = GetStatusData(StatusID);
    if (!Data || StatusCount >= MAX_STATUS)
        return false;
    // The server counts from 1 and the table from 0, so index 5 is stored as 4. Index 0 means none
    // was given: it is stored as 0 too, but writes no table entry below.
    const BYTE Stored = ServerIndex ? static_cast<BYTE>(ServerIndex - 1) : 0;
    if (Stored >= MAX_STATUS)
        return false;
    // Counted before the entry goes in, and not taken back below.
    if (Data->Kind < KIND_COUNT)
        KindCount[Data->Kind]++;
    // Asked before the entry goes in, or the answer would be true every time. A status already
    // present is not merged; it gets a second entry.
    const bool bWasIn = IsInStatus(StatusID);

    INT Position = StatusCount;
    if (!IsBad(*Data))
    {
        // The bad entries move up one to make room at the end of the good
        // ones; the index table follows them.
        for (INT i = StatusCount - 1; i >= GoodCount; i--)
        {
            StatusList[i + 1] = StatusList[i];
            ServerIndexTable[StatusList[i + 1].ServerIndex]++;
        }
        Position = GoodCount++;
    }
    StatusList[Position] = Status{StatusID, Time, Time, Param1, Param2, Param3, Stored, 0};
    if (ServerIndex)
        ServerIndexTable[Stored] = static_cast<BYTE>(Position);
    StatusCount++;
    return bWasIn;
    unguard;
}

// Closes the gap by moving later entries down one and lowering their table positions: removing
// position 1 of 4 moves 2 and 3 to 1 and 2. The removed entry's own table slot is left to the
// caller. An entry whose definition cannot be found stays.
void FZkStatusArray::RemoveStatusByIndex(INT Position)
{
    if (Position < 0 || Position >= StatusCount)
        return;
    const StatusDataType* Data = GetStatusData(StatusList[Position].StatusID);
    if (!Data)
        return;
    // Uses the same test as AddStatus, so each entry is taken off the counter it was added to.
    if (Data->Kind < KIND_COUNT)
        KindCount[Data->Kind]--;
    if (!IsBad(*Data))
        GoodCount--;
    StatusCount--;
    for (INT i = Position; i < StatusCount; i++)
    {
        StatusList[i] = StatusList[i + 1];
        ServerIndexTable[StatusList[i].ServerIndex]--;
    }
}

// Index 0 removes the first entry with the ID; a server index goes through the table. The result
// tells whether the ID is still present, which is true when a duplicate remains.
bool FZkStatusArray::RemoveStatus(WORD StatusID, BYTE ServerIndex)
{
    guard(FZkStatusArray::RemoveStatus);
    if (ServerIndex > MAX_STATUS)
        return false;
    if (ServerIndex == 0)
        RemoveStatusByIndex(FindFirst(StatusID));
    else
    {
        const INT i = ServerIndex - 1;
        const INT Cached = ServerIndexTable[i];
        // The cached position is trusted only if it lies within the list and holds the expected
        // ID.
        if (Cached < StatusCount && StatusList[Cached].StatusID == StatusID)
        {
            RemoveStatusByIndex(Cached);
            ServerIndexTable[i] = NO_POSITION;
        }
        else
        {
            // The cache is stale: the first entry of the ID goes, and its own
            // table entry with it.
            const INT First = FindFirst(StatusID);
            if (First != INDEX_NONE)
            {
                // Read before the removal, which moves the next entry into this position.
                const BYTE Stored = StatusList[First].ServerIndex;
                RemoveStatusByIndex(First);
                ServerIndexTable[Stored] = NO_POSITION;
            }
        }
    }
    return IsInStatus(StatusID);
    unguard;
}

// The old entries stay in memory, but with both counts at zero no lookup reaches them.
void FZkStatusArray::ClearStatus()
{
    for (BYTE& Entry : ServerIndexTable)
        Entry = NO_POSITION;
    for (BYTE& Count : KindCount)
        Count = 0;
    StatusCount = 0;
    GoodCount = 0;
}

// List, table and counters are copied together because the table holds positions in the list. A
// null source leaves this array as it was.
void FZkStatusArray::Clone(FZkStatusArray* Source)
{
    if (!Source)
        return;
    std::memcpy(StatusList, Source->StatusList, sizeof(StatusList));
    std::memcpy(ServerIndexTable, Source->ServerIndexTable, sizeof(ServerIndexTable));
    std::memcpy(KindCount, Source->KindCount, sizeof(KindCount));
    StatusCount = Source->StatusCount;
    GoodCount = Source->GoodCount;
}

void FZkStatusArray::Tick(FLOAT DeltaSeconds)
{
    for (INT i = 0; i < StatusCount; i++)
    {
        Status& Entry = StatusList[i];
        if (Entry.bPaused)
            continue;
        // The time stops at zero: 0.05 s left and a 0.1 s frame give 0, not -0.05. An entry at
        // zero stays in the list until it is removed by a separate call.
        Entry.RemainTime = Entry.RemainTime > DeltaSeconds ? Entry.RemainTime - DeltaSeconds : 0.f;
    }
}

BYTE FZkStatusArray::GetStatusCount()
{
    return StatusCount;
}

// Returns a copy, so changing the result does not change the list; a position outside it gives the
// empty status.
Status FZkStatusArray::GetStatus(INT Position)
{
    if (Position < 0 || Position >= StatusCount)
        return NoStatus;
    return StatusList[Position];
}

Status FZkStatusArray::GetStatusByID(WORD StatusID)
{
    const INT i = FindFirst(StatusID);
    return i == INDEX_NONE ? NoStatus : StatusList[i];
}

bool FZkStatusArray::IsInStatus(WORD StatusID)
{
    return FindFirst(StatusID) != INDEX_NONE;
}

bool FZkStatusArray::IsInStatusKind(EStatusKind Kind)
{
    return Kind >= 0 && Kind < KIND_COUNT && KindCount[Kind] != 0;
}

// Sets the remaining time of all entries with the ID, duplicates included.
void FZkStatusArray::SetStatusTime(WORD StatusID, FLOAT Time)
{
    if (StatusID == 0)
        return;
    for (INT i = 0; i < StatusCount; i++)
        if (StatusList[i].StatusID == StatusID)
            StatusList[i].RemainTime = Time;
}

void FZkStatusArray::SetPauseCountDown(WORD StatusID, bool bPause)
{
    if (StatusID == 0)
        return;
    for (INT i = 0; i < StatusCount; i++)
        if (StatusList[i].StatusID == StatusID)
            StatusList[i].bPaused = bPause ? 1 : 0;
}

// Tells whether a medicine like the asked one is already at work. The asked status must pass the
// medicine test itself; then an entry matches by sharing its group or by having the same ID.
bool FZkStatusArray::IsSimMedStatusExist(WORD StatusID)
{
    const StatusDataType* Asked = GetStatusData(StatusID);
    if (!Asked || !IsSimMedicine(*Asked))
        return false;
    const BYTE Group = Asked->MedicineGroup;
    for (INT i = 0; i < StatusCount; i++)
    {
        const StatusDataType* Data = GetStatusData(StatusList[i].StatusID);
        if (!Data || !Data->bSimMedicine)
            continue;
        // Group 0 means no group: two such medicines do not match each other unless their IDs are
        // equal.
        if ((IsSimMedicine(*Data) && Data->MedicineGroup == Group && Group != 0) ||
            Data->StatusID == StatusID)
            return true;
    }
    return false;
}

BYTE FZkGoodStatusArray::GetStatusCount()
{
    return SourceArray ? SourceArray->GoodCount : 0;
}

Status FZkGoodStatusArray::GetStatus(INT Position)
{
    if (!SourceArray || Position < 0 || Position >= GetStatusCount())
        return Status{};
    return SourceArray->GetStatus(Position);
}

bool FZkGoodStatusArray::IsInStatus(WORD StatusID)
{
    return SourceArray && SourceArray->IsInStatus(StatusID);
}

void FZkGoodStatusArray::SetPauseCountDown(WORD StatusID, bool bPause)
{
    if (SourceArray)
        SourceArray->SetPauseCountDown(StatusID, bPause);
}

BYTE FZkBadStatusArray::GetStatusCount()
{
    // With five entries of which three are good, the bad view counts two.
    return SourceArray ? static_cast<BYTE>(SourceArray->StatusCount - SourceArray->GoodCount) : 0;
}

Status FZkBadStatusArray::GetStatus(INT Position)
{
    if (!SourceArray || Position < 0 || Position >= GetStatusCount())
        return Status{};
    // Past the good entries: with three of them, bad position 0 is position 3 of the array.
    return SourceArray->GetStatus(Position + SourceArray->GoodCount);
}

bool FZkBadStatusArray::IsInStatus(WORD StatusID)
{
    return SourceArray && SourceArray->IsInStatus(StatusID);
}

void FZkBadStatusArray::SetPauseCountDown(WORD StatusID, bool bPause)
{
    if (SourceArray)
        SourceArray->SetPauseCountDown(StatusID, bPause);
}
