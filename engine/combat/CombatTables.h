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
#include "combat/TriggerLimitRecord.h"
#include "combat/UltraAttackRecord.h"

DECLARE_TABLE_CLASS(TriggerLimitTable, TriggerLimitRecord, BYTE) // "Wogon3.dat"
DECLARE_TABLE_CLASS(TotemTable, TotemRecord, WORD)               // "Totem.dat"
DECLARE_TABLE_CLASS(UltraAttackTable, UltraAttackRecord, BYTE)   // "UltraAttack.dat"
DECLARE_TABLE_CLASS(StatusValueTable, StatusValueRecord, WORD)   // "StatusValue.dat"
DECLARE_TABLE_CLASS(FuncFactorTable, FuncFactorRecord, WORD)     // "Wogon2.dat"
DECLARE_TABLE_CLASS(StatusDataTable, StatusDataType, WORD)       // "Status.dat"
