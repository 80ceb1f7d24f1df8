// A martial art of "wogon1.DAT" as stored there, packed: 417 bytes, the art
// ID first. Most 16-bit fields named ...Factor are not values but formula IDs
// of "Wogon2.dat", evaluated for the learned level by CountMartialValue.
// Texts are Big5 in fixed fields, zero-terminated when they are shorter.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

// Art types of byte 26 that the fight code tests.
enum EWogonType : BYTE
{
    WT_Outer = 1,    // charged outer art
    WT_RoleAttr = 2, // its status values add to the role's attributes
    WT_Weapon = 4,   // weapon skill: its casts hit as DQT_InnerHitB
    WT_PetAttr = 7,  // likewise for pets
    WT_Ground = 16,  // ground art of unlimited range
    WT_Rage = 17,    // needs any rage
    WT_MoveTo = 30,  // moves to the target first
    WT_Fate = 72,    // fate art
};

#pragma pack(push, 1)
struct WogonDataType
{
    enum
    {
        NAME_LEN = 21,
        TEXT_LEN = 200,
        ANIM_LEN = 11,
        LONG_CD_GROUPS = 20,
        NO_PET_SLOT = 18, // bytes 415 and 416 when the pet has not learned the art
    };
    WORD WogonID;                  // 0, column 1
    char Name[NAME_LEN];           // 2, column 2 (column 3 is text too, without bytes)
    BYTE WeaponClass;              // 23: the weapon class the art asks for (with byte 361)
    BYTE UseKind;                  // 24: 1 used actively, 2 permanent
    BYTE bHelpful;                 // 25: cast on allies
    BYTE Type;                     // 26: EWogonType
    BYTE Class;                    // 27: 1-10, 0 any; pet kinds 13-18; 20 activity art
    BYTE TargetKind;               // 28: 10-19 self, 21-28 targets, 25 ground point
    BYTE AreaFlag;                 // 29: 2 and more: the ground marker shows the effect range
    BYTE FullLevel;                // 30
    WORD NeedLevel;                // 31
    BYTE AttrNeedKind;             // 33: 1-6
    WORD AttrNeedValue;            // 34
    WORD PreWogonID;               // 36
    BYTE PreWogonLevel;            // 38
    WORD NextRankID;               // 39: 0 last rank
    WORD FirstRankID;              // 41: first rank of the chain
    BYTE Rank;                     // 43: 0 no rank
    BYTE SecondClass;              // 44
    BYTE Column21;                 // 45
    WORD MartialPointFactor;       // 46
    WORD Column23;                 // 48
    WORD EffectRangeFactor;        // 50
    WORD MaxDistanceFactor;        // 52
    WORD MinDistanceFactor;        // 54
    WORD PrepareTimeFactor;        // 56
    BYTE Column28;                 // 58
    WORD CommonCDFactor;           // 59
    BYTE LongCDGroup;              // 61: 1-20, 0 none
    WORD IndependentCDFactor;      // 62
    WORD CostHPFactor;             // 64
    WORD CostMPFactor;             // 66
    WORD CostSPFactor;             // 68
    WORD Column35;                 // 70
    WORD DamageCoefficient;        // 72: thousandths
    WORD HitFactor;                // 74
    WORD HurtFactor;               // 76
    WORD SpeedCoefficient;         // 78: thousandths
    BYTE Columns40To44[8];         // 80
    WORD CostFPFactor;             // 88: fighting spirit
    WORD Column46;                 // 90
    WORD LinkedID;                 // 92: fate-point cost factor, totem or ultra attack
    WORD Columns48To50[3];         // 94
    WORD StatusValueID3;           // 100
    WORD ChannelStatusID;          // 102
    WORD Column53;                 // 104
    WORD StatusValueID1;           // 106
    WORD StatusValueID2;           // 108
    char Text[TEXT_LEN];           // 110
    BYTE DescParams[6];            // 310: description parameter codes
    char ActivationAnim[ANIM_LEN]; // 316: base name of the sitting animation
    BYTE Columns64To67[6];         // 327: the first two the activation emitter number
    char CastAnim[ANIM_LEN];       // 333: "0" none
    BYTE Column69;                 // 344
    WORD Column70;                 // 345
    BYTE Column71;                 // 347
    WORD NpcCastEffect;            // 348
    WORD Column73;                 // 350
    WORD HitEffects[3];            // 352
    BYTE Column77;                 // 358
    WORD Column78;                 // 359
    BYTE bNeedsWeapon;             // 361: byte 23 names the weapon class
    WORD IconNumber;               // 362
    BYTE IconGroup;                // 364
    char Text2[NAME_LEN];          // 365
    WORD Columns83To85[3];         // 386
    BYTE TriggerLimits[4];         // 392: trigger-limit IDs, 0 none
    WORD Column90;                 // 396
    BYTE Column91;                 // 398
    WORD SourceID;                 // 399: equipment or transformation granting the art
    BYTE SourceKind;               // 401: 1 equipment, 2 and 3 transformation
    WORD PetForbidden[4];          // 402: arts a pet must not own to learn this one
    BYTE Columns98And99[2];        // 410
    BYTE bAutoCastable;            // 412: 0 cannot be set for automatic casting
    BYTE bStraightApproach;        // 413: the approach to a ground point is walked straight
    BYTE LearnedSlot;              // 414: run-time, the own learned-list slot (0 none)
    BYTE CurPetSlot;               // 415: run-time, the current pet's slot (NO_PET_SLOT none)
    BYTE SummonPetSlot;            // 416: run-time, the summoned pet's slot

