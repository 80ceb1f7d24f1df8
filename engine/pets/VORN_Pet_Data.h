// A pet slot record as the server sends it and the pet manager keeps it:
// 196 bytes, packed, a wire format. The server sends it whole and later
// updates single fields; bytes nobody names are the server's and are kept
// as they came.
#pragma once

#include "CoreTypes.h"

#include "combat/LearnedMartialTypes.h"
#include "game/manager/RoleItemRecords.h"

#include <cstddef>

#pragma pack(push, 1)

struct VORN_Pet_Data
{
    enum
    {
        WUGONS = 18,
        EQUIPS = 3,
    };
    DWORD PetSerial;     // 0: the pet's unique serial; the secure trade compares it
    WORD PetKind;        // 4: key of "Pets_Val.dat"; 0 = the slot is empty
    char PetName[11];    // 6: Big5, zero-terminated
    WORD LookItemID;     // 17: item of the equipped look (0 none); its look ID keys "Pets_Ext.dat"
    WORD PetLevel;       // 19
    DWORD PetExp;        // 21
    WORD PetHP;          // 25: current HP
    WORD PetMP;          // 27: current MP
    DWORD SpiritExp;     // 29
    WORD SpiritLevel;    // 33
    WORD Value35;        // 35
    WORD StrengthPoints; // 37: points spent on each primary attribute
    WORD PhysiquePoints; // 39
    WORD AgilityPoints;  // 41
    WORD SpiritPoints;   // 43
    WORD FortunePoints;  // 45
    BYTE DivineKind;     // 47: 1 a divine beast
    BYTE Byte48;         // 48
    BYTE bOut;           // 49: 1 = this pet is summoned
    BYTE PetGrade;       // 50: the achievement of the pets' highest grade reads it
    WORD FreePoints;     // 51: attribute points not yet spent
    WORD EventMarks;     // 53: 16 flags, mark n is bit n-1
    VORN_Pet_Wugon LearnedWugon[WUGONS]; // 55: martial-art ID 0 = an empty place
    _ZK_ObjType PetEquip[EQUIPS];        // 127: the three equipped objects
    // 187: what pet items left: bonuses to the attributes and feed counts.
    BYTE BonusStrength;
    BYTE BonusAgility;
    BYTE BonusPhysique;
    BYTE BonusSpirit;
    BYTE BonusFortune;
    BYTE MeleeDamageFeeds;    // 192: melee-damage pet items used
    BYTE InternalDamageFeeds; // 193: internal-damage pet items used
    BYTE BonusRageGain;
    BYTE BonusMoveSpeed;

    // The pet items' consumption counter K (1 to 9): the K-th of the nine
    // item-effect bytes from byte 187, the bytes the pet message's field
    // kinds 21 to 29 set (the item checks' bytes 183 to 191 would read the
    // third equipment piece).
    BYTE UseCounter(INT K) const
    {
        return reinterpret_cast<const BYTE*>(this)[offsetof(VORN_Pet_Data, BonusStrength) + K - 1];
    }
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Data) == 196);
static_assert(offsetof(VORN_Pet_Data, PetKind) == 4);
static_assert(offsetof(VORN_Pet_Data, PetName) == 6);
static_assert(offsetof(VORN_Pet_Data, LookItemID) == 17);
static_assert(offsetof(VORN_Pet_Data, PetLevel) == 19);
static_assert(offsetof(VORN_Pet_Data, PetExp) == 21);
static_assert(offsetof(VORN_Pet_Data, PetHP) == 25);
static_assert(offsetof(VORN_Pet_Data, PetMP) == 27);
static_assert(offsetof(VORN_Pet_Data, StrengthPoints) == 37);
static_assert(offsetof(VORN_Pet_Data, PhysiquePoints) == 39);
static_assert(offsetof(VORN_Pet_Data, AgilityPoints) == 41);
static_assert(offsetof(VORN_Pet_Data, SpiritPoints) == 43);
static_assert(offsetof(VORN_Pet_Data, FortunePoints) == 45);
static_assert(offsetof(VORN_Pet_Data, bOut) == 49);
static_assert(offsetof(VORN_Pet_Data, PetGrade) == 50);
static_assert(offsetof(VORN_Pet_Data, FreePoints) == 51);
static_assert(offsetof(VORN_Pet_Data, EventMarks) == 53);
static_assert(offsetof(VORN_Pet_Data, LearnedWugon) == 55);
static_assert(offsetof(VORN_Pet_Data, PetEquip) == 127);
static_assert(offsetof(VORN_Pet_Data, BonusStrength) == 187);
static_assert(offsetof(VORN_Pet_Data, BonusAgility) == 188);
static_assert(offsetof(VORN_Pet_Data, BonusPhysique) == 189);
static_assert(offsetof(VORN_Pet_Data, BonusSpirit) == 190);
static_assert(offsetof(VORN_Pet_Data, BonusFortune) == 191);
static_assert(offsetof(VORN_Pet_Data, MeleeDamageFeeds) == 192);
static_assert(offsetof(VORN_Pet_Data, InternalDamageFeeds) == 193);
static_assert(offsetof(VORN_Pet_Data, BonusRageGain) == 194);
static_assert(offsetof(VORN_Pet_Data, BonusMoveSpeed) == 195);
