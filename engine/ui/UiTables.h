// The tables of the chat manager and the UI data model, all read from
// "..\Data\". "LifeExp.dat" (LifeExpRecord, WORD) and the two suit-theme
// files (SuitThemeRecord and SuitThemeItemType, BYTE, not indexed) are plain
// instances of the template made by FZkGUIDataMgr.
#pragma once

#include "data/TableClass.h"

#include "ui/FixPriceTable.h"
#include "ui/LifeExpRecord.h"
#include "ui/PetSoulRecord.h"
#include "ui/SendMapRecord.h"
#include "ui/Soccer_WorldCupTime.h"
#include "ui/SuitThemeItemType.h"
#include "ui/SuitThemeRecord.h"
#include "ui/TakeMedicineRecord.h"
#include "ui/EmotionTable.h"

DECLARE_TABLE_CLASS(StoreFixPriceTable, FixPriceTable, BYTE)       // "FixTable.dat"
DECLARE_TABLE_CLASS(SoccerWorldCupTime, Soccer_WorldCupTime, BYTE) // "FTime.dat"
DECLARE_TABLE_CLASS(TakeMedicineTable, TakeMedicineRecord, WORD)   // "takemedicine.dat"
DECLARE_TABLE_CLASS(PetSoulTable, PetSoulRecord, WORD)             // "petsoul.dat"
DECLARE_TABLE_CLASS(SendMapTable, SendMapRecord, WORD)             // "Transmit.dat"
