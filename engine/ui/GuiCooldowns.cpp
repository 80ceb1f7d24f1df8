// The model's copy of the running cooldowns: six common groups that block a
// whole class of actions, and the list of single items and martial arts,
// so that a use can be refused before it is asked of the server and the
// pages can draw the 60-picture cooldown clocks.
#include "ui/FZkGUIDataMgr.h"

#include "ui/CooldownClock.h"

#include <cstring>
#include <new>

namespace
{
// Has to pass before a group array is indexed: the arrays hold ECCD_MAX entries, so ECCD_MAX
// itself is already out of range.
bool IsCommonGroup(INT Kind)
{
    return Kind >= 0 && Kind < ECCD_MAX;
}

// Groups whose length is given in milliseconds.
bool IsMillisecondGroup(INT Kind)
{
    return Kind == ECCD_Wugon || Kind == ECCD_PetWugon || Kind == ECCD_PetMedicine;
}

// The arrays are reached through pointers, so the byte count comes from the element type and
// ECCD_MAX. A FLOAT of zero bytes is 0.0.
template <typename T> void ZeroGroups(T* Values)
{
    std::memset(Values, 0, sizeof(T) * ECCD_MAX);
}

// The four arrays count as present only together, because each allocation can fail by itself and
// leave a null pointer. The group methods below then do nothing or report no cooldown.
bool HasCommonCD(const FZkGUIDataMgr& Data)
{
    return Data.CommonCDElapsed && Data.CommonCDTotal && Data.CommonCDTexIndex && Data.CommonCDActive;
}

// The ID table of a list kind, or null for any other kind.
template <typename Model> auto CDTableOf(Model& Data, CDTIME_KIND Kind)
{
    // The model's type is a template parameter so that const methods get a const table and the
    // others a writable one.
    return Kind == CDTIME_Item ? &Data.ItemCDTable : Kind == CDTIME_Wugon ? &Data.WugonCDTable : nullptr;
}

// The list entry of a running pair, or null.
const CDStruct* RunningCD(const FZkGUIDataMgr& Data, CDTIME_KIND Kind, WORD ID)
{
    // Position is 0 both for the first list entry and for an ID that is not running, so Running
    // has to be tested first.
    const auto* Table = CDTableOf(Data, Kind);
    if (!Table || !Table->Running[ID] || !Data.CDList.IsValidIndex(Table->Position[ID]))
        return nullptr;
    return &Data.CDList(Table->Position[ID]);
}
} // namespace

// Frees earlier arrays first, so a repeated call leaks nothing; the pointers must be null or owned
// by then. The new numbers start uninitialised, and the closing clear sets them to zero.
void FZkGUIDataMgr::InitializeCommonCD()
{
    guard(FZkGUIDataMgr::InitializeCommonCD);
    DeleteAllCommonCD();
    CommonCDElapsed = new (std::nothrow) FLOAT[ECCD_MAX];
    CommonCDTotal = new (std::nothrow) FLOAT[ECCD_MAX];
    CommonCDTexIndex = new (std::nothrow) BYTE[ECCD_MAX];
    CommonCDActive = new (std::nothrow) BYTE[ECCD_MAX];
    ClearAllCommonCD();
    unguard;
}

// The pointers are nulled so that a second call deletes nothing twice and HasCommonCD is false
// until the next InitializeCommonCD.
void FZkGUIDataMgr::DeleteAllCommonCD()
{
    guard(FZkGUIDataMgr::DeleteAllCommonCD);
    delete[] CommonCDElapsed;
    delete[] CommonCDTotal;
    delete[] CommonCDTexIndex;
    delete[] CommonCDActive;
    CommonCDElapsed = nullptr;
    CommonCDTotal = nullptr;
    CommonCDTexIndex = nullptr;
    CommonCDActive = nullptr;
    unguard;
}

void FZkGUIDataMgr::ClearAllCommonCD()
{
    guard(FZkGUIDataMgr::ClearAllCommonCD);
    if (!HasCommonCD(*this))
        return;
    ZeroGroups(CommonCDElapsed);
    ZeroGroups(CommonCDTotal);
    ZeroGroups(CommonCDTexIndex);
    ZeroGroups(CommonCDActive);
    unguard;
}

