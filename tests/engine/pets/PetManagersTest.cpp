// The pet managers read their tables from their files.
#include "../ManagerTables.h"

#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"

using ManagerTables::TTableCase;

namespace
{
// Each row ties a file name to its record type, a 16-bit WORD and the table it fills. Both tests
// below walk these same rows, so a table listed here is tried with its file present and with it
// missing.
const std::vector<TTableCase<FTzPetMgr>> PetTables = {
    ZK_TABLE_CASE("Pets_Ext.dat", VORN_Pet_Look_Table, WORD, PetLookTable),
    ZK_TABLE_CASE("Pets_Val.dat", VORN_Pet_Val_Table, WORD, PetValTable),
    ZK_TABLE_CASE("Pets_Exp.dat", VORN_Pet_Exp_Table, WORD, PetExpTable),
    ZK_TABLE_CASE("Pet_AssWogon.dat", VORN_Pet_AssWogon_Table, WORD, PetAssWogonTable),
};
// These cases are typed by their manager, so the attribute manager needs a vector of its own.
const std::vector<TTableCase<FVornPetAttrMgr>> PetAttrTables = {
    ZK_TABLE_CASE("Pim_PetEffect.dat", PetLookEffRecord, WORD, LookEffTable),
};
} // namespace

TEST(PetTables, EachTableComesFromItsFile)
{
    ManagerTables::ExpectTablesFromTheirFiles(PetTables);
    ManagerTables::ExpectTablesFromTheirFiles(PetAttrTables);
}

TEST(PetTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(PetTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(PetAttrTables);
}