    // The emitter number of the activation (NPC casters show it).
    WORD ActivationEmitter() const { return static_cast<WORD>(Columns64To67[0] | Columns64To67[1] << 8); }
    // Byte 25 also tells whether the action enters the fight stance (2).
    bool EntersStance() const { return bHelpful == 2; }
};
#pragma pack(pop)

static_assert(sizeof(WogonDataType) == 417);
static_assert(offsetof(WogonDataType, WeaponClass) == 23);
static_assert(offsetof(WogonDataType, FirstRankID) == 41);
static_assert(offsetof(WogonDataType, PrepareTimeFactor) == 56);
static_assert(offsetof(WogonDataType, LongCDGroup) == 61);
static_assert(offsetof(WogonDataType, CostSPFactor) == 68);
static_assert(offsetof(WogonDataType, LinkedID) == 92);
static_assert(offsetof(WogonDataType, StatusValueID1) == 106);
static_assert(offsetof(WogonDataType, ActivationAnim) == 316);
static_assert(offsetof(WogonDataType, Columns64To67) == 327);
static_assert(offsetof(WogonDataType, CastAnim) == 333);
static_assert(offsetof(WogonDataType, bHelpful) == 25);
static_assert(offsetof(WogonDataType, Type) == 26);
static_assert(offsetof(WogonDataType, AreaFlag) == 29);
static_assert(offsetof(WogonDataType, NpcCastEffect) == 348);
static_assert(offsetof(WogonDataType, HitEffects) == 352);
static_assert(offsetof(WogonDataType, Column77) == 358);
static_assert(offsetof(WogonDataType, bNeedsWeapon) == 361);
static_assert(offsetof(WogonDataType, IconGroup) == 364);
static_assert(offsetof(WogonDataType, TriggerLimits) == 392);
static_assert(offsetof(WogonDataType, SourceKind) == 401);
static_assert(offsetof(WogonDataType, bStraightApproach) == 413);
static_assert(offsetof(WogonDataType, LearnedSlot) == 414);

// A strengthening ribbon of "StrengthenRibbon.dat": its ID, then fields read
// only by the GUI package.
struct StrengthenRibbonDataType
{
    BYTE RibbonID;
    BYTE Data[24];
};
static_assert(sizeof(StrengthenRibbonDataType) == 25);

// A skill book of "Tz_Book.dat" as it is after unscrambling; the key first.
#pragma pack(push, 1)
struct WogonBookType
{
    WORD BookID;  // 0
    WORD Field2;  // 2
    BYTE Byte4;   // 4
    BYTE Byte5;   // 5
    WORD Field6;  // 6
    BYTE Byte8;   // 8
    WORD Field9;  // 9
    WORD Field11; // 11
};
#pragma pack(pop)
static_assert(sizeof(WogonBookType) == 13);

// The least area flag (byte 29) of an art with an area effect: the ground
// marker and the range ring show its effect range.
constexpr BYTE WOGON_AreaEffect = 2;
