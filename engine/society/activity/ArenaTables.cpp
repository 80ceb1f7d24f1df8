// The arena pages' lookups in the arena and rule tables: the first record,
// in table order, that matches.
#include "society/SocietyTables.h"

const ArenaRecord* ArenaRecordTable::GetRecordByArenaID(BYTE ArenaID) const
{
    if (ArenaID == 0)
        return nullptr;
    for (INT i = 0; i < GetRecordAmount(); ++i)
    {
        const ArenaRecord* Record = GetRecordByIndex(static_cast<BYTE>(i));
        if (Record && Record->ArenaID == ArenaID)
            return Record;
    }
    return nullptr;
}

const ArenaRuleRecord* ArenaRuleTable::GetRecordByTabID(BYTE ArenaID, BYTE TabID) const
{
    if (ArenaID == 0 || TabID == 0)
        return nullptr;
    for (INT i = 0; i < GetRecordAmount(); ++i)
    {
        const ArenaRuleRecord* Record = GetRecordByIndex(static_cast<BYTE>(i));
        if (Record && Record->ArenaID == ArenaID && Record->TabID == TabID)
            return Record;
    }
    return nullptr;
}