void FZkGUIDataMgr::ClearCommonCD(ECOMMONCDTIME_KIND Kind)
{
    guard(FZkGUIDataMgr::ClearCommonCD);
    if (!HasCommonCD(*this) || !IsCommonGroup(Kind))
        return;
    CommonCDElapsed[Kind] = 0.f;
    CommonCDTotal[Kind] = 0.f;
    CommonCDTexIndex[Kind] = 0;
    CommonCDActive[Kind] = 0;
    unguard;
}

// Stores the length in seconds and marks the group running: 1500 becomes 1.5 for ECCD_Wugon but
// stays 1500 for a group counted in seconds. The elapsed time is not touched, so a group still
// running keeps it against the new length.
void FZkGUIDataMgr::SetInitialCommonCD(ECOMMONCDTIME_KIND Kind, INT Value)
{
    guard(FZkGUIDataMgr::SetInitialCommonCD);
    if (!HasCommonCD(*this) || !IsCommonGroup(Kind))
        return;
    CommonCDTotal[Kind] = IsMillisecondGroup(Kind) ? Value * 0.001f : static_cast<FLOAT>(Value);
    CommonCDActive[Kind] = 1;
    unguard;
}

bool FZkGUIDataMgr::GetbCommonCDActived(ECOMMONCDTIME_KIND Kind) const
{
    return HasCommonCD(*this) && IsCommonGroup(Kind) && CommonCDActive[Kind] != 0;
}

// Leaves both outputs as they were when the group or the arrays are not valid, so a caller must
// give them a value first.
void FZkGUIDataMgr::GetCommonCD(ECOMMONCDTIME_KIND Kind, FLOAT& Total, FLOAT& Elapsed) const
{
    if (!HasCommonCD(*this) || !IsCommonGroup(Kind))
        return;
    Total = CommonCDTotal[Kind];
    Elapsed = CommonCDElapsed[Kind];
}

BYTE FZkGUIDataMgr::GetCommonCDTexIndex(ECOMMONCDTIME_KIND Kind) const
{
    return HasCommonCD(*this) && IsCommonGroup(Kind) ? CommonCDTexIndex[Kind] : 0;
}

void FZkGUIDataMgr::TickCommonCD(FLOAT Delta)
{
    guard(FZkGUIDataMgr::TickCommonCD);
    if (!HasCommonCD(*this))
        return;
    for (INT Kind = 0; Kind < ECCD_MAX; Kind++)
    {
        if (!CommonCDActive[Kind])
            continue;
        CommonCDElapsed[Kind] += Delta;
        const FLOAT Total = CommonCDTotal[Kind];
        // With a total of 2 and 0.5 elapsed, the picture is chosen from 1.5 seconds left. A group
        // exactly at its total still runs for this tick; one past it, or with no positive total,
        // is cleared and never reaches CooldownPicture.
        if (Total >= CommonCDElapsed[Kind] && Total > 0.f)
            CommonCDTexIndex[Kind] = CooldownPicture(Total - CommonCDElapsed[Kind], Total, 59.f);
        else
            ClearCommonCD(static_cast<ECOMMONCDTIME_KIND>(Kind));
    }
    unguard;
}

// A pair that is already running keeps its first entry: a second add is dropped and does not
// restart the time.
void FZkGUIDataMgr::AddCDTime(const CDStruct& Entry)
{
    guard(FZkGUIDataMgr::AddCDTime);
    auto* Table = CDTableOf(*this, Entry.Kind);
    // Positions are words: a list that holds one per word is full.
    if (!Table || Table->Running[Entry.ID] || CDList.Num() > 0xFFFF)
        return;
    Table->Running[Entry.ID] = 1;
    // The index of the new entry is its position. The check above limits it to 65535, so the cast
    // loses nothing.
    Table->Position[Entry.ID] = static_cast<WORD>(CDList.AddItem(Entry));
    unguard;
}

