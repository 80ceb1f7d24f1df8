// The martial-art trees of roles and pets: tables of "MartialTree.dat" and
// "PetMartialTree.dat" that keep a few values of their own beside the
// records (filled by the fight code when it walks the trees).
#pragma once

#include "data/ExternalTable.h"

#include "combat/MartialTreeRecord.h"
#include "combat/PetMartialTreeRecord.h"

class MartialTreeTable : public CExternalTable<MartialTreeRecord, WORD>
{
public:
    MartialTreeTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<MartialTreeRecord, WORD>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    INT TreeValues[3]{};
};

class PetMartialTreeTable : public CExternalTable<PetMartialTreeRecord, WORD>
{
public:
    PetMartialTreeTable(const char* InTableName, const char* InFilePath)
        : CExternalTable<PetMartialTreeRecord, WORD>(InTableName, InFilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    INT TreeValues[2]{};
    WORD TreeWord{};
};
