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
    MartialTreeTable(const char* TableName, const char* FilePath)
        : CExternalTable<MartialTreeRecord, WORD>(TableName, FilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    INT TreeValues[3]{};
};

class PetMartialTreeTable : public CExternalTable<PetMartialTreeRecord, WORD>
{
public:
    PetMartialTreeTable(const char* TableName, const char* FilePath)
        : CExternalTable<PetMartialTreeRecord, WORD>(TableName, FilePath, ETI_Index, EMS_LastRecord, 0)
    {
    }
    INT TreeValues[2]{};
    WORD TreeWord{};
};
