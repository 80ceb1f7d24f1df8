// The look-ups of the skill and book transform tables.
#include "items/ItemTransformTables.h"

#include "items/FZkItemMgr.h"

namespace
{
// Answers which item a skill item or a book turns into by scanning the table records in file
// order. The skill look-ups share FirstMatch, which stops at the first record its lambda accepts;
// the book look-ups share ForEachInRun, which walks one group of consecutive records and lets the
// visitor end the walk early. A Position handed out by either GetMatchItemID can be given back to
// that table's GetMatchItemIDByIndex to read the result again. An item or book ID of 0 is refused
// before any scan.
bool IsBookType(BYTE Type)
{
    return Type == _BOOKTRANS::TYPE_First || Type == _BOOKTRANS::TYPE_Second;
}

// The first record (file order) that Match accepts, its position in Index;
// 0 and -1 when there is none.
template <class Table, class FMatch, class FResult>
WORD FirstMatch(const Table& T, SWORD& Index, FMatch Match, FResult Result)
{
    Index = -1;
    for (INT i = 0; i < T.GetRecordAmount(); i++)
    {
        const auto* Record = T.GetRecordByIndex(static_cast<WORD>(i));
        if (Record && Match(*Record))
        {
            Index = static_cast<SWORD>(i);
            return Result(*Record);
        }
    }
    return 0;
}

template <class Table> const auto* RecordAt(const Table& T, SWORD Index)
{
    // Only a negative position, the mark for no match, is caught here; one past the end is left to
    // GetRecordByIndex, and the callers turn a null record into 0.
    return Index < 0 ? nullptr : T.GetRecordByIndex(static_cast<WORD>(Index));
}
} // namespace

WORD VORN_SkillTransDataTable::GetMatchItemID(WORD SourceID, SWORD& Position, BYTE Kind) const
{
    // Needed although FirstMatch resets it too, because the return for ID 0 comes before that
    // call.
    Position = -1;
    if (!SourceID)
        return 0;
    // A record whose result is 0 is passed over instead of being returned, so a later record of
    // the same source and kind can still answer.
    return FirstMatch(
        *this, Position,
        [&](const _SKILLTRANS& R) { return R.SourceItemID == SourceID && R.Kind == Kind && R.ResultItemID; },
        [](const _SKILLTRANS& R) { return R.ResultItemID; });
}

WORD VORN_SkillTransDataTable::GetSourceItemIDByResultID(WORD ResultID, SWORD& Position, BYTE Kind) const
{
    Position = -1;
    if (!ResultID)
        return 0;
    // When several sources give the same result, the earliest record decides.
    return FirstMatch(
        *this, Position,
        [&](const _SKILLTRANS& R) { return R.ResultItemID == ResultID && R.Kind == Kind && R.SourceItemID; },
        [](const _SKILLTRANS& R) { return R.SourceItemID; });
}

WORD VORN_SkillTransDataTable::GetMatchItemIDByIndex(SWORD Position) const
{
    const _SKILLTRANS* Record = RecordAt(*this, Position);
    return Record ? Record->ResultItemID : 0;
}

// Visit returns true to go on and false to stop.
template <class FVisit> void VORN_BookTransDataTable::ForEachInRun(WORD BookID, FVisit Visit) const
{
    bool bInRun = false;
    for (INT i = 0; i < GetRecordAmount(); i++)
    {
        const _BOOKTRANS* Record = GetRecordByIndex(static_cast<WORD>(i));
        // A null record neither starts nor ends the run.
        if (!Record)
            continue;
        if (Record->BookItemID != BookID)
        {
            // The first other book after the run ends the scan. With book IDs 5, 7, 7, 5, 7, a
            // search for 7 visits positions 1 and 2 and never reaches 4.
            if (bInRun)
                return;
            continue;
        }
        bInRun = true;
        if (!Visit(*Record, i))
            return;
    }
}

WORD VORN_BookTransDataTable::GetMatchItemID(WORD BookID, SWORD& Position, BYTE Type, BYTE Kind) const
{
    Position = -1;
    WORD Result = 0;
    if (!BookID)
        return 0;
    ForEachInRun(BookID,
                 [&](const _BOOKTRANS& R, INT At)
                 {
                     // True here means keep looking, so a record without a result does not hide a
                     // later one in the run.
                     if (R.TransType != Type || R.Kind != Kind || !R.ResultItemID)
                         return true;
                     Position = static_cast<SWORD>(At);
                     Result = R.ResultItemID;
                     return false;
                 });
    return Result;
}

WORD VORN_BookTransDataTable::GetMatchItemIDByIndex(SWORD Position) const
{
    const _BOOKTRANS* Record = RecordAt(*this, Position);
    return Record ? Record->ResultItemID : 0;
}

BYTE VORN_BookTransDataTable::GetTransBookMatchType(WORD BookID) const
{
    BYTE Types = 0;
    if (!BookID)
        return 0;
    ForEachInRun(BookID,
                 [&](const _BOOKTRANS& R, INT)
                 {
                     if (R.TransType == _BOOKTRANS::TYPE_First)
                         Types |= 1;
                     else if (R.TransType == _BOOKTRANS::TYPE_Second)
                         Types |= 2;
                     // The walk must cover the whole run, since a record of the other type may
                     // come last.
                     return true;
                 });
    return Types;
}

WORD VORN_BookTransDataTable::GetTransBookMatchKind(WORD BookID, BYTE Type) const
{
    WORD Kinds = 0;
    if (!BookID || !IsBookType(Type))
        return 0;
    ForEachInRun(BookID,
                 [&](const _BOOKTRANS& R, INT)
                 {
                     // Kinds outside 1..9 have no bit. Kinds 1 and 3 in the run give 1 | 4 = 5.
                     if (R.TransType == Type && R.Kind >= 1 && R.Kind <= 9)
                         Kinds |= static_cast<WORD>(1u << (R.Kind - 1));
                     return true;
                 });
    return Kinds;
}

BYTE VORN_BookTransDataTable::GetTransBookMatchKindID(WORD BookID, BYTE Type, BYTE Kind, WORD* Results,
                                                      WORD* Indexes) const
{
    BYTE Found = 0;
    if (!BookID || !IsBookType(Type) || Kind < 1 || Kind > 9 || !Results || !Indexes)
        return 0;
    ForEachInRun(BookID,
                 [&](const _BOOKTRANS& R, INT At)
                 {
                     if (R.TransType != Type || R.Kind != Kind)
                         return true;
                     // Unlike GetMatchItemID, this keeps and counts a record whose result is 0.
                     Results[Found] = R.ResultItemID;
                     Indexes[Found] = static_cast<WORD>(At);
                     // Storing the fifth record makes the test 5 < 5 and ends the walk, so both
                     // arrays need room for MAX_KIND_RESULTS entries.
                     return ++Found < MAX_KIND_RESULTS;
                 });
    return Found;
}

BYTE FZkItemMgr::TransBookMatchType(WORD BookID) const
{
    // Without a table the answer is the same as for a book with neither type.
    return m_BookTransTable ? m_BookTransTable->GetTransBookMatchType(BookID) : 0;
}
