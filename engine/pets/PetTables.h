// The pet tables, read from "..\Data\".
#pragma once

#include "data/TableClass.h"

#include "pets/PetLookEffRecord.h"
#include "pets/VORN_Pet_AssWogon_Table.h"
#include "pets/VORN_Pet_Exp_Table.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "pets/VORN_Pet_Val_Table.h"

// Each declaration gives the table class, the record type and the key type. With WORD keys an ID
// cannot exceed 65535, and the record structs must keep their packed layout to match the data
// files.
DECLARE_TABLE_CLASS(PetLookEffTable, PetLookEffRecord, WORD) // "Pim_PetEffect.dat", FVornPetAttrMgr
// FTzPetMgr
DECLARE_TABLE_CLASS(PetLookTable, VORN_Pet_Look_Table, WORD)         // "Pets_Ext.dat"
DECLARE_TABLE_CLASS(PetValTable, VORN_Pet_Val_Table, WORD)           // "Pets_Val.dat"
DECLARE_TABLE_CLASS(PetExpTable, VORN_Pet_Exp_Table, WORD)           // "Pets_Exp.dat"
DECLARE_TABLE_CLASS(PetAssWogonTable, VORN_Pet_AssWogon_Table, WORD) // "Pet_AssWogon.dat"