void FZkGUIDataMgr::RemoveCDTime(CDTIME_KIND, WORD Position)
{
    guard(FZkGUIDataMgr::RemoveCDTime);
    if (!CDList.IsValidIndex(Position))
        return;
    // Every entry is looked up by its own kind, so a caller's wrong kind
    // cannot leave a pair marked running without an entry.
    const CDStruct& Gone = CDList(Position);
    if (auto* Table = CDTableOf(*this, Gone.Kind))
    {
        Table->Running[Gone.ID] = 0;
        Table->Position[Gone.ID] = 0;
    }
    // Gone refers into the list, so its table marks had to be cleared before this removal shifts
    // the entries.
    CDList.Remove(Position);
    // The entries behind the removed one have moved down by one, and their stored positions must
    // follow. After removing position 0 from A, B, C, the tables must say 0 for B and 1 for C.
    for (INT i = Position; i < CDList.Num(); i++)
        if (auto* Table = CDTableOf(*this, CDList(i).Kind))
            Table->Position[CDList(i).ID] = static_cast<WORD>(i);
    unguard;
}

// Acts on CDTIME_Wugon alone; a call for an item changes nothing.
void FZkGUIDataMgr::RemoveCDTimeByID(CDTIME_KIND Kind, WORD ID)
{
    guard(FZkGUIDataMgr::RemoveCDTimeByID);
    if (Kind == CDTIME_Wugon && WugonCDTable.Running[ID])
        RemoveCDTime(Kind, WugonCDTable.Position[ID]);
    unguard;
}

// The list and the tables must be emptied together. A Running mark without an entry would keep
// CheckCD true, and AddCDTime would refuse that ID from then on.
void FZkGUIDataMgr::ClearCDTime()
{
    guard(FZkGUIDataMgr::ClearCDTime);
    CDList.Empty();
    InitialCDTime();
    unguard;
}

void FZkGUIDataMgr::InitialCDTime()
{
    std::memset(&ItemCDTable, 0, sizeof(ItemCDTable));
    std::memset(&WugonCDTable, 0, sizeof(WugonCDTable));
}

bool FZkGUIDataMgr::CheckCD(const CDTIME_KIND& Kind, const WORD& ID) const
{
    const auto* Table = CDTableOf(*this, Kind);
    return Table && Table->Running[ID] == 1;
}

void FZkGUIDataMgr::GetCDTime(const CDTIME_KIND& Kind, const WORD& ID, FLOAT& Total, FLOAT& Remaining) const
{
    if (const CDStruct* Entry = RunningCD(*this, Kind, ID))
    {
        Total = Entry->Total;
        Remaining = Entry->Remaining;
    }
}

void FZkGUIDataMgr::GetCDTexIndex(const CDTIME_KIND& Kind, const WORD& ID, BYTE& Index) const
{
    if (const CDStruct* Entry = RunningCD(*this, Kind, ID))
        Index = Entry->TexIndex;
}

// Ignores the time it is handed and measures its own from appSeconds. The first call only sets the
// starting mark, as its elapsed time is 0.
void FZkGUIDataMgr::SetCDTime(FLOAT)
{
    guard(FZkGUIDataMgr::SetCDTime);
    const DOUBLE Now = appSeconds();
    if (!bCDLastTimeSet)
    {
        CDLastTime = Now;
        bCDLastTimeSet = true;
    }
    const FLOAT Elapsed = static_cast<FLOAT>(Now - CDLastTime);
    // Returns without moving CDLastTime, so if the clock steps back, nothing counts down until it
    // has passed the old mark.
    if (!(Elapsed > 0.f))
        return;
    for (INT i = 0; i < CDList.Num();)
    {
        CDStruct& Entry = CDList(i);
        if (Entry.Remaining > Elapsed)
        {
            Entry.Remaining -= Elapsed;
            Entry.TexIndex = CooldownPicture(Entry.Remaining, Entry.Total, 59.f);
            i++;
        }
        else
            RemoveCDTime(Entry.Kind, static_cast<WORD>(i)); // the next entry moves to i
    }
    // Moved on even when the list is empty, so an entry added later is not charged for a long idle
    // time before it.
    CDLastTime = Now;
    unguard;
}
