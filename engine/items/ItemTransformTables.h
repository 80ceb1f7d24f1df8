// The two transform tables of the item manager, which the script GUI asks
// which item a skill item or a book turns into.
#pragma once

#include "data/ExternalTable.h"

#include "items/_BOOKTRANS.h"
#include "items/_SKILLTRANS.h"

// "skillTrans.dat".
class VORN_SkillTransDataTable : public CExternalTable<_SKILLTRANS, WORD>
{
public:
    VORN_SkillTransDataTable(const char* InTableName, const char* InFilePath)
        : CExternalTable(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    // The result of the first record (file order) of that source and kind
    // with a result; 0 with Position -1 when there is none or SourceID is 0.
    WORD GetMatchItemID(WORD SourceID, SWORD& Position, BYTE Kind) const;
    // The reverse: the source of the first record of that result and kind.
    WORD GetSourceItemIDByResultID(WORD ResultID, SWORD& Position, BYTE Kind) const;
    // 0 outside the table.
    WORD GetMatchItemIDByIndex(SWORD Position) const;
};

// "Tips.dat". A book's run is the group of consecutive records of that
// book; every look-up below reads the first run only.
class VORN_BookTransDataTable : public CExternalTable<_BOOKTRANS, WORD>
{
public:
    enum
    {
        MAX_KIND_RESULTS = 5,
    };
    VORN_BookTransDataTable(const char* InTableName, const char* InFilePath)
        : CExternalTable(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    WORD GetMatchItemID(WORD BookID, SWORD& Position, BYTE Type, BYTE Kind) const;
    WORD GetMatchItemIDByIndex(SWORD Position) const;
    // 0 neither type in the run, 1 "9" only, 2 ":" only, 3 both.
    BYTE GetTransBookMatchType(WORD BookID) const;
    // Bit k-1 for each kind k of the run with that type.
    WORD GetTransBookMatchKind(WORD BookID, BYTE Type) const;
    // The results and positions of the run's records of that type and kind,
    // at most MAX_KIND_RESULTS; returns how many.
    BYTE GetTransBookMatchKindID(WORD BookID, BYTE Type, BYTE Kind, WORD* Results, WORD* Indexes) const;

private:
    // Calls Visit(record, position) over the book's run.
    template <class FVisit> void ForEachInRun(WORD BookID, FVisit Visit) const;
};
