// The combat tables of FZkFightMgr, all read from "..\Data\".
// MartialTreeTable and PetMartialTreeTable carry members and set-up of their
// own and are declared with the fight manager; their records are here.
#pragma once

#include "data/TableClass.h"

#include "combat/FuncFactorRecord.h"
#include "combat/MartialTreeRecord.h"
#include "combat/PetMartialTreeRecord.h"
#include "combat/StatusDataType.h"
#include "combat/StatusValueRecord.h"
#include "combat/TotemRecord.h"
#include "combat/TriggerLimitTable.h"
#include "combat/UltraAttackRecord.h"
#include "combat/WogonDataType.h"

DECLARE_TABLE_CLASS(FuncFactorTable, FuncFactorRecord, WORD) // "Wogon2.dat"
DECLARE_TABLE_CLASS(StatusDataTable, StatusDataType, WORD)   // "Status.dat"

// Tables whose records the description texts read by column: column 1 and
// 3 to MaxColumn are fields (column 2 never is), each zero-extended; -1 for
// no record or another column.
#define DECLARE_COLUMN_TABLE_CLASS(TClass, TRecord, TKey, MinName, MaxName, MaxColumn)                       \
    class ENGINE_API TClass : public CExternalTable<TRecord, TKey>                                           \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr INT MinName = 1;                                                                    \
        static constexpr INT MaxName = MaxColumn;                                                            \
        TClass(const char* InTableName, const char* InFilePath)                                              \
            : CExternalTable<TRecord, TKey>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)           \
        {                                                                                                    \
        }                                                                                                    \
        static bool IsValidColumn(INT Column) { return Column == 1 || (Column >= 3 && Column <= MaxName); }  \
        static INT GetValueByColumn(const TRecord* Record, INT Column);                                      \
    };

DECLARE_COLUMN_TABLE_CLASS(TotemTable, TotemRecord, WORD, CONST_TOTEMVALUERECORD_MINCOLUMN,
                           CONST_TOTEMVALUERECORD_MAXCOLUMN, 17) // "Totem.dat"
DECLARE_COLUMN_TABLE_CLASS(UltraAttackTable, UltraAttackRecord, BYTE, CONST_ULTRAATTACKRECORD_MINCOLUMN,
                           CONST_ULTRAATTACKRECORD_MAXCOLUMN, 12) // "UltraAttack.dat"
DECLARE_COLUMN_TABLE_CLASS(StatusValueTable, StatusValueRecord, WORD, CONST_STATUSVALUERECORD_MINCOLUMN,
                           CONST_STATUSVALUERECORD_MAXCOLUMN, 13) // "StatusValue.dat"
#undef DECLARE_COLUMN_TABLE_CLASS

// "wogon1.DAT": the index is sized by the largest art ID, as the records
// are not sorted by it. The run-time bytes of a record are written when
// the learned lists are applied, so lookups give writable records.
class WogonDataTable : public CExternalTable<WogonDataType, WORD>
{
public:
    WogonDataTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<WogonDataType, WORD>(InTableName, InFilePath, ETI_Index, EMS_LargestID, 0)
    {
    }
    WogonDataType* Find(WORD ID) const { return const_cast<WogonDataType*>(GetRecordByID(ID)); }
    WogonDataType* At(WORD Position) const { return const_cast<WogonDataType*>(GetRecordByIndex(Position)); }
};

// "StrengthenRibbon.dat": searched, never indexed.
class StrengthenRibbonTable : public CExternalTable<StrengthenRibbonDataType, BYTE>
{
public:
    StrengthenRibbonTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<StrengthenRibbonDataType, BYTE>(InTableName, InFilePath, ETI_Search, EMS_LastRecord,
                                                         0)
    {
    }
};
